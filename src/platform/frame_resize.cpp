/*
 * Finds which window edges a point resizes, the cursor that shows them, and the rectangle a drag
 * gives. Four ResizeStrip children watch the pointer and pass the left button's press, moves and
 * release to the FrameResizer that owns them. On a press, the resizer first offers the resize to
 * the window system; otherwise it follows the pointer itself, from the geometry recorded at the
 * press, until the release. The resizer also filters the window's own events, so that it can lay
 * the strips out again and keep them above the other children.
 */
#include "frame_resize.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/trap.h"
#include "platform/window_motion.h"

namespace tabulix {

// The frame bands set the edge flags, and the corner reach adds the adjoining edge: in a 200 by
// 100 window, (2, 10) lies in the left band with y below 16, so it gives left and top; (100, 2)
// gives top alone; (100, 50) gives none.
Qt::Edges ResizeEdgesAt(QSize size, QPoint at, int border, int cornerReach) {
  const int w = size.width();
  const int h = size.height();
  if (at.x() < 0 || at.y() < 0 || at.x() >= w || at.y() >= h) return {};
  const bool left = at.x() < border;
  const bool right = at.x() >= w - border;
  const bool top = at.y() < border;
  const bool bottom = at.y() >= h - border;
  Qt::Edges edges;
  if (left || right) {
    edges |= left ? Qt::LeftEdge : Qt::RightEdge;
    if (at.y() < cornerReach) edges |= Qt::TopEdge;
    else if (at.y() >= h - cornerReach) edges |= Qt::BottomEdge;
  }
  if (top || bottom) {
    edges |= top ? Qt::TopEdge : Qt::BottomEdge;
    if (at.x() < cornerReach) edges |= Qt::LeftEdge;
    else if (at.x() >= w - cornerReach) edges |= Qt::RightEdge;
  }
  return edges;
}

// The corners on the top-left to bottom-right diagonal take the falling diagonal cursor; the other
// two take the rising one.
Qt::CursorShape ResizeCursor(Qt::Edges edges) {
  const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
  const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
  if (horizontal && vertical) {
    const bool falling = edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
    return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
  }
  if (horizontal) return Qt::SizeHorCursor;
  if (vertical) return Qt::SizeVerCursor;
  return Qt::ArrowCursor;
}

// QRect's right and bottom are inclusive, hence the +1 and -1: with left 0, right 99 and a minimum
// width of 40, moving the left edge 80 pixels right gives min(80, 60) = 60, leaving a width of 40.
QRect ResizedGeometry(const QRect& start, Qt::Edges edges, QPoint delta, QSize minimum) {
  QRect r = start;
  if (edges & Qt::LeftEdge) r.setLeft(std::min(start.left() + delta.x(), start.right() + 1 - minimum.width()));
  if (edges & Qt::RightEdge) r.setRight(std::max(start.right() + delta.x(), start.left() + minimum.width() - 1));
  if (edges & Qt::TopEdge) r.setTop(std::min(start.top() + delta.y(), start.bottom() + 1 - minimum.height()));
  if (edges & Qt::BottomEdge) r.setBottom(std::max(start.bottom() + delta.y(), start.top() + minimum.height() - 1));
  return r;
}

// One strip of the frame: shows the cursor of the edge under the pointer and passes the left
// button's press, moves and release to the resizer.
class ResizeStrip : public QWidget {
 public:
  // Mouse tracking lets moves with no button held update the cursor.
  ResizeStrip(FrameResizer& resizer, QWidget* window, const char* name) : QWidget(window), resizer_(resizer) {
    setObjectName(QLatin1String(name));
    setMouseTracking(true);
  }

