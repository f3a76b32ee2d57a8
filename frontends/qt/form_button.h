#pragma once

#include <QColor>
#include <QPushButton>

#include "forms/control.h"

namespace qt_ui {

// A command button of a window. It mirrors its control's caption, back colour
// and visibility; a graphical-style button shows its back colour as a flat
// face, a standard-style one the toolkit's ordinary face. Space and Enter
// click it like the mouse, once per key press.
class FormButton : public QPushButton {
 public:
  FormButton(const forms::Control& control, QWidget* window);

  void Mirror(const forms::Control& control);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void PaintGraphical();

  bool graphical_;
  QColor face_;
};

}  // namespace qt_ui
