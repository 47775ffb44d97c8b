// Boxes dropped on the operator tiles, over the model: the active answer's value combined with
// the dropped box's value at once (no formula is written), the dropped box given the used mark,
// and the DragDrop Tracker's text extended. The Discard tile takes the box off the canvas. What
// each tile computes and writes is its row's drop column in core/operators.h:
//
//   tile        answer a, dropped d       tracker
//   Addition    a + d                     " + " name    (the name alone when the tracker is empty)
//   Subtraction a - d                     " - " name
//   Multiply    a * d                     " * " name
//   Divide      a / d                     " / " name
//   Exponent    a ^ d                     " ^" name
//   SquareRoot  sqrt(d)                   name " ^.5 " replaces the whole text
//
// When a reads 0 a two-operand drop copies the dropped text unchanged. A result that is not a
// finite number (division by zero, root of a negative number, overflow) changes nothing and is
// reported as failed. A tile that is no drop target changes nothing.
#pragma once

#include <string>

#include "core/operators.h"
#include "core/scheme.h"

namespace tabulix::editing {

struct DropSource {
  bool answer = false;  // an answer box A<n>, else an input box T<n>
  int n = 0;
};

inline constexpr Rgb kUsedMark{225, 249, 251};

// "I12" for T12, "A3" for A3.
std::string TrackerName(DropSource source);

struct DropOutcome {
  bool failed = false;  // "Memory OverFlow.": nothing was changed
  std::string tracker;  // the tracker's new text
};

DropOutcome DropOnTile(Scheme& scheme, DropSource source, Tile tile, const std::string& tracker);

}  // namespace tabulix::editing
