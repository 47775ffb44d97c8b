#include "recalc.h"

#include <array>
#include <memory>
#include <string>

#include "evaluator.h"
#include "numeric_text.h"
#include "resolution.h"
#include "scheme.h"

namespace tabulix {
namespace {

// Evaluations write their working text into this scheme's FormulaStore::workingText while it runs.
class AnalysisScope {
 public:
  AnalysisScope(EvalFunc& eval, Scheme& scheme) : eval_(eval), saved_(eval.AnalysisSink()) {
    eval_.SetAnalysisSink(&scheme.Formulas().workingText);
  }
  ~AnalysisScope() { eval_.SetAnalysisSink(saved_); }
  AnalysisScope(const AnalysisScope&) = delete;
  AnalysisScope& operator=(const AnalysisScope&) = delete;

 private:
  EvalFunc& eval_;
  std::string* saved_;
};

void EvaluateFormula(Scheme& scheme, EvalFunc& eval, int n, std::string& result, ResolutionMemory& plans,
                     const EvalFunc::Trace* earlier) {
  MindInto(scheme, scheme.Formula(n), scheme.resolvedText, plans);
  eval.EvaluateInto(scheme.resolvedText, result, earlier);
  scheme.SetAnswerText(n, result);
}

// What pass 1 gave for one answer. Evaluation is a function of the resolved text (and the
// angle unit, which cannot change during a recalculation), so when pass 2 resolves an answer's
// formula to the same text, and pass 1's evaluation had no side effect besides the working
// text, pass 2 takes the same result instead of evaluating the same text again. When the text
// did change, pass 2's evaluation takes the results of the bracket levels that did not.
// The trace outlives the recalculation: a keystroke changes one value, so the next
// recalculation's pass 1 finds most levels of each formula as they were (while the angle
// units stay the same).
struct PassOneResult {
  std::string resolved;
  std::string result;
  std::string workingText;  // the working text, when the text procedure reduced a level
  EvalFunc::Trace trace;    // of the answer's last evaluation on values that reduced a level
  bool reusable = false;
  bool reduced = false;
};

// Each evaluation overwrites the working text of the one before, so only the last evaluation
// that reduced a level leaves its working text. One evaluated on values leaves it in its trace,
// and the text is written once, at the end.
class AnalysisKeeper {
 public:
  AnalysisKeeper(EvalFunc& eval, std::string& workingText)
      : eval_(eval), workingText_(workingText), deferred_(eval.AnalysisDeferred()) {
    eval_.DeferAnalysis(true);
  }
  ~AnalysisKeeper() {
    eval_.DeferAnalysis(deferred_);
    if (pending_) pending_->WriteAnalysis(workingText_);
  }
  AnalysisKeeper(const AnalysisKeeper&) = delete;
  AnalysisKeeper& operator=(const AnalysisKeeper&) = delete;

  // After an evaluation: when it reduced a level, on values its trace goes to `keep`; by text,
  // it wrote the working text itself (and `copy` gets it when given). One that reduced nothing
  // left no working text and has no levels to hand on.
  void Evaluated(EvalFunc::Trace& keep, std::string* copy) {
    if (!eval_.LastEvaluationReduced()) return;
    eval_.TakeTrace(keep);
    if (keep.valid) {
      pending_ = &keep;
    } else {
      pending_ = nullptr;
      if (copy) *copy = workingText_;
    }
  }
  // An answer took pass 1's result: its working text with it.
  void Reused(const PassOneResult& memo) {
    if (!memo.reduced) return;
    if (memo.trace.valid) {
      pending_ = &memo.trace;
    } else {
      pending_ = nullptr;
      workingText_ = memo.workingText;
    }
  }
  // An aborted evaluation that reduced a level wrote its working text last.
  void Aborted() {
    if (eval_.LastEvaluationReduced()) pending_ = nullptr;
  }

