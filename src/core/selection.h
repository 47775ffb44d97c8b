// The rectangle of the canvas's selection band, as the Operate commands read it.
//
// The band runs from the point where the button went down on the background (left, top) to the
// last pointer position (right, bottom). A box belongs to it when its top-left corner lies inside,
// the press side inclusive and the far side exclusive. Only the corner counts, and visibility is
// not tested: a hidden box keeps its place and is selected when that place lies inside.
#pragma once

namespace tabulix {

struct SelectionRect {
  double left = 0, top = 0, right = 0, bottom = 0;

  constexpr bool Contains(double boxLeft, double boxTop) const {
    return boxLeft >= left && boxTop >= top && boxTop < bottom && boxLeft < right;
  }
};

}  // namespace tabulix
