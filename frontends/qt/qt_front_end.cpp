#include "frontends/qt/qt_front_end.h"

#include <QApplication>
#include <ranges>

#include "frontends/qt/fonts.h"
#include "frontends/qt/message_box_window.h"

namespace qt_ui {

QtFrontEnd::QtFrontEnd() { InstallFontSubstitute(); }

QtFrontEnd::~QtFrontEnd() = default;

FormWindow* QtFrontEnd::Window(std::string_view form) const {
  auto window = windows_.find(form);
  return window == windows_.end() ? nullptr : window->second.get();
}

void QtFrontEnd::FormCreated(forms::Form&) {}

void QtFrontEnd::FormLoaded(forms::Form& form) {
  windows_[form.Name()] = std::make_unique<FormWindow>(form, *app_);
}

void QtFrontEnd::FormShown(forms::Form& form) { windows_.at(form.Name())->ShowWithFocus(); }

// The handler that unloads a window may still be running inside one of its
// buttons' signals: the window leaves the screen now and is destroyed once
// control is back in the event loop.
void QtFrontEnd::FormUnloaded(forms::Form& form) {
  auto window = windows_.extract(form.Name());
  if (window.empty()) return;
  FormWindow* leaving = window.mapped().release();
  leaving->hide();
  leaving->deleteLater();
}

void QtFrontEnd::ControlChanged(forms::Form& form, forms::Control& control) {
  if (FormWindow* window = Window(form.Name())) window->Mirror(control);
}

void QtFrontEnd::MessageBox(std::string_view text) {
  MessageBoxWindow box(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                       MessageBoxOwner());
  box.exec();
}

// The shown window whose click or close the rules are handling; when that
// one is not on the screen, the window on top, which holds the focus.
QWidget* QtFrontEnd::MessageBoxOwner() const {
  for (const auto& window : windows_ | std::views::values) {
    if (window->HandlingEvent() && window->isVisible()) return window.get();
  }
  return QApplication::activeWindow();
}

void QtFrontEnd::Beep() { QApplication::beep(); }

void QtFrontEnd::Ended() { QCoreApplication::quit(); }

}  // namespace qt_ui
