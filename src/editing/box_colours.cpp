/*
 * Sets the background colours of the scheme's input and answer boxes for three canvas events: the
 * pointer over the background, a click on it, and the boxes a hovered formula names. Every path
 * goes through ColourInput and ColourAnswer, which edit a box only when its colour differs.
 */
#include "box_colours.h"

#include "editing/colour_table.h"
#include "editing/reference_marks.h"

namespace tabulix::editing {
namespace {

// Only boxes whose colour really changes are edited: pointer moves come many times a second.
void ColourInput(Scheme& scheme, int n, Rgb colour) {
  if (scheme.Input(n).back == colour) return;
  scheme.EditInput(n, [colour](InputBox& box) { box.back = colour; });
}

void ColourAnswer(Scheme& scheme, int n, Rgb colour) {
  if (scheme.Answer(n).back == colour) return;
  scheme.EditAnswer(n, [colour](AnswerBox& box) { box.back = colour; });
}

// All inputs get one colour and all answers another; boxes that already have it are left
// untouched.
void ColourAll(Scheme& scheme, Rgb inputs, Rgb answers) {
  for (int n = 1; n <= Scheme::kInputs; ++n) ColourInput(scheme, n, inputs);
  for (int n = 1; n <= Scheme::kAnswers; ++n) ColourAnswer(scheme, n, answers);
}

}  // namespace

void ColourForPointerOverBackground(Scheme& scheme) {
  ColourAll(scheme, colours::kInputPointerOver, colours::kAnswerIdle);
}

void ColourForBackgroundClick(Scheme& scheme) { ColourAll(scheme, colours::kInputIdle, colours::kAnswerIdle); }

void HighlightReferences(Scheme& scheme, std::string_view formula) {
  const ReferenceMarks marks = FindReferences(formula);
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    // The marks are indexed from zero, so box n reads entry n-1. Unmarked boxes keep whatever
    // colour they had.
    if (marks.inputs[static_cast<size_t>(n - 1)]) ColourInput(scheme, n, colours::kHighlight);
  }
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    if (marks.answers[static_cast<size_t>(n - 1)]) ColourAnswer(scheme, n, colours::kHighlight);
  }
}

}  // namespace tabulix::editing
