#include "core/box_placement.h"

#include "core/texts.h"

namespace tabulix {

PlaceOutcome PlaceNextBox(Scheme& scheme, BoxKind kind, double left, double top) {
  auto place = [left, top](auto& box) {
    box.left = left;
    box.top = top;
    box.inUse = true;
  };
  // Reads the counter, advances it, and tells whether box n of a pool of `size` can be taken.
  auto next = [](int& counter, int size, const UiText& limit, PlaceOutcome& outcome) {
    const int n = counter;
    counter = n + 1;
    if (n > size) outcome.limitMessage = Tr(limit);
    if (n < 1 || n > size) return false;
    outcome.n = n;
    return true;
  };
  PlaceOutcome outcome;
  switch (kind) {
    case BoxKind::Input:
      if (next(scheme.nextInput, Scheme::kInputs, texts::kNoMoreInputs, outcome)) scheme.EditInput(outcome.n, place);
      break;
    case BoxKind::Label:
      if (next(scheme.nextLabel, Scheme::kLabels, texts::kNoMoreLabels, outcome)) scheme.EditLabel(outcome.n, place);
      break;
    case BoxKind::Answer:
      if (next(scheme.nextAnswer, Scheme::kAnswers, texts::kNoMoreAnswers, outcome)) {
        scheme.EditAnswer(outcome.n, place);
        // The option button shows with its answer and is switched on.
        scheme.SelectAnswer(outcome.n);
      }
      break;
  }
  return outcome;
}

}  // namespace tabulix
