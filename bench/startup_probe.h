// Start-up probe shared by the two programs the start-up benchmark runs: once the main window
// has been painted for the first time, the program writes "shown" to standard output and
// leaves its event loop.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace tabulix::bench {

class FirstPaintProbe : public QObject {
 public:
  explicit FirstPaintProbe(QWidget& window) : QObject(&window), window_(window) {}

 protected:
  // The window's own area may be covered by its children: any paint inside the window counts.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && !done_ && widget && widget->window() == &window_) {
      done_ = true;
      // Report after the paint has finished and reached the screen.
      QTimer::singleShot(0, [] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  bool done_ = false;
};

inline void ReportWhenShown(QWidget& window) {
  QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(window));
}

}  // namespace tabulix::bench
