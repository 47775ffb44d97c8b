// The canvas by keys alone. What the pointer does on the canvas, the keys do as well, through the
// same code:
//
//   Menu key, Shift+F10   in a box: what a right press on it does (BoxInteraction::OpenBoxMenu:
//                         the answer menu, the Labels menu, or with Build Equation on the box's
//                         reference added to the formula), the menu at the box's lower-left
//                         corner; over a band drawn by keys: the band ends as a left release
//                         does (the Operate menu past the threshold); on the background: the
//                         canvas menu at the crosshair
//   Shift+arrows          in a box: the selection band, from the grid cell of the box's
//                         top-left corner to the cell the keys reach, one cell a key
//                         (BackgroundPointer::StepBand), so keys in one direction select a
//                         column or a row of boxes; a box's own text selection gives way to it
//   Escape                in a box: drops a band drawn by keys (so does any other key but
//                         Shift+arrows and the Menu key, and the box losing the focus); without
//                         one, the focus goes to the canvas background
//   Alt+arrows            in a box: moves it by one grid cell (StepBox); a run of moves is one
//                         undo step, which another key or the focus leaving the box ends
//   arrows                on the background: the crosshair, where the next placed box goes, as a
//                         press one grid cell or row away puts it (Placement::StepCrosshair)
//
// The background takes the focus by Tab (it is the first stop of the document window) and from
// Escape in a box; it shows a dotted frame while it has it.
#pragma once

#include "canvas/box_widgets.h"

class QKeyEvent;

namespace tabulix::canvas {

class CanvasParts;

// What a key means on the canvas; `columns` and `rows` are the grid cells of an arrow.
struct CanvasKey {
  enum Kind { None, Menu, Band, Move, Escape };
  Kind kind = None;
  int columns = 0;
  int rows = 0;
};
CanvasKey CanvasKeyOf(const QKeyEvent& event);

class CanvasKeys {
 public:
  explicit CanvasKeys(CanvasParts& parts) : parts_(parts) {}

  // A key in a box, before the box or its typing rules see it; true when it was taken here.
  bool BoxKey(BoxId box, const QKeyEvent& event);
  // A key on the canvas background (the canvas has the focus): the Menu key opens the canvas
  // menu, a plain arrow key moves the crosshair by a grid cell or row; true when taken.
  bool BackgroundKey(const QKeyEvent& event);
  // The box lost the focus for a reason that counts as leaving (not a menu over it): a band
  // drawn by keys goes, a run of moves ends.
  void BoxLeft();

 private:
  CanvasParts& parts_;
  bool moving_ = false;  // the last key was a move: the next one merges into its step
};

}  // namespace tabulix::canvas
