#pragma once

#include <QByteArray>
#include <cstdint>

namespace qt_ui {

// Reads the native events of the X11 (xcb) platform for the player reaching
// for one of the program's windows: a mouse button or key pressed on it, the
// keyboard focus given to it, or a close request from its frame (the close
// button, Alt+F4). Qt keeps all of these from a window that a modal window
// blocks, so they can only be seen here. On other platforms nothing is read.
class X11Reach {
 public:
  // The names of the application's X display; none on other platforms.
  X11Reach();
  // Names already known: the atoms of a close request and the major opcode
  // of the XInput extension, through which Qt takes the mouse.
  X11Reach(std::uint32_t wm_protocols, std::uint32_t wm_delete_window, std::uint8_t xinput_opcode);

  // The X window the event reaches for, or 0 if the event is none of those.
  std::uint32_t ReachedWindow(const QByteArray& event_type, const void* message) const;

 private:
  std::uint32_t wm_protocols_ = 0;
  std::uint32_t wm_delete_window_ = 0;
  std::uint8_t xinput_opcode_ = 0;
};

}  // namespace qt_ui
