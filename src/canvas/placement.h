// Taking the next box of a pool into use at the crosshair (PlaceComponent), and the crosshair
// itself, which a left press on the background moves so that the next box lands with its
// top-left corner on the pressed point.
#pragma once

#include "core/box_kind.h"
#include "core/ui_text.h"
#include "editing/canvas_geometry.h"

namespace tabulix::canvas {

class CanvasParts;

class Placement {
 public:
  explicit Placement(CanvasParts& parts);

  // Shows the next input, label or answer at the crosshair and gives it the focus; a new answer
  // also shows its option button and becomes the active answer. A full pool warns. The counter
  // advances in every case.
  // One undo step, named `name` (the tool's caption).
  void PlaceComponent(const UiText& name, BoxKind kind);

  editing::TwipPoint Crosshair() const { return crosshair_; }
  // The crosshair goes to (x - 80, y - 130) of a left press at (x, y).
  void MoveCrosshairFor(editing::TwipPoint press);
  // The arrow keys on the background: the crosshair goes where a press one grid cell (or row)
  // away would put it; a press point off the canvas or over the tool strip leaves it where it is.
  void StepCrosshair(int columns, int rows);

 private:
  void ShowCrosshair();

  CanvasParts& parts_;
  editing::TwipPoint crosshair_ = editing::kCrossStart;
};

}  // namespace tabulix::canvas
