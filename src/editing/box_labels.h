// Which label a box belongs to, as a reader of the form sees it, and what a screen reader is
// told about the box beyond its name ("Input 1"): the label's text and, for an answer, its
// formula.
//
// A box's label is the nearest shown label on the box's row to its left; failing that, the
// nearest shown label directly above it. "Shown" means in use with some text that is not
// blank. On the row means the label and the box overlap in height; to the left means the
// label's middle lies left of the box, and a label with another input or answer box between it
// and the box belongs to that box, not to this one. Directly above means the label overlaps
// the box in width and its middle lies above the box's top; a box in between does not count
// there, so a heading above a column of boxes names each of them.
#pragma once

#include <string>

#include "core/box_kind.h"
#include "core/scheme.h"

namespace tabulix::editing {

// Input or answer box n shows on the canvas (an input in use; an answer in use and not thrown
// away).
bool ValueBoxShown(const Scheme& scheme, BoxKind kind, int n);

// The number of the label that belongs to the input or answer box n, or 0 when none does (and
// for a box that is not shown).
int LabelOfBox(const Scheme& scheme, BoxKind kind, int n);

// The label's text on one line: line breaks and runs of blanks become one blank, and the ends
// are trimmed.
std::string OneLine(const std::string& text);

// The accessible description of input or answer box n whose label is `label` (0: none): the
// label's text on one line; for an answer also "Formula: " and its formula as the side panel
// shows it. Empty when there is neither.
std::string BoxDescription(const Scheme& scheme, BoxKind kind, int n, int label);

}  // namespace tabulix::editing
