// The pointer on the canvas background:
//   press    PressPoint := point, band tracking starts; the right button opens the canvas menu,
//            the left moves the crosshair
//   move     HoverFormula emptied, tool frames off, inputs RGB(192,255,255) and answers
//            RGB(255,224,192), PointerPoint := point; while tracking the band is drawn anew
//   release  tracking ends, the focus goes to the main window's equation box; a left band more
//            than 200 twips wide and high opens the Operate menu (the click waits until it closes)
//   click    (the left release) inputs white, answers RGB(255,224,192), the band erased
//
// The band by keys is the same band (editing::BandSelection::StepFrom): Shift+arrows in a box
// grow it from the box's own grid cell, the Menu key ends it as a left release does (EndBand: the
// Operate menu for a band past the threshold, else the click), Escape or the box losing the focus
// drops it.
#pragma once

#include <QMouseEvent>

#include "editing/canvas_geometry.h"

namespace tabulix::canvas {

class CanvasParts;

class BackgroundPointer {
 public:
  explicit BackgroundPointer(CanvasParts& parts) : parts_(parts) {}

  const editing::BandSelection& Band() const { return band_; }

  void Pressed(QMouseEvent* event);
  void Moved(QMouseEvent* event);
  void Released(QMouseEvent* event);

  // The band by keys: from the grid cell of `corner` (the focused box's top-left) to the cell
  // `columns` and `rows` further.
  void StepBand(editing::TwipPoint corner, int columns, int rows);
  // The Menu key over a band drawn by keys: it ends as a left release at its far corner does.
  // False when no band is drawn by keys.
  bool EndKeyBand();
  // Escape, or the focus left the box: a band drawn by keys goes away. False when there is none.
  bool DropKeyBand();

 private:
  // The end of a band, by the pointer or the keys: a left band past the threshold opens the
  // Operate menu at `globalAt` and the click follows when it closes; any other left band is
  // the click at once.
  void EndBand(bool left, QPoint globalAt, bool byKeys);
  void Clicked();

  CanvasParts& parts_;
  editing::BandSelection band_;
};

}  // namespace tabulix::canvas
