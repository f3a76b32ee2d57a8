#pragma once

#include <QFont>

namespace qt_ui {

// Lets the Japanese proportional Gothic of Debian stand in for the game's
// face where that face is missing.
void InstallFontSubstitute();

// The game's face at a size in points, as pixels of 1/96 inch so that every
// caption fits its box whatever the screen's resolution.
QFont FormFont(double points);

}  // namespace qt_ui
