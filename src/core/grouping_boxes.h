// Grouping boxes: up to seven light-yellow rounded rectangles laid beneath the boxes of the
// canvas, made over the selection band and taken away again newest first. They form a stack
// counted by `nextGroupBox`, the number of the next box to place (1 = none stands, 8 = all
// seven stand):
//
//   nextGroupBox   standing    place a box   take one away
//   1              none        yes           no
//   2..7           1..k-1      yes           yes
//   8              all seven   no            yes
//
// Placing tints the labels whose corner lies in the band (light yellow, navy text); taking a box
// away gives the labels whose corner lies in it at that moment plain white with black text.
#pragma once

#include "core/scheme.h"
#include "core/selection.h"

namespace tabulix {

inline bool CanPlaceGroupBox(const Scheme& scheme) {
  return scheme.nextGroupBox >= 1 && scheme.nextGroupBox <= Scheme::kGroupBoxes;
}
inline bool CanUndoGroupBox(const Scheme& scheme) {
  return scheme.nextGroupBox >= 2 && scheme.nextGroupBox <= Scheme::kGroupBoxes + 1;
}

// Places box nextGroupBox exactly over the band and shows it, tints the labels in the band and
// counts on. False (and nothing changes) when all seven stand.
bool PlaceGroupBox(Scheme& scheme, const SelectionRect& band);

// Takes the newest box away: every label whose top-left corner lies in it, shown or not, gets
// white ground and black text (its border and font stay), the box is hidden (its place is kept
// until it is used again) and the counter goes back by one. False when no box stands.
bool UndoGroupBox(Scheme& scheme);

}  // namespace tabulix
