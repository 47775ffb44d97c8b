#include "recalc.h"

#include <array>
#include <string>

#include "evaluator.h"
#include "numeric_text.h"
#include "resolution.h"
#include "scheme.h"

namespace tabulix {
namespace {

// Evaluations write their working text into this scheme's Vortex.anal while it runs.
class AnalysisScope {
 public:
  AnalysisScope(EvalFunc& eval, Scheme& scheme) : eval_(eval), saved_(eval.AnalysisSink()) {
    eval_.SetAnalysisSink(&scheme.Formulas().anal);
  }
  ~AnalysisScope() { eval_.SetAnalysisSink(saved_); }
  AnalysisScope(const AnalysisScope&) = delete;
  AnalysisScope& operator=(const AnalysisScope&) = delete;

 private:
  EvalFunc& eval_;
  std::string* saved_;
};

void EvaluateFormula(Scheme& scheme, EvalFunc& eval, int n, std::string& result) {
  MindInto(scheme, scheme.Formula(n), scheme.resolvedText);
  eval.EvaluateInto(scheme.resolvedText, result);
  scheme.SetAnswerText(n, result);
}

}  // namespace

// What pass 1 gave for one answer. Evaluation is a function of the resolved text (and the
// angle unit, which cannot change during a recalculation), so when pass 2 resolves an answer's
// formula to the same text, and pass 1's evaluation had no side effect besides the working
// text, pass 2 takes the same result instead of evaluating the same text again.
struct PassOneResult {
  std::string resolved;
  std::string result;
  std::string anal;
  bool reusable = false;
  bool reduced = false;
};

bool Solve(Scheme& scheme, EvalFunc& eval) {
  AnalysisScope scope(eval, scheme);
  thread_local std::string result;
  thread_local std::array<PassOneResult, Scheme::kAnswers> passOne;
  std::string& anal = scheme.Formulas().anal;
  try {
    for (int n = 1; n <= Scheme::kAnswers; ++n) {
      PassOneResult& memo = passOne[static_cast<size_t>(n - 1)];
      memo.reusable = false;
      if (scheme.Formula(n).size() <= 2) continue;
      EvaluateFormula(scheme, eval, n, result);
      memo.resolved = scheme.resolvedText;
      memo.result = result;
      memo.reduced = eval.LastEvaluationReduced();
      if (memo.reduced) memo.anal = anal;
      memo.reusable = !eval.EvalError();
    }
    for (int n = 1; n <= Scheme::kAnswers; ++n) {
      if (scheme.Formula(n).size() <= 2) continue;
      const PassOneResult& memo = passOne[static_cast<size_t>(n - 1)];
      MindInto(scheme, scheme.Formula(n), scheme.resolvedText);
      if (memo.reusable && memo.resolved == scheme.resolvedText) {
        if (memo.reduced) anal = memo.anal;
        scheme.SetAnswerText(n, memo.result);
        continue;
      }
      eval.EvaluateInto(scheme.resolvedText, result);
      scheme.SetAnswerText(n, result);
    }
  } catch (const EvaluationAborted&) {
    return false;
  }
  return true;
}

void RecalcAnswer(Scheme& scheme, EvalFunc& eval, int n) {
  if (!Scheme::ValidAnswer(n) || scheme.Formula(n).size() < 3) return;
  EvaluateAnswer(scheme, eval, n);
}

void EvaluateAnswer(Scheme& scheme, EvalFunc& eval, int n) {
  if (!Scheme::ValidAnswer(n)) return;
  AnalysisScope scope(eval, scheme);
  std::string result;
  EvaluateFormula(scheme, eval, n, result);
}

void RoundAnswer(Scheme& scheme, int n, int decimals) {
  if (!Scheme::ValidAnswer(n)) return;
  scheme.SetAnswerText(n, RoundedDisplayText(scheme.AnswerText(n), decimals));
}

}  // namespace tabulix
