/*
 * Keeps the program icon in a function-local static built on first call, and decodes embedded
 * pictures from the resource system at the requested pixel size.
 */
#include "frontends/qt/assets.h"

#include <QImageReader>

namespace qt_ui {

const QIcon& ProgramIcon() {
  static const QIcon icon(QStringLiteral(":/icons/program"));
  return icon;
}

QImage LoadPicture(const std::string& name, QSize pixels) {
  QImageReader reader(QStringLiteral(":/pictures/") + QString::fromStdString(name));
  reader.setScaledSize(pixels);
  return reader.read();
}

}  // namespace qt_ui
