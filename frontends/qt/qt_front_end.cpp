#include "frontends/qt/qt_front_end.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "frontends/qt/assets.h"
#include "frontends/qt/fonts.h"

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
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ZORVANTE"),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok);
  box.setWindowIcon(ProgramIcon());
  box.setWindowModality(Qt::ApplicationModal);
  box.button(QMessageBox::Ok)->setIcon(QIcon());  // some styles put a picture on OK
  box.exec();
}

void QtFrontEnd::Beep() { QApplication::beep(); }

void QtFrontEnd::Ended() { QCoreApplication::quit(); }

}  // namespace qt_ui
