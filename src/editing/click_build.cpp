/*
 * Implements Click&Build on the scheme: every edit goes to the active answer, the one
 * SelectedAnswer reports, and does nothing when that is 0. Press compares the answer's text before
 * and after its row's build action to report a change. Solve copies the built text into the
 * formula before evaluating it. Leaving build mode, by SetBuildMode(false) or a finished Solve,
 * also clears trigPending.
 */
#include "editing/click_build.h"

#include "core/evaluator.h"
#include "core/recalc.h"
#include "core/resolution.h"
#include "core/scheme.h"

namespace tabulix::editing {

std::string WrapLastOperand(std::string_view text, std::string_view marker) {
  std::string s(text);
  // With no closing bracket, the last three characters are taken as the operand: "I1+I12" with
  // "R)" becomes "I1+(I12R)". A text of two characters or fewer is wrapped whole, so "I1" gives
  // "(I1R)".
  if (s.empty() || s.back() != ')') {
    if (s.size() > 2)
      s.insert(s.size() - 3, "(");
    else
      s.insert(0, "(");
  }
  s += marker;
  // A group closed by ")" got no "(" above: one more goes after the last "(" before the first
  // R (or Q of SQ) of the whole text.
  const std::string closing = ")" + std::string(marker);
  // Only a text that already ended in ")" can end in ")" plus the marker here. A marker starting
  // with R selects 'R'; any other, such as "SQ)", selects 'Q'.
  if (s.size() >= closing.size() && s.compare(s.size() - closing.size(), closing.size(), closing) == 0) {
    s = HutchText(s, marker.front() == 'R' ? 'R' : 'Q');
  }
  return s;
}

int ClickBuild::Active() const { return SelectedAnswer(scheme_); }

void ClickBuild::Append(std::string_view text) {
  const int k = Active();
  if (k == 0) return;
  scheme_.SetAnswerText(k, scheme_.AnswerText(k) + std::string(text));
}

void ClickBuild::SetBuildMode(bool on) {
  scheme_.trigPending = false;
  scheme_.SetBuildMode(on);
  if (on && Active() != 0) scheme_.SetAnswerText(Active(), "");
}

void ClickBuild::ClickInput(int n) {
  if (!scheme_.BuildMode() || !Scheme::ValidInput(n)) return;
  Append("I" + std::to_string(n));
  if (scheme_.trigPending) Bracket(scheme_);
}

void ClickBuild::ClickAnswer(int m) {
  if (!scheme_.BuildMode() || !Scheme::ValidAnswer(m)) return;
  // The active answer's own name is never appended, so a click on it adds nothing, but Bracket
  // still runs when trigPending is set.
  if (m != Active()) Append("A" + std::to_string(m));
  if (scheme_.trigPending) Bracket(scheme_);
}

bool ClickBuild::Press(Tile tile) {
  if (!scheme_.BuildMode()) return false;
  const int k = Active();
  const std::string before = k ? scheme_.AnswerText(k) : std::string();
  const OperatorRow& row = OperatorOf(tile);
  switch (row.build) {
    case BuildAction::Append: Append(row.buildText); break;
    case BuildAction::AppendTrig:
      scheme_.trigPending = true;
      Append(row.buildText);
      break;
    case BuildAction::WrapLast:
      if (k) scheme_.SetAnswerText(k, WrapLastOperand(before, row.buildText));
      break;
    case BuildAction::Backspace:
      scheme_.trigPending = false;
      if (k && !before.empty()) scheme_.SetAnswerText(k, before.substr(0, before.size() - 1));
      break;
    case BuildAction::None:
    case BuildAction::Solve:
    case BuildAction::Help:
      return false;
  }
  // With no active answer, or a Backspace on empty text, this reports false.
  return k && scheme_.AnswerText(k) != before;
}

ClickBuild::SolveOutcome ClickBuild::Solve(EvalFunc& eval) {
  SolveOutcome outcome;
  const int k = Active();
  if (k != 0) {
    outcome.answer = k;
    outcome.formula = scheme_.AnswerText(k);
    scheme_.SetFormula(k, outcome.formula);
    try {
      EvaluateAnswer(scheme_, eval, k);
    } catch (const EvaluationAborted&) {
      outcome.failed = true;
      return outcome;  // build mode stays on; the box keeps its text
    }
  }
  SetBuildMode(false);
  return outcome;
}

}  // namespace tabulix::editing
