#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

// Quits the event loop once the first window has been exposed and drawn, so a
// process can be timed from its start to its first window on screen.
class QuitOnFirstExpose : public QObject {
 public:
  QuitOnFirstExpose() { QApplication::instance()->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && !exposed_) {
      exposed_ = true;
      // Queued: the exposed window paints and flushes before the loop ends.
      QTimer::singleShot(0, [] { QApplication::quit(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool exposed_ = false;
};
