#include "window_appearance.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/trap.h"

namespace tabulix {

namespace {

// Waits on the widget for its native window (made when it is first shown) and then on that
// window for its first expose, which Qt paints before it returns to the event loop; the action
// is queued behind that paint. Lives as a child of the widget, so it goes with it.
class ExposeWatch : public QObject {
 public:
  ExposeWatch(QWidget* window, std::function<void()> action)
      : QObject(window), window_(window), action_(std::move(action)) {
    window_->installEventFilter(this);
    Watch();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      Watch();
    } else if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed() && action_) {
      window_->removeEventFilter(this);
      handle_->removeEventFilter(this);
      QMetaObject::invokeMethod(this, &ExposeWatch::Run, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Watch() {
    QWindow* handle = window_->windowHandle();
    if (!handle || handle == handle_) return;
    if (handle_) handle_->removeEventFilter(this);
    handle_ = handle;
    handle_->installEventFilter(this);
  }

  void Run() {
    std::function<void()> action = std::move(action_);
    action_ = nullptr;
    Trap(lcPlatform(), "ExposeWatch::Run", action);
    deleteLater();
  }

  QWidget* window_;
  QPointer<QWindow> handle_;
  std::function<void()> action_;
};

}  // namespace

void AfterFirstFrame(QWidget* window, std::function<void()> action) {
  if (!window || !action) return;
  if (QWindow* handle = window->windowHandle(); handle && handle->isExposed()) {
    Trap(lcPlatform(), "AfterFirstFrame", action);
    return;
  }
  new ExposeWatch(window, std::move(action));
}

}  // namespace tabulix
