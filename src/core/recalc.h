// Recalculation of answers: Solve after every input change, one answer on demand, and the
// decimal rewrites of the answer menu.
#pragma once

namespace tabulix {

class Scheme;
class EvalFunc;

// Two passes over answers 1..12: every answer whose formula is longer than 2 characters shows
// Evaluate(Mind(formula)). An aborted evaluation ends both passes at once; answers already done
// keep their new texts. Returns false when it was aborted.
// scheme.resolvedText holds the resolved text of the last formula evaluated.
bool Solve(Scheme& scheme, EvalFunc& eval);

// From the answer menu: nothing when the formula is shorter than 3 characters.
// Throws EvaluationAborted like Evaluate.
void RecalcAnswer(Scheme& scheme, EvalFunc& eval, int n);
// The F1 key: no length test.
void EvaluateAnswer(Scheme& scheme, EvalFunc& eval, int n);

// "2 Decimal Places" / "4 Decimal Places" on answer n.
void RoundAnswer(Scheme& scheme, int n, int decimals);

}  // namespace tabulix
