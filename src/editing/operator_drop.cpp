#include "editing/operator_drop.h"

#include <cmath>

#include "core/numeric_text.h"
#include "core/resolution.h"

namespace tabulix::builders {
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

DropOutcome DropOnTile(Scheme& scheme, DropSource source, DropTile tile, const std::string& tracker) {
  DropOutcome outcome{false, tracker};
  if (!(source.answer ? Scheme::ValidAnswer(source.n) : Scheme::ValidInput(source.n))) return outcome;
  if (tile == DropTile::Discard) {
    Discard(scheme, source);
    return outcome;
  }

  const std::string dropped = SourceText(scheme, source);
  const double d = ValueOf(dropped);
  const int k = SelectedAnswer(scheme);
  const std::string name = TrackerName(source);

  if (tile == DropTile::SquareRoot) {
    // The root belongs to the active answer: with none, only the tracker changes.
    if (k != 0) {
      std::string text = "0";
      if (dropped != "0") {
        const double root = std::sqrt(d);
        if (!std::isfinite(root)) return {true, tracker};
        text = NumberText(root);
      }
      scheme.SetAnswerText(k, text);
      MarkUsed(scheme, source);
    }
    outcome.tracker = name + " ^.5 ";
    return outcome;
  }

  const char* join = nullptr;
  if (k != 0) {
    const double a = ValueOf(scheme.AnswerText(k));
    std::string text;
    if (a == 0) {
      text = dropped;  // the copy rule: nothing to combine with yet
    } else {
      double r = 0;
      switch (tile) {
        case DropTile::Add: r = a + d; break;
        case DropTile::Subtract: r = a - d; break;
        case DropTile::Multiply: r = a * d; break;
        case DropTile::Divide: r = a / d; break;
        case DropTile::Exponent: r = std::pow(a, d); break;
        default: break;
      }
      if (!std::isfinite(r)) return {true, tracker};
      text = NumberText(r);
    }
    scheme.SetAnswerText(k, text);
    MarkUsed(scheme, source);
  }
  switch (tile) {
    case DropTile::Add: join = " + "; break;
    case DropTile::Subtract: join = " - "; break;
    case DropTile::Multiply: join = " * "; break;
    case DropTile::Divide: join = " / "; break;
    default: join = " ^"; break;
  }
  outcome.tracker = tracker.empty() ? name : tracker + join + name;
  return outcome;
}

}  // namespace tabulix::builders
