#include "editing/operator_drop.h"

#include <cmath>

#include "core/numeric_text.h"
#include "core/resolution.h"

namespace tabulix::editing {
namespace {

const std::string& SourceText(const Scheme& scheme, DropSource source) {
  return source.answer ? scheme.AnswerText(source.n) : scheme.InputText(source.n);
}

void MarkUsed(Scheme& scheme, DropSource source) {
  if (source.answer)
    scheme.EditAnswer(source.n, [](AnswerBox& box) { box.back = kUsedMark; });
  else
    scheme.EditInput(source.n, [](InputBox& box) { box.back = kUsedMark; });
}

void Discard(Scheme& scheme, DropSource source) {
  if (source.answer) {
    // The box goes; its option button, and so the choice of the active answer, stays.
    scheme.EditAnswer(source.n, [](AnswerBox& box) {
      box.discarded = true;
      box.text = "0";
    });
  } else {
    // Hidden first, then the new text: the text change recalculates the answers.
    scheme.EditInput(source.n, [](InputBox& box) { box.inUse = false; });
    scheme.SetInputText(source.n, "0");
  }
}

}  // namespace

std::string TrackerName(DropSource source) { return (source.answer ? "A" : "I") + std::to_string(source.n); }

DropOutcome DropOnTile(Scheme& scheme, DropSource source, Tile tile, const std::string& tracker) {
  DropOutcome outcome{false, tracker};
  if (!(source.answer ? Scheme::ValidAnswer(source.n) : Scheme::ValidInput(source.n))) return outcome;
  const OperatorRow& row = OperatorOf(tile);
  switch (row.drop) {
    case DropAction::None: return outcome;
    case DropAction::Discard: Discard(scheme, source); return outcome;
    case DropAction::Combine:
    case DropAction::Replace: break;
  }

  const std::string dropped = SourceText(scheme, source);
  const double d = ValueOf(dropped);
  const int k = SelectedAnswer(scheme);
  const std::string name = TrackerName(source);
  const bool replace = row.drop == DropAction::Replace;

  // With no active answer only the tracker changes.
  if (k != 0) {
    const double a = ValueOf(scheme.AnswerText(k));
    // The dropped text unchanged while there is nothing to compute: a two-operand drop on an
    // answer that reads 0 (the copy rule), or the root of a plain "0".
    std::string text = dropped;
    if (replace ? dropped != "0" : a != 0) {
      const double r = row.arithmetic(a, d);
      if (!std::isfinite(r)) return {true, tracker};
      text = NumberText(r);
    }
    scheme.SetAnswerText(k, text);
    MarkUsed(scheme, source);
  }
  if (replace)
    outcome.tracker = name + std::string(row.join);
  else
    outcome.tracker = tracker.empty() ? name : tracker + std::string(row.join) + name;
  return outcome;
}

}  // namespace tabulix::editing
