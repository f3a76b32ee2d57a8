#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "bench/first_window.h"

// A bare Qt window with one button, the least a Qt program shows.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QuitOnFirstExpose quit;
  QWidget window;
  window.resize(319, 217);
  QPushButton button(QStringLiteral("Start"), &window);
  button.setGeometry(120, 40, 113, 57);
  window.show();
  return QApplication::exec();
}