 private:
  EvalFunc& eval_;
  std::string& workingText_;
  bool deferred_;
  const EvalFunc::Trace* pending_ = nullptr;
};

// Answers and EvalMessage as a recalculation found them.
struct SolveInput {
  std::array<std::string, Scheme::kAnswers> answers;
  std::string message;
  void Take(const Scheme& scheme, const EvalFunc& eval) {
    for (int n = 1; n <= Scheme::kAnswers; ++n) answers[static_cast<size_t>(n - 1)] = scheme.AnswerText(n);
    message = eval.EvalMessage();
  }
  bool Same(const Scheme& scheme, const EvalFunc& eval) const {
    for (int n = 1; n <= Scheme::kAnswers; ++n) {
      if (answers[static_cast<size_t>(n - 1)] != scheme.AnswerText(n)) return false;
    }
    return message == eval.EvalMessage();
  }
};

}  // namespace

struct RecalcWorkspace::Memory {
  SolveInput input;
  std::string result;
  std::array<PassOneResult, Scheme::kAnswers> passOne;
  AngleUnits tracedUnits;
  ResolutionMemory plans;
};

RecalcWorkspace::RecalcWorkspace() : memory_(std::make_unique<Memory>()) {}
RecalcWorkspace::~RecalcWorkspace() = default;
RecalcWorkspace::RecalcWorkspace(RecalcWorkspace&&) noexcept = default;
RecalcWorkspace& RecalcWorkspace::operator=(RecalcWorkspace&&) noexcept = default;
ResolutionMemory& RecalcWorkspace::Resolution() { return memory_->plans; }

namespace {

bool SolveOnce(Scheme& scheme, EvalFunc& eval, RecalcWorkspace& workspace, bool* settled) {
  RecalcWorkspace::Memory& memory = workspace.Kept();
  ResolutionMemory& plans = memory.plans;
  SolveInput& input = memory.input;
  if (settled) {
    *settled = false;
    if (!eval.Observer()) input.Take(scheme, eval);
  }
  bool same = true;  // every evaluation succeeded and pass 2 took pass 1's results
  AnalysisScope scope(eval, scheme);
  std::string& result = memory.result;
  std::array<PassOneResult, Scheme::kAnswers>& passOne = memory.passOne;
  AngleUnits& tracedUnits = memory.tracedUnits;
  const AngleUnits units = eval.Angles();
  if (units.degrees != tracedUnits.degrees || units.gradians != tracedUnits.gradians ||
      units.radians != tracedUnits.radians) {
    for (PassOneResult& memo : passOne) memo.trace.valid = false;
    tracedUnits = units;
  }
  AnalysisKeeper analysis(eval, scheme.Formulas().workingText);
  try {
    for (int n = 1; n <= Scheme::kAnswers; ++n) {
      PassOneResult& memo = passOne[static_cast<size_t>(n - 1)];
      memo.reusable = false;
      if (scheme.Formula(n).size() <= 2) continue;
      EvaluateFormula(scheme, eval, n, result, plans, &memo.trace);
      memo.resolved = scheme.resolvedText;
      memo.result = result;
      memo.reduced = eval.LastEvaluationReduced();
      memo.reusable = !eval.EvalError();
      same = same && memo.reusable;
      analysis.Evaluated(memo.trace, &memo.workingText);
    }
    for (int n = 1; n <= Scheme::kAnswers; ++n) {
      if (scheme.Formula(n).size() <= 2) continue;
      PassOneResult& memo = passOne[static_cast<size_t>(n - 1)];
      MindInto(scheme, scheme.Formula(n), scheme.resolvedText, plans);
      if (memo.reusable && memo.resolved == scheme.resolvedText) {
        analysis.Reused(memo);
        scheme.SetAnswerText(n, memo.result);
        continue;
      }
      same = false;
      eval.EvaluateInto(scheme.resolvedText, result, &memo.trace);
      scheme.SetAnswerText(n, result);
      analysis.Evaluated(memo.trace, nullptr);
    }
  } catch (const EvaluationAborted&) {
    analysis.Aborted();
    return false;
  }
  if (settled) *settled = same || (!eval.Observer() && input.Same(scheme, eval));
  return true;
}

}  // namespace

bool Solve(Scheme& scheme, EvalFunc& eval, RecalcWorkspace& workspace) {
  return SolveOnce(scheme, eval, workspace, nullptr);
}

bool Solve(Scheme& scheme, EvalFunc& eval, RecalcWorkspace& workspace, bool& settled) {
  return SolveOnce(scheme, eval, workspace, &settled);
}

void RecalcAnswer(Scheme& scheme, EvalFunc& eval, int n) {
  if (!Scheme::ValidAnswer(n) || scheme.Formula(n).size() < 3) return;
  EvaluateAnswer(scheme, eval, n);
}

void EvaluateAnswer(Scheme& scheme, EvalFunc& eval, int n) {
  if (!Scheme::ValidAnswer(n)) return;
  AnalysisScope scope(eval, scheme);
  scheme.resolvedText = Mind(scheme, scheme.Formula(n));
  std::string result;
  eval.EvaluateInto(scheme.resolvedText, result);
  scheme.SetAnswerText(n, result);
}

void RoundAnswer(Scheme& scheme, int n, int decimals) {
  if (!Scheme::ValidAnswer(n)) return;
  scheme.SetAnswerText(n, RoundedDisplayText(scheme.AnswerText(n), decimals));
}

}  // namespace tabulix
