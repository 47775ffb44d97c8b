// Resizing a borderless top-level window from its edges and corners.
//
// A few pixels along each edge are the window's frame. Four thin strips lie there, above the
// window's own children; the pointer over one shows the resize cursor of the edge or corner under
// it, and a left press there resizes the window:
//
//   +--+--------------------------------+--+   corner reach: the first and last kCornerReach
//   |TL|              T                 |TR|   pixels of an edge resize two edges at once
//   +--+                                +--+
//   |L                                     R|  frame: kResizeBorder pixels deep; everything
//   +--+                                +--+   inside it belongs to the window's children
//   |BL|              B                 |BR|   (the top bar's captions and buttons lie further in)
//   +--+--------------------------------+--+
//
// The press hands the resize to the window system (QWindow::startSystemResize): the Wayland
// compositor, or an X11 window manager. Where none takes it (X11 without a window manager,
// the offscreen platform), the window follows the pointer itself until the release, never
// smaller than its minimum size, the opposite edges staying where they were.
// The strips hide while the window is maximised or full screen.
#pragma once

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <functional>

class QWidget;
class QWindow;

namespace tabulix {

inline constexpr int kResizeBorder = 5;  // pixels
inline constexpr int kCornerReach = 16;  // pixels along an edge from a corner

// The edges a point (window coordinates) of a window of `size` resizes: none inside the frame
// or outside the window, one along an edge, two at a corner.
Qt::Edges ResizeEdgesAt(QSize size, QPoint at, int border = kResizeBorder, int cornerReach = kCornerReach);
// The cursor that shows those edges (the arrow for none).
Qt::CursorShape ResizeCursor(Qt::Edges edges);
// `start` with `edges` moved by the pointer's displacement `delta`, each side clamped so the
// rectangle keeps at least `minimum` (the opposite side stays put).
QRect ResizedGeometry(const QRect& start, Qt::Edges edges, QPoint delta, QSize minimum);

class FrameResizer : public QObject {
  Q_OBJECT
 public:
  // Starts the window system's resize; true when it took it. By default
  // QWindow::startSystemResize; tests pass their own.
  using SystemResize = std::function<bool(QWindow*, Qt::Edges)>;

  // Puts the frame strips on `window` (a top-level widget), which owns them and this object.
  explicit FrameResizer(QWidget* window, SystemResize systemResize = {});

  // The strips (objectNames "resizeTop", "resizeBottom", "resizeLeft", "resizeRight").
  const std::array<QWidget*, 4>& Strips() const { return strips_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class ResizeStrip;
  void LayOut();
  // A strip's press at `at` (window coordinates, screen point `global`).
  void Begin(QPoint at, QPoint global);
  void Follow(QPoint global);
  void End();

  QWidget* window_;
  SystemResize systemResize_;
  std::array<QWidget*, 4> strips_{};
  Qt::Edges following_;  // the edges that follow the pointer, while the window does it itself
  QPoint pressGlobal_;
  QRect startGeometry_;
};

}  // namespace tabulix
