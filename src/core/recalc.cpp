#include "recalc.h"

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

bool Solve(Scheme& scheme, EvalFunc& eval) {
  AnalysisScope scope(eval, scheme);
  thread_local std::string result;
  try {
    for (int pass = 0; pass < 2; ++pass) {
      for (int n = 1; n <= Scheme::kAnswers; ++n) {
        if (scheme.Formula(n).size() > 2) EvaluateFormula(scheme, eval, n, result);
      }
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
