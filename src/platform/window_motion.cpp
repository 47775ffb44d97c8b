#include "window_motion.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

#include "platform/window_opacity.h"

// Hand-overs to the compositor are debug messages, silent unless
// QT_LOGGING_RULES="tabulix.window.debug=true" (the compositor test waits for them).
Q_LOGGING_CATEGORY(lcWindowMotion, "tabulix.window", QtInfoMsg)

namespace tabulix {

bool IsWaylandPlatform(QStringView platformName) { return platformName.startsWith(u"wayland"); }

MoveStyle MoveStyleFor(QStringView platformName) {
  return IsWaylandPlatform(platformName) ? MoveStyle::Compositor : MoveStyle::FollowPointer;
}

MoveStyle PlatformMoveStyle() { return MoveStyleFor(QGuiApplication::platformName()); }

bool PlatformHasWindowOpacity() { return !IsWaylandPlatform(QGuiApplication::platformName()); }

DragStep NextDragStep(MoveStyle style, QPoint press, QPoint now, int dragDistance) {
  if (style == MoveStyle::FollowPointer) return DragStep::FollowPointer;
  return (now - press).manhattanLength() >= dragDistance ? DragStep::HandToCompositor : DragStep::Wait;
}

TitleDrag::TitleDrag(int movingPercent, MoveStyle style, SystemMove systemMove)
    : movingPercent_(movingPercent), style_(style), systemMove_(std::move(systemMove)) {
  if (!systemMove_) systemMove_ = [](QWindow* window) { return window && window->startSystemMove(); };
}

void TitleDrag::Press(QWidget* window, QPoint global) {
  window_ = window ? window->window() : nullptr;
  if (!window_) return;
  active_ = true;
  press_ = global;
  windowStart_ = window_->pos();
  translucent_ = style_ == MoveStyle::FollowPointer && movingPercent_ < 100;
  if (translucent_) translucent(window_, movingPercent_);
}

void TitleDrag::Move(QPoint global) {
  if (!active_ || !window_) return;
  switch (NextDragStep(style_, press_, global, QApplication::startDragDistance())) {
    case DragStep::Wait:
      return;
    case DragStep::FollowPointer:
      // new left = left - (x0 - x), new top = top - (y0 - y). Screen positions keep the move
      // steady while the window manager catches up with earlier moves.
      window_->move(windowStart_ + (global - press_));
      return;
    case DragStep::HandToCompositor:
      // The compositor now owns the pointer until the release, which this window never sees.
      active_ = false;
      if (systemMove_(window_->windowHandle()))
        qCDebug(lcWindowMotion, "the move of window '%s' goes to the compositor", qUtf8Printable(window_->windowTitle()));
      else
        qCInfo(lcWindowMotion, "the compositor did not take the move of window '%s'",
               qUtf8Printable(window_->windowTitle()));
      return;
  }
}

void TitleDrag::Release() {
  active_ = false;
  if (translucent_ && window_) translucent(window_, 100);
  translucent_ = false;
}

}  // namespace tabulix
