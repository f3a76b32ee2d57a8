#pragma once

#include <QAbstractNativeEventFilter>
#include <QMessageBox>
#include <QString>

#include "frontends/qt/x11_reach.h"

namespace qt_ui {

// The game's message box: caption "ZORVANTE", the text, one OK button that
// Return and Space press, no icon, the program's icon on its frame, modal to
// the whole program. Like a desktop message box it can never be lost: it
// stands over the window it belongs to, asks for no minimise button and
// comes straight back when minimised all the same, is wide enough for its
// whole caption, and while it is open a click, key, activation or close
// request on any other window of the program brings it to the front with
// the focus.
class MessageBoxWindow : public QMessageBox, private QAbstractNativeEventFilter {
 public:
  // Over `owner`, the window it belongs to; on its own when that is null.
  MessageBoxWindow(const QString& text, QWidget* owner);
  ~MessageBoxWindow() override;
  MessageBoxWindow(const MessageBoxWindow&) = delete;
  MessageBoxWindow& operator=(const MessageBoxWindow&) = delete;

  // Brings the box back if it was minimised, on top, with the focus.
  void BringForward();

  // How wide a window must be for a window manager to show the whole title.
  static int TitleBarWidth(const QString& title);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;
  bool IsOtherWindow(WId window) const;

  X11Reach reach_;
};

}  // namespace qt_ui
