/*
 * Checks which X11 events X11Reach counts as the player reaching a window. A key or button press,
 * focus given outright, a close request and an XInput button press yield the window. Releases,
 * motion, focus under the pointer only, other protocol messages and other extensions' events yield
 * 0. A second test shows that an event type named other than xcb_generic_event_t is not read at
 * all.
 */
#include "frontends/qt/x11_reach.h"

#include <gtest/gtest.h>

#include "tests/qt/x11_events.h"

namespace qt_ui::testing {
namespace {

constexpr std::uint32_t kWmProtocols = 301;
constexpr std::uint32_t kWmDeleteWindow = 302;
constexpr std::uint32_t kWmTakeFocus = 303;
constexpr std::uint8_t kXInput = 131;
// Its case reuses the XInput button-press code, so only the differing opcode makes that event
// ignored.
constexpr std::uint8_t kOtherExtension = 140;
constexpr std::uint32_t kWindow = 0x400010;
// XI_ButtonPress and XI_Motion of the XInput 2 protocol.
constexpr std::uint16_t kXInputButtonPress = 4;
constexpr std::uint16_t kXInputMotion = 6;

// One event and the window ReachedWindow should return for it, where 0 means none, with a label
// that names a failure.
struct Case {
  const char* what;
  X11Event event;
  std::uint32_t reached;
};

TEST(X11ReachTest, FindsThePlayersReachAmongTheEvents) {
  const X11Reach reach(kWmProtocols, kWmDeleteWindow, kXInput);
  const Case cases[] = {
      {"key pressed", X11Input(XCB_KEY_PRESS, kWindow), kWindow},
      {"key released", X11Input(XCB_KEY_RELEASE, kWindow), 0},
      {"button pressed", X11Input(XCB_BUTTON_PRESS, kWindow), kWindow},
      {"button released", X11Input(XCB_BUTTON_RELEASE, kWindow), 0},
      {"pointer moved", X11Input(XCB_MOTION_NOTIFY, kWindow), 0},
      {"focus given", X11FocusIn(XCB_NOTIFY_DETAIL_NONLINEAR, kWindow), kWindow},
      {"focus under the pointer only", X11FocusIn(XCB_NOTIFY_DETAIL_POINTER, kWindow), 0},
      {"close request", X11ProtocolRequest(kWmProtocols, kWmDeleteWindow, kWindow), kWindow},
      {"focus request", X11ProtocolRequest(kWmProtocols, kWmTakeFocus, kWindow), 0},
      {"button pressed through XInput", X11Device(kXInput, kXInputButtonPress, kWindow), kWindow},
      {"pointer moved through XInput", X11Device(kXInput, kXInputMotion, kWindow), 0},
      {"another extension's event", X11Device(kOtherExtension, kXInputButtonPress, kWindow), 0},
  };
  for (const Case& event : cases) {
    EXPECT_EQ(reach.ReachedWindow("xcb_generic_event_t", event.event.data()), event.reached)
        << event.what;
  }
}

TEST(X11ReachTest, ReadsNoOtherPlatformsEvents) {
  const X11Reach reach(kWmProtocols, kWmDeleteWindow, kXInput);
  const X11Event key = X11Input(XCB_KEY_PRESS, kWindow);
  EXPECT_EQ(reach.ReachedWindow("windows_generic_MSG", key.data()), 0u);
}

}  // namespace
}  // namespace qt_ui::testing
