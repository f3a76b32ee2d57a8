#include "frontends/qt/colours.h"

namespace qt_ui {

QColor ToQColor(forms::Colour colour, const QPalette& palette) {
  // The button face is the only system colour the layouts use.
  if (forms::IsSystemColour(colour)) return palette.color(QPalette::Button);
  return {forms::RedOf(colour), forms::GreenOf(colour), forms::BlueOf(colour)};
}

}  // namespace qt_ui
