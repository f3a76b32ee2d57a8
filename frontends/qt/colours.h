#pragma once

#include <QColor>
#include <QPalette>

#include "forms/colour.h"

namespace qt_ui {

// The colour a stored colour value stands for on screen; the button face
// comes from the toolkit's palette.
QColor ToQColor(forms::Colour colour, const QPalette& palette);

}  // namespace qt_ui
