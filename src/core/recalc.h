// Recalculation of answers: Solve after every input change, one answer on demand, and the
// decimal rewrites of the answer menu.
#pragma once

#include <memory>

namespace tabulix {

class Scheme;
class EvalFunc;
class ResolutionMemory;

// What recalculation keeps from one Solve to the next: each answer's trace of its last
// evaluation and the plans of the formulas resolved lately. A keystroke changes one value, so
// the next Solve finds most of it still true and does less work; the results are the same with
// a fresh workspace. Whoever recalculates a scheme over and over (the canvas, the command-line
// tool, a load) owns one and hands it to every Solve; nothing of it is kept anywhere else.
// One workspace serves one thread at a time; it may go from scheme to scheme.
class RecalcWorkspace {
 public:
  RecalcWorkspace();
  ~RecalcWorkspace();
  RecalcWorkspace(RecalcWorkspace&&) noexcept;
  RecalcWorkspace& operator=(RecalcWorkspace&&) noexcept;
  RecalcWorkspace(const RecalcWorkspace&) = delete;
  RecalcWorkspace& operator=(const RecalcWorkspace&) = delete;

  struct Memory;
  Memory& Kept() { return *memory_; }
  ResolutionMemory& Resolution();

 private:
  std::unique_ptr<Memory> memory_;
};

// Two passes over answers 1..12: every answer whose formula is longer than 2 characters shows
// Evaluate(Mind(formula)). An aborted evaluation ends both passes at once; answers already done
// keep their new texts. Returns false when it was aborted.
// scheme.resolvedText holds the resolved text of the last formula evaluated.
bool Solve(Scheme& scheme, EvalFunc& eval, RecalcWorkspace& workspace);
// The same, telling whether the recalculation settled, so that the same recalculation again
// would change nothing: either every formula evaluated without a failure and resolved in pass 2
// to its text of pass 1, or (with no observer to report failures to) the answers and
// EvalMessage came out as they went in. Solving a settled scheme again with no formula and no
// value that a formula reads changed in between (the same angle units) changes no answer,
// neither the equation box nor the working text, nor EvalMessage, and reports nothing to the
// observer; a caller may skip it.
bool Solve(Scheme& scheme, EvalFunc& eval, RecalcWorkspace& workspace, bool& settled);

// One answer alone resolves its formula once and keeps nothing.
// From the answer menu: nothing when the formula is shorter than 3 characters.
// Throws EvaluationAborted like Evaluate.
void RecalcAnswer(Scheme& scheme, EvalFunc& eval, int n);
// The F1 key: no length test.
void EvaluateAnswer(Scheme& scheme, EvalFunc& eval, int n);

// "2 Decimal Places" / "4 Decimal Places" on answer n.
void RoundAnswer(Scheme& scheme, int n, int decimals);

}  // namespace tabulix
