#include "frontends/qt/fonts.h"

#include <cmath>

#include "forms/layout.h"

namespace qt_ui {
namespace {

QString FaceName() { return QString::fromUtf8(forms::kFontFace); }

}  // namespace

void InstallFontSubstitute() { QFont::insertSubstitution(FaceName(), kStandInFace); }

QFont FormFont(double points) {
  QFont font(FaceName());
  // Converts points to 96-dpi pixels with rounding: 9 points times 4/3 gives 12 pixels.
  font.setPixelSize(static_cast<int>(std::lround(points * 4.0 / 3.0)));
  font.setWeight(QFont::Normal);
  return font;
}

}  // namespace qt_ui
