/*
 * Picks out, from the raw xcb events, those that reach for a window, and yields that X window. The
 * atoms of a close request and the XInput major opcode are asked of the server once, at
 * construction, through Qt's X11 connection. ReachedWindow then reads the event's type and takes
 * the window from the matching event structure, giving 0 for any other event.
 */
#include "frontends/qt/x11_reach.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace qt_ui {
namespace {

// The head of an XInput 2 device event (a button pressed, for one) as xcb
// delivers it: a generic event of the extension, then the device's fields.
struct XInputDeviceEventHead {
  std::uint8_t response_type;
  std::uint8_t extension;
  std::uint16_t sequence;
  std::uint32_t length;
  std::uint16_t event_type;
  std::uint16_t device;
  std::uint32_t time;
  std::uint32_t detail;
  std::uint32_t root;
  std::uint32_t event;
};
// Pins the window field at byte 24, where the device event carries it, so no padding can shift it.
static_assert(offsetof(XInputDeviceEventHead, event) == 24);

// XI_ButtonPress of the XInput 2 protocol.
constexpr std::uint16_t kXInputButtonPress = 4;

// Blocks for the server's reply. With only_if_exists set to 0 the name is interned if it is new;
// xcb allocates the reply with malloc, hence free, and a failed request gives 0.
std::uint32_t InternAtom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
  if (reply == nullptr) return 0;
  const std::uint32_t atom = reply->atom;
  std::free(reply);
  return atom;
}

std::uint8_t ExtensionOpcode(xcb_connection_t* connection, const char* name) {
  xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
      connection, xcb_query_extension(connection, std::strlen(name), name), nullptr);
  if (reply == nullptr) return 0;
  const std::uint8_t opcode = reply->present ? reply->major_opcode : 0;
  std::free(reply);
  return opcode;
}

}  // namespace

X11Reach::X11Reach(std::uint32_t wm_protocols, std::uint32_t wm_delete_window,
                   std::uint8_t xinput_opcode)
    : wm_protocols_(wm_protocols),
      wm_delete_window_(wm_delete_window),
      xinput_opcode_(xinput_opcode) {}

// Off X11 the native interface is null, and the members keep their defaults.
X11Reach::X11Reach() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  wm_protocols_ = InternAtom(connection, "WM_PROTOCOLS");
  wm_delete_window_ = InternAtom(connection, "WM_DELETE_WINDOW");
  xinput_opcode_ = ExtensionOpcode(connection, "XInputExtension");
}

std::uint32_t X11Reach::ReachedWindow(const QByteArray& event_type, const void* message) const {
  if (event_type != "xcb_generic_event_t") return 0;
  // The top bit marks an event sent by another client, which is how window managers send close
  // requests, so it is masked off before the type is read.
  switch (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7F) {
    case XCB_KEY_PRESS:
      return static_cast<const xcb_key_press_event_t*>(message)->event;
    case XCB_BUTTON_PRESS:
      return static_cast<const xcb_button_press_event_t*>(message)->event;
    case XCB_FOCUS_IN: {
      // The focus that only follows the pointer is no reach, as Qt also holds.
      const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
      return focus->detail == XCB_NOTIFY_DETAIL_POINTER ? 0 : focus->event;
    }
    case XCB_CLIENT_MESSAGE: {
      const auto* request = static_cast<const xcb_client_message_event_t*>(message);
      // A close request is a 32-bit client message of type WM_PROTOCOLS whose first word is
      // WM_DELETE_WINDOW.
      const bool close = request->type == wm_protocols_ && request->format == 32 &&
                         request->data.data32[0] == wm_delete_window_;
      return close ? request->window : 0;
    }
    case XCB_GE_GENERIC: {
      const auto* device = static_cast<const XInputDeviceEventHead*>(message);
      // XInput events arrive as generic events that carry the extension's major opcode; only
      // button presses count.
      const bool press =
          device->extension == xinput_opcode_ && device->event_type == kXInputButtonPress;
      return press ? device->event : 0;
    }
    default:
      return 0;
  }
}

}  // namespace qt_ui
