#pragma once

#include <QRect>

#include "forms/layout.h"

namespace qt_ui {

// A layout unit of the forms: 15 twips to a device-independent pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int ToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

inline QRect ToPixelRect(const forms::Rect& twips) {
  return {ToPixels(twips.left), ToPixels(twips.top), ToPixels(twips.width), ToPixels(twips.height)};
}

}  // namespace qt_ui
