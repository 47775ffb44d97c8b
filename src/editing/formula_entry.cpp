/*
 * Keeps the typed-formula commands on the model: key filters for the two entry fields, and store,
 * clear and reveal commands for answer n, each doing nothing for an invalid n. It also holds the
 * formula analysis. AnalyzeFormula borrows the evaluator's analysis sink, points it at
 * FormulaStore::workingText for one evaluation, then hands back the previous sink.
 */
#include "editing/formula_entry.h"

#include "editing/texts.h"
#include "core/evaluator.h"
#include "core/recalc.h"
#include "core/resolution.h"
#include "core/scheme.h"
#include "core/texts.h"

namespace tabulix::editing {

bool DroppedInFormulaData(char32_t c) {
  switch (c) {
    case U',': case U'!': case U'@': case U'#': case U'$': case U'%': case U'&': case U'=': case U'\\':
      return true;
    default:
      return false;
  }
}

// Comma, dollar, percent, equals and backslash are dropped with a message, and ! @ # & are dropped
// silently. Any other character passes with no message.
KeyRefusal RefusePanelKey(char32_t c) {
  switch (c) {
    case U',': return {true, &tabulix::texts::kNoComma};
    case U'$': return {true, &texts::kNoDollar};
    case U'%': return {true, &texts::kNoPercent};
    case U'=': return {true, &texts::kNoEquals};
    case U'\\': return {true, &texts::kMeantSlash};
    case U'!': case U'@': case U'#': case U'&': return {true, {}};
    default: return {};
  }
}

void EnterFormula(Scheme& scheme, EvalFunc& eval, int n, std::string_view text) {
  if (!Scheme::ValidAnswer(n)) return;
  scheme.SetFormula(n, text);
  EvaluateAnswer(scheme, eval, n);
}

void AssignFormula(Scheme& scheme, int n, std::string_view text) {
  if (Scheme::ValidAnswer(n)) scheme.SetFormula(n, text);
}

void ClearFormula(Scheme& scheme, int n) {
  if (!Scheme::ValidAnswer(n)) return;
  scheme.SetFormula(n, "");
  // Unlike ClearFormulaData, the answer is left reading "0" rather than empty.
  scheme.SetAnswerText(n, "0");
}

void ClearFormulaData(Scheme& scheme, int n) {
  if (!Scheme::ValidAnswer(n)) return;
  scheme.SetFormula(n, "");
  scheme.SetAnswerText(n, "");
}

void RevealFormula(Scheme& scheme, int n) {
  if (Scheme::ValidAnswer(n)) scheme.SetAnswerText(n, scheme.Formula(n));
}

std::string SpaceOperators(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    if (c == '*' || c == '+' || c == '/' || c == '-') {
      out += ' ';
      out += c;
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// Counts kinds, not occurrences: "I1+I2+I3" gives 1, "I1+I2*I3" gives 2, and a leading minus
// counts as "-".
int OperatorKinds(std::string_view formula) {
  int kinds = 0;
  for (char op : std::string_view("+*-/^")) {
    if (formula.find(op) != std::string_view::npos) ++kinds;
  }
  return kinds;
}

Analysis AnalyzeFormula(Scheme& scheme, EvalFunc& eval, int n) {
  Analysis result;
  result.title = texts::AnalysisTitle(n);
  const std::string formula = scheme.Formula(n);
  result.formula = formula;

  const std::string resolved = Mind(scheme, formula);
  std::string& workingText = scheme.Formulas().workingText;
  // Cleared first, so that afterwards workingText holds only what this evaluation wrote, and an
  // empty text means no reduction was recorded.
  workingText.clear();
  std::string* const saved = eval.AnalysisSink();
  eval.SetAnalysisSink(&workingText);
  bool bracketFailed = false;
  const UiText* hint = nullptr;
  try {
    eval.Evaluate(resolved);
    // Only the missing-open and missing-close messages give a hint; any other error leaves
    // bracketFailed false.
    if (eval.EvalError()) {
      if (eval.EvalMessage() == tabulix::texts::kMissingOpen) hint = &tabulix::texts::kHintMissingOpen;
      if (eval.EvalMessage() == tabulix::texts::kMissingClose) hint = &tabulix::texts::kHintMissingClose;
      bracketFailed = hint != nullptr;
    }
  } catch (const EvaluationAborted&) {
    // Too large for one bracket level: nothing was reduced; the analysis shows the formula.
    result.aborted = true;
  }
  eval.SetAnalysisSink(saved);

  result.simplified = workingText.empty() ? resolved : SpaceOperators(workingText);
  // The bracket advice is checked first: "I1+I2*I3" has two operator kinds and no "(", so it gets
  // kConsiderBrackets even when the evaluation reported a bracket error.
  if (OperatorKinds(formula) > 1 && formula.find('(') == std::string::npos) {
    result.verdict = Tr(texts::kConsiderBrackets);
    result.advice = true;
  } else if (bracketFailed) {
    result.verdict = Tr(*hint);
    result.advice = true;
  } else {
    result.verdict = Tr(texts::kNoErrors);
  }
  return result;
}

}  // namespace tabulix::editing
