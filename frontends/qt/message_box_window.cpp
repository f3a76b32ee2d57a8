#include "frontends/qt/message_box_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <algorithm>

#include "frontends/qt/assets.h"

namespace qt_ui {
namespace {

const QString kCaption = QStringLiteral("ZORVANTE");

// A title bar shows the title in bold beside the frame's icon and its
// minimise, maximise and close buttons, which some window managers draw
// whatever the window asks for; each is about as wide as the bar is high.
constexpr int kTitleBarItems = 4;
// Room around the title and around each item, generously.
constexpr int kTitleBarPadding = 8;

// A dialog frame with a title and a close button: no minimise or maximise.
constexpr Qt::WindowFlags kFrame = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                   Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

}  // namespace

MessageBoxWindow::MessageBoxWindow(const QString& text, QWidget* owner)
    : QMessageBox(QMessageBox::NoIcon, kCaption, text, QMessageBox::Ok, owner) {
  setWindowIcon(ProgramIcon());
  setWindowModality(Qt::ApplicationModal);
  // After the modality, which resets the frame's hints.
  setWindowFlags(kFrame);
  button(QMessageBox::Ok)->setIcon(QIcon());  // some styles put a picture on OK
  // OK takes the focus, so that Return and Space press it.
  setDefaultButton(QMessageBox::Ok);

  // The box takes its size from its layout whenever it is shown; a strut
  // across the whole layout keeps it as wide as its title bar needs.
  auto* grid = static_cast<QGridLayout*>(layout());
  const QMargins margins = grid->contentsMargins();
  grid->addItem(new QSpacerItem(TitleBarWidth(kCaption) - margins.left() - margins.right(), 0,
                                QSizePolicy::Fixed, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());

  QCoreApplication::instance()->installNativeEventFilter(this);
}

MessageBoxWindow::~MessageBoxWindow() {
  QCoreApplication::instance()->removeNativeEventFilter(this);
}

int MessageBoxWindow::TitleBarWidth(const QString& title) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int item = metrics.height() + kTitleBarPadding;
  return metrics.horizontalAdvance(title) + 2 * kTitleBarPadding + kTitleBarItems * item;
}

void MessageBoxWindow::BringForward() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

// A message box is never left minimised: whatever minimised it, it comes
// straight back, once the state change has been dealt with.
void MessageBoxWindow::changeEvent(QEvent* event) {
  QMessageBox::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized()) {
    QTimer::singleShot(0, this, &MessageBoxWindow::BringForward);
  }
}

// Qt holds the event back from the blocked window as ever; the box only
// learns that the player reached for it.
bool MessageBoxWindow::nativeEventFilter(const QByteArray& event_type, void* message, qintptr*) {
  if (IsOtherWindow(reach_.ReachedWindow(event_type, message))) BringForward();
  return false;
}

bool MessageBoxWindow::IsOtherWindow(WId window) const {
  if (window == 0) return false;
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [&](const QWidget* other) {
    return other != this && other->isVisible() && other->internalWinId() == window;
  });
}

}  // namespace qt_ui
