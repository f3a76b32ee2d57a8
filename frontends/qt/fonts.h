#pragma once

#include <QFont>

namespace qt_ui {

// The face that stands in for the game's face where that face is missing:
// Monapo (Debian fonts-monapo), a proportional Gothic with the glyphs of
// IPA P Gothic set close to the character widths of the game's face, for
// which the stored layouts were drawn: in it every stored caption shows whole
// in its box.
inline constexpr const char* kStandInFace = "Monapo";

// Lets the stand-in face take the game's face's place where that is missing.
void InstallFontSubstitute();

// The game's face at a size in points, as pixels of 1/96 inch so that every
// caption fits its box whatever the screen's resolution.
QFont FormFont(double points);

}  // namespace qt_ui
