// Carrying boxes with the pointer.
//
// BoxDrag: inputs and answers are always in automatic drag mode. A left press starts a drag: an
// outline of the box follows the pointer while the box stays put. The release decides: over the
// canvas background the box is centred on the point and snapped to the grid; released on itself
// without being carried anywhere it just takes the keyboard focus (so a plain click lets the
// user type); anywhere else nothing happens.
//
// LabelCarry: a label follows the pointer directly, keeping the offset of the grab point.
//
// StepBox: Alt+arrows move the focused box by one grid cell through the same rules. An input or
// answer is dropped as a release at its middle moved by the cell would drop it (DropBox: centred
// and snapped; nothing off the canvas or over another box, a tile or the tools). A label moves
// by the cell as a carry would move it (PlaceLabel), but never off the canvas, into the tool
// strip or into the discard zone: a key never throws a label away. Each move is recorded under
// the box's move step with its name as merge key, so a run of moves is one undo step.
#pragma once

#include <QPoint>
#include <QWidget>

#include "canvas/box_widgets.h"
#include "editing/canvas_geometry.h"

namespace tabulix::canvas {

class CanvasParts;

// An input or answer dropped at canvas pixel `at` over the background: its middle on the point,
// then snapped to the grid. One edit of the model; the caller records it.
void DropBox(CanvasParts& parts, BoxId box, QPoint at, std::string_view mergeKey = {});
// Label n's top-left corner to (left, top), in twips. One edit of the model.
void PlaceLabel(CanvasParts& parts, int n, double left, double top);
// Alt+arrows: box moved by `columns` and `rows` grid cells, or left where it is (see above).
void StepBox(CanvasParts& parts, BoxId box, int columns, int rows);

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
