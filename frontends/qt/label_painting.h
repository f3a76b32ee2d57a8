#pragma once

#include <QPainter>
#include <QPalette>
#include <QTextOption>

#include "forms/control.h"

namespace qt_ui {

// Paints a label on its window's surface: an opaque one fills its box with
// its back colour; the caption starts at the top left and wraps at the box's
// width, between words or anywhere in a run of Japanese text.
void PaintLabel(QPainter& painter, const forms::Control& label, const QPalette& palette);

// How a label's caption stands in its box: from the top left, wrapping at the
// box's width between words or anywhere in a run of Japanese text.
QTextOption LabelTextOption();

}  // namespace qt_ui
