/*
 * Paints a label with a QPainter: the box is converted from the layout's twips, an opaque label is
 * filled first, then the caption is drawn in the form font and the window text colour.
 */
#include "frontends/qt/label_painting.h"

#include "frontends/qt/colours.h"
#include "frontends/qt/fonts.h"
#include "frontends/qt/units.h"

namespace qt_ui {

void PaintLabel(QPainter& painter, const forms::Control& label, const QPalette& palette) {
  const QRect box = ToPixelRect(label.Layout().rect);
  if (label.Layout().back_style == forms::LabelBack::kOpaque) {
    painter.fillRect(box, ToQColor(label.BackColor(), palette));
  }
  if (label.Caption().empty()) return;

  // Saved and restored so the clip, font and pen never reach whatever this painter draws next.
  painter.save();
  painter.setClipRect(box);
  painter.setFont(FormFont(label.FontPoints()));
  painter.setPen(palette.color(QPalette::WindowText));
  painter.drawText(QRectF(box), QString::fromStdString(label.Caption()), LabelTextOption());
  painter.restore();
}

QTextOption LabelTextOption() {
  QTextOption option(Qt::AlignLeft | Qt::AlignTop);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

}  // namespace qt_ui
