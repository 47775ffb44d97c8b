// What assistive technology learns about the input and answer boxes beyond what the toolkit's
// text box tells it.
//
// ValueBoxWidget gets an accessibility interface of its own: an editable text like any one-line
// text box (its text, caret, selection and edits, the toolkit's text events unchanged), plus a
// labelled-by relation to the label that belongs to it. Edits a screen reader makes go through
// the box as typing does, so the scheme hears of them and recalculates.
//
// BoxLabelling keeps every box's description and relation in step with the scheme: the label
// that belongs to the box (editing::LabelOfBox) and, for an answer, its formula. It works again
// whenever a label, a box's place or visibility, or a formula changes; a new value typed into a
// box changes nothing here.
#pragma once

#include <array>
#include <string>

#include "canvas/box_widgets.h"
#include "core/scheme.h"
#include "editing/canvas_geometry.h"

namespace tabulix::canvas {

class BoxPools;

// Installs the interface of ValueBoxWidget (once per program).
void RegisterValueBoxAccessibility();

class BoxLabelling {
 public:
  BoxLabelling(const Scheme& scheme, BoxPools& pools) : scheme_(scheme), pools_(pools) {}

  // Every box again (a load, a label edited or moved).
  void Refresh();
  // A box of the model changed: work again only when its place or visibility did.
  void InputChanged(int n) { BoxChanged(BoxKind::Input, n); }
  void AnswerChanged(int n) { BoxChanged(BoxKind::Answer, n); }
  // Answer n's formula changed: its description follows.
  void FormulaChanged(int n);

 private:
  // What the box was when its label was last worked out, and what it was given.
  struct Seen {
    bool known = false;
    bool shown = false;
    editing::TwipRect place;
    int label = -1;
    std::string description;
  };
  Seen& SeenOf(BoxKind kind, int n);
  void BoxChanged(BoxKind kind, int n);
  void Show(BoxKind kind, int n);

  const Scheme& scheme_;
  BoxPools& pools_;
  std::array<Seen, Scheme::kInputs> inputs_{};
  std::array<Seen, Scheme::kAnswers> answers_{};
};

}  // namespace tabulix::canvas
