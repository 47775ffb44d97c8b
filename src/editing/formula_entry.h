// Typed formula entry over the model: the Formula Data dialog, the side panel's formula box
// equat1 and its commands, and the formula analysis behind "Analyze".
//
// Every path stores the text unchanged as the answer's formula Vn before it is evaluated, so a
// formula that fails keeps its text and the answer shows the evaluator's error text. The widgets
// (FormulaDataDialog, the side panel, AnalysisDialog) only route keys and clicks here.
#pragma once

#include <string>
#include <string_view>

#include "core/ui_text.h"

namespace tabulix {
class Scheme;
class EvalFunc;
}  // namespace tabulix

namespace tabulix::editing {

// Keys of the Formula Data field dropped without a message: , ! @ # $ % & = and the backslash.
bool DroppedInFormulaData(char32_t c);

// What equat1 does with a typed character: drop it (with a message, or silently) or let it through.
struct KeyRefusal {
  bool dropped = false;
  const UiText* message = nullptr;  // none: no message
};
KeyRefusal RefusePanelKey(char32_t c);

// Answer n's formula becomes `text` and its display text Evaluate(Mind(text)); the main
// window's equation box text (scheme.resolvedText) follows. Throws EvaluationAborted like Evaluate.
void EnterFormula(Scheme& scheme, EvalFunc& eval, int n, std::string_view text);
// "Click to Assign": the formula only, not evaluated.
void AssignFormula(Scheme& scheme, int n, std::string_view text);
// Side panel "Clear": the formula emptied, the answer shows "0".
void ClearFormula(Scheme& scheme, int n);
// Formula Data "Clear": the formula and the display text emptied.
void ClearFormulaData(Scheme& scheme, int n);
// Formula Data "Reveal": the answer shows its formula.
void RevealFormula(Scheme& scheme, int n);

// What the analysis dialog shows for one answer.
struct Analysis {
  std::string title;       // "Analyze Answer n Equation"
  std::string simplified;  // the last bracket reduction, operators spaced; else the resolved formula
  std::string verdict;     // "No errors found", "Consider using brackets ()", "Missing (" or "Missing )"
  bool advice = false;     // "Place brackets around operations to be performed first." shown
  std::string formula;     // V(n)
  bool aborted = false;    // the evaluation gave up (too large for one bracket level)
};

// Every "*", "+", "/" and "-" with one blank on each side.
std::string SpaceOperators(std::string_view text);
// How many of "+", "*", "-", "/", "^" occur at least once.
int OperatorKinds(std::string_view formula);
// Resolves and evaluates V(n) with an empty FormulaStore::workingText and reads what the evaluation left.
// The evaluation may report a bracket error through the evaluator's observer, as any does.
Analysis AnalyzeFormula(Scheme& scheme, EvalFunc& eval, int n);

}  // namespace tabulix::editing
