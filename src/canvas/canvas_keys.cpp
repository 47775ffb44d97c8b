#include "canvas_keys.h"

#include <QKeyEvent>

#include "canvas/background_pointer.h"
#include "canvas/box_drag.h"
#include "canvas/box_interaction.h"
#include "canvas/canvas_menu.h"
#include "canvas/canvas_parts.h"
#include "canvas/placement.h"
#include "platform/twips.h"

namespace tabulix::canvas {

namespace {

// An arrow key as grid cells; false for any other key.
bool ArrowCells(int key, int& columns, int& rows) {
  columns = rows = 0;
  switch (key) {
    case Qt::Key_Left: columns = -1; return true;
    case Qt::Key_Right: columns = 1; return true;
    case Qt::Key_Up: rows = -1; return true;
    case Qt::Key_Down: rows = 1; return true;
    default: return false;
  }
}

bool ModifierOnly(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
         key == Qt::Key_AltGr;
}

}  // namespace

CanvasKey CanvasKeyOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  const int key = event.key();
  CanvasKey result;
  if ((key == Qt::Key_Menu && mods == Qt::NoModifier) || (key == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
    result.kind = CanvasKey::Menu;
  } else if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
    result.kind = CanvasKey::Escape;
  } else if (ArrowCells(key, result.columns, result.rows)) {
    if (mods == Qt::ShiftModifier) result.kind = CanvasKey::Band;
    if (mods == Qt::AltModifier) result.kind = CanvasKey::Move;
  }
  return result;
}

bool CanvasKeys::BoxKey(BoxId box, const QKeyEvent& event) {
  // A modifier held for the next key neither counts as typing nor ends a run of moves.
  if (ModifierOnly(event.key())) return true;
  const CanvasKey key = CanvasKeyOf(event);
  if (key.kind != CanvasKey::Move && moving_) {
    moving_ = false;
    parts_.document.EndMerge();
  }
  // The band by keys lives while Shift+arrows grow it and until the Menu key uses it; any other
  // key takes it away (Escape does no more than that when there is one).
  const bool dropped = key.kind != CanvasKey::Band && key.kind != CanvasKey::Menu && parts_.background->DropKeyBand();
  QWidget* widget = parts_.pools->Widget(box);
  switch (key.kind) {
    case CanvasKey::None: return false;
    case CanvasKey::Menu:
      if (!parts_.background->EndKeyBand())
        parts_.interaction->OpenBoxMenu(box, widget->mapToGlobal(QPoint(0, widget->height())));
      return true;
    case CanvasKey::Band: {
      const editing::TwipRect place = editing::BoxPlace(parts_.scheme, box.kind, box.n);
      parts_.background->StepBand({place.left, place.top}, key.columns, key.rows);
      return true;
    }
    case CanvasKey::Escape:
      if (!dropped) parts_.canvas.setFocus(Qt::ShortcutFocusReason);
      return true;
    case CanvasKey::Move:
      StepBox(parts_, box, key.columns, key.rows);
      moving_ = true;
      return true;
  }
  return false;
}

bool CanvasKeys::BackgroundKey(const QKeyEvent& event) {
  // A plain arrow key moves the crosshair, where the next placed box goes.
  int columns = 0, rows = 0;
  if ((event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && ArrowCells(event.key(), columns, rows)) {
    parts_.placement->StepCrosshair(columns, rows);
    return true;
  }
  if (CanvasKeyOf(event).kind != CanvasKey::Menu) return false;
  const editing::TwipPoint cross = parts_.placement->Crosshair();
  parts_.canvasMenu->Open(parts_.canvas.mapToGlobal(Twips::ToPixels(cross.x, cross.y)));
  return true;
}

void CanvasKeys::BoxLeft() {
  moving_ = false;
  parts_.background->DropKeyBand();
}

}  // namespace tabulix::canvas
