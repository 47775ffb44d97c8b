// Taking the next box of a pool into use, on the model: the counter of the pool (NextInput,
// NextLabel, NextAnswer) names the box, which is shown with its top-left corner at the given
// place; a new answer also becomes the active answer (SelectAnswer). The counter advances in
// every case, also past the pool's size: then no box is taken, nothing else changes, and the
// outcome carries the pool's limit text for the warning ("There are no more input boxes.").
#pragma once

#include <string>
#include <string_view>

#include "core/box_kind.h"
#include "core/scheme.h"

namespace tabulix {

struct PlaceOutcome {
  int n = 0;                      // the box taken into use; 0 when none
  std::string limitMessage;       // the warning when the pool is used up; else empty
};

PlaceOutcome PlaceNextBox(Scheme& scheme, BoxKind kind, double left, double top);

}  // namespace tabulix
