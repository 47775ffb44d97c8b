/*
 * Implements the wizard's key filter, the caret arithmetic for operator and text insertion, and
 * the five-slot step list. TakeStep, EditStep, Finish and Clear share counter_ and steps_:
 * TakeStep fills slots in order, Finish reads the last filled one, and Clear empties both.
 */
#include "editing/wizard_steps.h"

#include <algorithm>

namespace tabulix::editing {

WizardKey FilterWizardKey(char32_t c, bool brackets) {
  if (c == U'\r' || c == U'\n') return WizardKey::TakeStep;
  // Among capital letters only A and I, which begin answer and input references, pass; every other
  // capital is swallowed.
  if (c >= U'A' && c <= U'Z') return (c == U'A' || c == U'I') ? WizardKey::Pass : WizardKey::Swallow;
  switch (c) {
    case U'(': case U')':
      return brackets ? WizardKey::Pass : WizardKey::BracketMessage;
    case U',': case U'!': case U'@': case U'#': case U'$': case U'%': case U'&': case U'=': case U'\\':
      return WizardKey::Swallow;
    default:
      return WizardKey::Pass;
  }
}

int AppendOperator(std::string& line, const WizardEntry& op) {
  line += op.text;
  const int end = static_cast<int>(line.size());
  return op.function ? end - 2 : end;
}

int InsertAtCaret(std::string& line, int selStart, int selLength, std::string_view text) {
  // The start is clamped into the line and the length cut to what remains: line "ABC", selStart 5,
  // selLength 2 gives start 3, length 0, an append.
  const size_t start = static_cast<size_t>(std::clamp(selStart, 0, static_cast<int>(line.size())));
  const size_t length = std::min(static_cast<size_t>(std::max(selLength, 0)), line.size() - start);
  line.replace(start, length, text);
  return static_cast<int>(line.size());
}

int WizardSteps::TakeStep(std::string& line) {
  ++counter_;
  const std::string wrapped = "(" + line + ")";
  line.clear();
  // The counter still advances past five, so Counter() counts every attempt; the line is emptied
  // even when the wrapped text is dropped.
  if (counter_ > kListed) return 0;
  steps_[static_cast<size_t>(counter_ - 1)] = wrapped;
  return counter_;
}

void WizardSteps::EditStep(std::string_view from, std::string_view to) {
  // An empty `from` would match at the same position forever without advancing, so it changes
  // nothing.
  if (from.empty()) return;
  for (std::string& step : steps_) {
    std::string out;
    size_t at = 0;
    // The search resumes after the matched text in the old step and replacements go into `out`, so
    // a `to` containing `from` is never replaced again.
    for (size_t hit; (hit = step.find(from, at)) != std::string::npos; at = hit + from.size()) {
      out.append(step, at, hit - at);
      out += to;
    }
    out.append(step, at, std::string::npos);
    step = std::move(out);
  }
}

std::string WizardSteps::Finish(std::string_view line) const {
  // A non-empty line wins; with no steps listed an empty line is returned as it is.
  if (!line.empty() || Listed() == 0) return std::string(line);
  return Step(Listed());
}

void WizardSteps::Clear() {
  counter_ = 0;
  for (std::string& step : steps_) step.clear();
}

}  // namespace tabulix::editing
