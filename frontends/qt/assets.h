#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <string>

namespace qt_ui {

// The program icon embedded in the executable, in all its sizes.
const QIcon& ProgramIcon();

// An embedded picture decoded straight to the size it is shown at, its aspect
// ratio not kept; the decoder skips the detail the size cannot show.
QImage LoadPicture(const std::string& name, QSize pixels);

}  // namespace qt_ui
