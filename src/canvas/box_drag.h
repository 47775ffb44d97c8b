// Carrying boxes with the pointer.
//
// BoxDrag: inputs and answers are always in automatic drag mode. A left press starts a drag: an
// outline of the box follows the pointer while the box stays put. The release decides: over the
// canvas background the box is centred on the point and snapped to the grid; released on itself
// without being carried anywhere it just takes the keyboard focus (so a plain click lets the
// user type); anywhere else nothing happens.
//
// LabelCarry: a label follows the pointer directly, keeping the offset of the grab point.
#pragma once

#include <QPoint>
#include <QWidget>

#include "canvas/box_widgets.h"
#include "editing/canvas_geometry.h"

namespace tabulix::canvas {

class CanvasParts;

class BoxDrag {
 public:
  explicit BoxDrag(CanvasParts& parts) : parts_(parts) {}
  bool Active() const { return active_; }
  // Positions are canvas pixels.
  void Start(BoxId box, QWidget* widget, QPoint at);
  void Move(QPoint at);
  void Finish(QPoint at);
  void Cancel();

 private:
  QWidget* Outline();
  void DropOnBackground(QPoint at);
  void MoveTo(editing::TwipPoint drop);

  CanvasParts& parts_;
  QWidget* outline_ = nullptr;
  QWidget* widget_ = nullptr;
  BoxId box_;
  QPoint grab_;   // press point inside the box
  QPoint start_;  // press point on the canvas
  bool carried_ = false;
  bool active_ = false;
};

class LabelCarry {
 public:
  explicit LabelCarry(CanvasParts& parts) : parts_(parts) {}
  bool Active() const { return active_; }
  void Start(int n, QPoint at);
  void Move(QPoint at);
  // Ends the move; true when the label was moved at all.
  bool Finish();

 private:
  CanvasParts& parts_;
  int n_ = 0;
  double grabX_ = 0, grabY_ = 0;  // twips from the label's corner to the grab point
  bool moved_ = false;
  bool active_ = false;
};

}  // namespace tabulix::canvas
