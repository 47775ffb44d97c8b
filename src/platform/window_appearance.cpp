#include "window_appearance.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/trap.h"

namespace tabulix {

namespace {

// Waits for the first paint of anything in the window (the window paints its first frame when it
// is first exposed, all of it before returning to the event loop) and queues the action behind
// that frame. Lives as a child of the window, so it goes with it.
class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch(QWidget* window, std::function<void()> action)
      : QObject(window), window_(window), action_(std::move(action)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && action_) {
      if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == window_) {
        QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, &FirstFrameWatch::Run);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Run() {
    std::function<void()> action = std::move(action_);
    action_ = nullptr;
    Trap(lcPlatform(), "FirstFrameWatch::Run", action);
    deleteLater();
  }

  QWidget* window_;
  std::function<void()> action_;
};

}  // namespace

void AfterFirstFrame(QWidget* window, std::function<void()> action) {
  if (!window || !action) return;
  if (QWindow* handle = window->windowHandle(); handle && handle->isExposed()) {
    Trap(lcPlatform(), "AfterFirstFrame", action);
    return;
  }
  new FirstFrameWatch(window, std::move(action));
}

}  // namespace tabulix
