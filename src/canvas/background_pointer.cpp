#include "background_pointer.h"

#include <QApplication>

#include "canvas/canvas_menu.h"
#include "canvas/canvas_parts.h"
#include "canvas/operate_menu.h"
#include "canvas/placed_pie.h"
#include "canvas/placement.h"
#include "platform/twips.h"

namespace tabulix::canvas {

using editing::TwipPoint;

void BackgroundPointer::Pressed(QMouseEvent* event) {
  const QPoint pixels = event->position().toPoint();
  const TwipPoint at = CanvasParts::ToTwips(pixels);
  band_.Press(at);
  if (event->button() == Qt::RightButton) parts_.canvasMenu->Open(parts_.canvas.mapToGlobal(pixels));
  if (event->button() == Qt::LeftButton) parts_.placement->MoveCrosshairFor(at);
}

void BackgroundPointer::Moved(QMouseEvent* event) {
  // Tracking lasts only while the button pressed on the background is held; a press whose
  // release went to a menu ends it here.
  if (band_.Tracking() && event->buttons() == Qt::NoButton) band_.StopTracking();
  parts_.hoverFormula.clear();
  parts_.tools->ClearFrames();
  parts_.pie->ClearCaption();
  // The colours that follow the pointer belong to the step just done.
  parts_.document.ColourForPointerOverBackground();
  const bool wasDrawn = band_.Drawn();
  band_.Move(CanvasParts::ToTwips(event->position().toPoint()));
  if (band_.Tracking() || wasDrawn != band_.Drawn()) parts_.canvas.update();
}

void BackgroundPointer::Released(QMouseEvent* event) {
  emit parts_.canvas.equationBoxFocusRequested();
  // Without a main window to take it, the focus at least leaves the boxes of the canvas.
  if (QWidget* focus = QApplication::focusWidget(); focus && parts_.canvas.isAncestorOf(focus)) focus->clearFocus();
  EndBand(event->button() == Qt::LeftButton, parts_.canvas.mapToGlobal(event->position().toPoint()), false);
}

void BackgroundPointer::EndBand(bool left, QPoint globalAt, bool byKeys) {
  if (band_.Release(left)) {
    // The band stays drawn while the Operate menu is open; the click follows when it closes.
    emit parts_.canvas.operateMenuRequested(globalAt);
    parts_.operateMenu->Open(globalAt, [this] { Clicked(); }, byKeys);
    return;
  }
  if (left) Clicked();
}

void BackgroundPointer::StepBand(TwipPoint corner, int columns, int rows) {
  band_.StepFrom(corner, columns, rows);
  parts_.canvas.update();
}

bool BackgroundPointer::EndKeyBand() {
  if (!band_.DrawnByKeys()) return false;
  const TwipPoint far = band_.PointerPoint();
  EndBand(true, parts_.canvas.mapToGlobal(Twips::ToPixels(far.x, far.y)), true);
  return true;
}

bool BackgroundPointer::DropKeyBand() {
  if (!band_.DrawnByKeys()) return false;
  band_.Erase();
  parts_.canvas.update();
  return true;
}

void BackgroundPointer::Clicked() {
  parts_.document.ColourForBackgroundClick();
  band_.Erase();
  parts_.canvas.update();
}

}  // namespace tabulix::canvas
