// The keys of the undo history: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, on the canvas and
// in every box of it. A box's own text undo is not used: the scheme's history takes a run of
// typing back as one step, so the model and the box never disagree.
#pragma once

#include <QObject>
#include <string>

#include "canvas/box_widgets.h"

class QKeyEvent;

namespace tabulix::canvas {

class CanvasParts;

// "Input 3", "Answer 12", "Label 4": how the names of the steps name a box.
std::string BoxName(BoxId box);
// "Typing in Input 3": the step of a run of typing; the box name is also its merge key.
std::string TypingStep(BoxId box);
// "Move Label 2": the step of a move.
std::string MoveStep(BoxId box);

enum class HistoryKey { None, Undo, Redo };
HistoryKey HistoryKeyOf(const QKeyEvent* event);

// Undo/redo of the scheme for a key event; true when the key was one of them.
bool HandleHistoryKey(CanvasParts& parts, const QKeyEvent* event);

// Installed on the canvas and on text fields of it that are not boxes (the heading): takes the
// history keys before the field's own undo, and ends a run of typing when the field loses the
// focus.
class HistoryKeys : public QObject {
 public:
  explicit HistoryKeys(CanvasParts& parts, QObject* parent) : QObject(parent), parts_(parts) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CanvasParts& parts_;
};

}  // namespace tabulix::canvas
