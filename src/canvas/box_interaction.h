// What the pointer, the keys and the focus do in the boxes of the canvas:
//   inputs   left press drags (BoxDrag); other presses give the focus; the first-keystroke rule
//            and the refusal of the comma; leaving resets KeysSinceFocus
//   answers  left press drags; a right press gives the focus and, with Build Equation off, opens
//            the answer menu; the answer keys (AnswerKeys); the pointer over an answer marks the
//            boxes its formula names
//   labels   a press gives the focus; the left button carries the label, the right opens the
//            Labels menu; after a press a label in the discard zone is thrown away; Enter makes
//            it taller; losing the focus takes the design tint away
// The keys that stand in for the pointer (the Menu key, Shift+arrows, Alt+arrows, Escape) are
// taken first, by CanvasKeys.
#pragma once

#include <QPoint>

#include "canvas/box_drag.h"
#include "canvas/box_widgets.h"

namespace tabulix::canvas {

class CanvasParts;

class BoxInteraction : public BoxEvents {
 public:
  explicit BoxInteraction(CanvasParts& parts);

  bool BoxPressed(BoxId box, QWidget* widget, QMouseEvent* event) override;
  bool BoxMoved(BoxId box, QWidget* widget, QMouseEvent* event) override;
  bool BoxReleased(BoxId box, QWidget* widget, QMouseEvent* event) override;
  bool BoxKey(BoxId box, QKeyEvent* event) override;
  void BoxEdited(BoxId box, const QString& text) override;
  void BoxFocusOut(BoxId box, Qt::FocusReason reason) override;

  // The pointer rests on answer n.
  void HoverAnswer(int n);
  // What a right press on the box does, by the pointer or the Menu key: a label's menu; with
  // Build Equation on, an input's or answer's reference into the formula; else an answer's menu
  // (an input has none). Menus open at `globalPos`.
  void OpenBoxMenu(BoxId box, QPoint globalPos);

 private:
  QPoint OnCanvas(QWidget* widget, QMouseEvent* event) const;
  bool InputKey(int n, QKeyEvent* event);
  bool LabelKey(int n, QKeyEvent* event);
  void DiscardIfInZone(int n);

  CanvasParts& parts_;
  BoxDrag drag_;
  LabelCarry carry_;
};

}  // namespace tabulix::canvas
