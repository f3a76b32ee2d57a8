#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace qt_ui::testing {

// A native event of the xcb platform as xcb hands it over: 32 bytes and the
// full sequence number.
using X11Event = std::array<std::uint8_t, sizeof(xcb_ge_generic_event_t)>;

// The bit the X server sets on an event another client sent, as window
// managers send their requests.
inline constexpr std::uint8_t kSentEvent = 0x80;

template <typename Fields>
X11Event EncodeX11(const Fields& fields) {
  static_assert(sizeof(Fields) <= sizeof(X11Event));
  X11Event event{};
  std::memcpy(event.data(), &fields, sizeof(fields));
  return event;
}

// A key or mouse button pressed or released, or the pointer moved.
inline X11Event X11Input(std::uint8_t type, std::uint32_t window) {
  xcb_key_press_event_t input{};
  input.response_type = type;
  input.event = window;
  return EncodeX11(input);
}

inline X11Event X11FocusIn(std::uint8_t detail, std::uint32_t window) {
  xcb_focus_in_event_t focus{};
  focus.response_type = XCB_FOCUS_IN;
  focus.detail = detail;
  focus.event = window;
  return EncodeX11(focus);
}

// A window manager's request under WM_PROTOCOLS, such as WM_DELETE_WINDOW.
inline X11Event X11ProtocolRequest(std::uint32_t wm_protocols, std::uint32_t protocol,
                                   std::uint32_t window) {
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE | kSentEvent;
  request.format = 32;
  request.window = window;
  request.type = wm_protocols;
  request.data.data32[0] = protocol;
  return EncodeX11(request);
}

// An XInput 2 device event: the generic event's head, then the device's
// fields, the event window 24 bytes in.
inline X11Event X11Device(std::uint8_t extension, std::uint16_t type, std::uint32_t window) {
  xcb_ge_generic_event_t head{};
  head.response_type = XCB_GE_GENERIC;
  head.extension = extension;
  head.event_type = type;
  X11Event event = EncodeX11(head);
  std::memcpy(event.data() + 24, &window, sizeof(window));
  return event;
}

}  // namespace qt_ui::testing
