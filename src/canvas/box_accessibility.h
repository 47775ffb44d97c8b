// What assistive technology learns about the boxes of the canvas beyond what the toolkit's text
// boxes tell it.
//
// ValueBoxWidget gets an accessibility interface of its own: an editable text like any one-line
// text box (its text, caret, selection and edits, the toolkit's text events unchanged), plus a
// labelled-by relation to the label that belongs to it. Edits a screen reader makes go through
// the box as typing does, so the scheme hears of them and recalculates.
//
// LabelBoxWidget gets one too: a static text whose name is the label's text on one line (the
// widget's own accessible name, "Label 1", only while the label is blank), with the label-for
// relation to every input and answer box it belongs to, the inverse of the boxes' labelled-by
// relation. Its text, caret, selection and edits stay readable as in any text box, and edits go
// through the label as typing does.
//
// BoxLabelling keeps every box's description and both relations in step with the scheme: the
// label that belongs to the box (editing::LabelOfBox) and, for an answer, its formula. It works
// again whenever a label, a box's place or visibility, or a formula changes; a new value typed
// into a box changes nothing here. A label whose text changes tells the screen reader its new
// name.
#pragma once

#include <array>
#include <string>

#include "canvas/box_widgets.h"
#include "core/scheme.h"
#include "editing/canvas_geometry.h"

namespace tabulix::canvas {

class BoxPools;

// Installs the interfaces of ValueBoxWidget and LabelBoxWidget (once per program).
void RegisterBoxAccessibility();

class BoxLabelling {
 public:
  BoxLabelling(const Scheme& scheme, BoxPools& pools) : scheme_(scheme), pools_(pools) {}

  // Every box and label again (a load, a label edited or moved).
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
  // Gives box n its label and description; true when its label changed.
  bool Show(BoxKind kind, int n);
  // Gives every label the boxes it belongs to (the inverse of the boxes' labels) and tells the
  // screen reader of each label whose name changed.
  void ShowLabels();

  const Scheme& scheme_;
  BoxPools& pools_;
  std::array<Seen, Scheme::kInputs> inputs_{};
  std::array<Seen, Scheme::kAnswers> answers_{};
  // Each label's text on one line, as its name was last announced.
  std::array<std::string, Scheme::kLabels> labelNames_{};
};

}  // namespace tabulix::canvas
