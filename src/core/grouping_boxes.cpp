#include "grouping_boxes.h"

namespace tabulix {

bool PlaceGroupBox(Scheme& scheme, const SelectionRect& band) {
  if (!CanPlaceGroupBox(scheme)) return false;
  const int g = scheme.nextGroupBox;
  // The counter moves first, so that a view hearing of the box sees the new state of the stack.
  scheme.nextGroupBox = g + 1;
  scheme.EditGroup(g, [&band](GroupBox& box) {
    box = {band.left, band.top, band.right - band.left, band.bottom - band.top, true};
  });
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    const LabelBox& label = scheme.Label(n);
    if (!band.Contains(label.left, label.top)) continue;
    scheme.EditLabel(n, [](LabelBox& l) {
      l.back = tabulix::colours::kGroupFill;
      l.fore = tabulix::colours::kGroupedLabelText;
    });
  }
  return true;
}

bool UndoGroupBox(Scheme& scheme) {
  if (!CanUndoGroupBox(scheme)) return false;
  const int newest = scheme.nextGroupBox - 1;
  const GroupBox box = scheme.Group(newest);
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    const LabelBox& label = scheme.Label(n);
    if (label.left >= box.left && label.top >= box.top && box.left + box.width > label.left &&
        box.top + box.height > label.top) {
      // The heading's colours; a tint from before the grouping is not remembered.
      scheme.EditLabel(n, [](LabelBox& l) {
        l.back = tabulix::colours::kWhite;
        l.fore = tabulix::colours::kBlack;
        l.graphical = false;
      });
    }
  }
  scheme.nextGroupBox = newest;
  scheme.EditGroup(newest, [](GroupBox& g) { g.shown = false; });
  return true;
}

}  // namespace tabulix
