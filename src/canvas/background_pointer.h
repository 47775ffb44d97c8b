// The pointer on the canvas background:
//   press    PressPoint := point, band tracking starts; the right button opens the canvas menu,
//            the left moves the crosshair
//   move     HoverFormula emptied, tool frames off, inputs RGB(192,255,255) and answers
//            RGB(255,224,192), PointerPoint := point; while tracking the band is drawn anew
//   release  tracking ends, the focus goes to the main window's equation box; a left band more
//            than 200 twips wide and high opens the Operate menu (the click waits until it closes)
//   click    (the left release) inputs white, answers RGB(255,224,192), the band erased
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

 private:
  void Clicked();

  CanvasParts& parts_;
  editing::BandSelection band_;
};

}  // namespace tabulix::canvas
