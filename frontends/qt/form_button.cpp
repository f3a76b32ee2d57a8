/*
 * Shows a form's command button either through the toolkit style or, for the graphical style, as a
 * flat filled face with a shaded edge, centred wrapped text and a focus frame. Mirror copies the
 * caption, back colour and visibility from the control and schedules a repaint; it runs at
 * construction and again after each change. Space, Return and Enter click on the key press, and
 * auto-repeats are ignored.
 */
#include "frontends/qt/form_button.h"

#include <qdrawutil.h>

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "frontends/qt/colours.h"
#include "frontends/qt/fonts.h"
#include "frontends/qt/units.h"

namespace qt_ui {
namespace {

bool IsClickKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return ||
         event.key() == Qt::Key_Enter;
}

}  // namespace

FormButton::FormButton(const forms::Control& control, QWidget* window)
    : QPushButton(window), graphical_(control.Layout().style == forms::ButtonStyle::kGraphical) {
  setObjectName(QString::fromStdString(control.Id()));
  setGeometry(ToPixelRect(control.Layout().rect));
  setFont(FormFont(control.FontPoints()));
  setAutoDefault(false);
  Mirror(control);
}

void FormButton::Mirror(const forms::Control& control) {
  setText(QString::fromStdString(control.Caption()));
  // Resolved against this widget's palette, so a system colour takes the palette's button colour.
  face_ = ToQColor(control.BackColor(), palette());
  setVisible(control.Visible());
  update();
}

void FormButton::paintEvent(QPaintEvent* event) {
  if (graphical_) {
    PaintGraphical();
  } else {
    QPushButton::paintEvent(event);
  }
}

void FormButton::PaintGraphical() {
  QPainter painter(this);
  painter.fillRect(rect(), face_);
  // The panel is drawn sunken while the button is held down and raised otherwise, with a one-pixel
  // line.
  qDrawShadePanel(&painter, rect(), palette(), isDown(), 1);
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text());
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The focus frame is inset 3 pixels from each edge, inside the shaded panel.
    focus.rect = rect().adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

// The press clicks; its release must not click a second time.
void FormButton::keyPressEvent(QKeyEvent* event) {
  if (!IsClickKey(*event)) {
    QPushButton::keyPressEvent(event);
    return;
  }
  event->accept();
  // Auto-repeated presses while the key is held are accepted but do not click again.
  if (!event->isAutoRepeat()) click();
}

void FormButton::keyReleaseEvent(QKeyEvent* event) {
  // The base class never saw the matching press, so it is not given the release either.
  if (IsClickKey(*event)) {
    event->accept();
    return;
  }
  QPushButton::keyReleaseEvent(event);
}

}  // namespace qt_ui