 protected:
  void enterEvent(QEnterEvent* event) override { ShowCursorAt(event->position().toPoint()); }
  void mousePressEvent(QMouseEvent* event) override {
    // Accepted, so the press does not reach the window beneath the strip.
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    Trap(lcPlatform(), "ResizeStrip::mousePressEvent", [&] {
      // The edges are looked up in window coordinates; the screen point is kept to measure the
      // displacement later.
      resizer_.Begin(mapTo(window(), event->position().toPoint()), event->globalPosition().toPoint());
    });
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    event->accept();
    Trap(lcPlatform(), "ResizeStrip::mouseMoveEvent", [&] {
      // With the left button held, a move drives the resize; otherwise it only updates the cursor.
      if (event->buttons() & Qt::LeftButton)
        resizer_.Follow(event->globalPosition().toPoint());
      else
        ShowCursorAt(event->position().toPoint());
    });
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    event->accept();
    if (event->button() == Qt::LeftButton) Trap(lcPlatform(), "ResizeStrip::mouseReleaseEvent", [&] { resizer_.End(); });
  }

 private:
  // The cursor is chosen from the point's place in the whole window, and it is set only when the
  // shape changes.
  void ShowCursorAt(QPoint local) {
    const Qt::CursorShape shape = ResizeCursor(ResizeEdgesAt(window()->size(), mapTo(window(), local)));
    if (cursor().shape() != shape) setCursor(shape);
  }

  FrameResizer& resizer_;
};

FrameResizer::FrameResizer(QWidget* window, SystemResize systemResize)
    : QObject(window), window_(window), systemResize_(std::move(systemResize)) {
  // Without a native window handle, the default reports that the window system did not take the
  // resize.
  if (!systemResize_)
    systemResize_ = [](QWindow* handle, Qt::Edges edges) { return handle && handle->startSystemResize(edges); };
  const char* names[] = {"resizeTop", "resizeBottom", "resizeLeft", "resizeRight"};
  // The index order top, bottom, left, right must match the rectangles in LayOut.
  for (size_t i = 0; i < strips_.size(); ++i) strips_[i] = new ResizeStrip(*this, window, names[i]);
  window_->installEventFilter(this);
  LayOut();
}

bool FrameResizer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::WindowStateChange:
      case QEvent::ChildAdded:
        // A child added later would lie above the strips; laying them out again raises them back
        // on top.
        Trap(lcPlatform(), "FrameResizer::eventFilter", [this] { LayOut(); });
        break;
      default:
        break;
    }
  }
  // The base result is returned, so the window still gets every event.
  return QObject::eventFilter(watched, event);
}

void FrameResizer::LayOut() {
  const int w = window_->width();
  const int h = window_->height();
  const QRect places[] = {{0, 0, w, kResizeBorder},
                          {0, h - kResizeBorder, w, kResizeBorder},
                          {0, 0, kResizeBorder, h},
                          {w - kResizeBorder, 0, kResizeBorder, h}};
  // No frame to pull while the window fills the screen.
  const bool resizable = !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
  for (size_t i = 0; i < strips_.size(); ++i) {
    strips_[i]->setGeometry(places[i]);
    strips_[i]->setVisible(resizable);
    // Above every other child, also those added later.
    strips_[i]->raise();
  }
}

void FrameResizer::Begin(QPoint at, QPoint global) {
  const Qt::Edges edges = ResizeEdgesAt(window_->size(), at);
  // A press outside the frame starts nothing.
  if (!edges) return;
  if (systemResize_(window_->windowHandle(), edges)) {
    qCDebug(lcWindowMotion, "the resize of window '%s' goes to the window system", qUtf8Printable(window_->windowTitle()));
    return;
  }
  // Only when the window system refused does the window follow the pointer itself.
  following_ = edges;
  pressGlobal_ = global;
  startGeometry_ = window_->geometry();
}

void FrameResizer::Follow(QPoint global) {
  if (!following_) return;
  // Never below 32 by 32 pixels, twice the corner reach, so that both corner reaches of an edge
  // still fit on it.
  const QSize least = window_->minimumSize().expandedTo(QSize(2 * kCornerReach, 2 * kCornerReach));
  // Each move is computed from the geometry at the press, so the displacements do not add up.
  window_->setGeometry(ResizedGeometry(startGeometry_, following_, global - pressGlobal_, least));
}

// Once this is cleared, Follow ignores moves until the next press.
void FrameResizer::End() { following_ = {}; }

}  // namespace tabulix
