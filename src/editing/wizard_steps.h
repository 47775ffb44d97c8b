// The equation wizard's state without its windows: the entry line's key filter, the operator
// images' texts, the listed steps, editing a step through all later steps, and what "Done"
// assigns.
//
// Each step the user takes is wrapped in brackets and listed (at most five); clicking a listed
// step inserts its text into the entry line, so later steps contain earlier ones and the user
// never types a bracket.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/operators.h"

namespace tabulix::editing {

// What a typed character does in the wizard's entry line (after it was made upper case).
enum class WizardKey { Pass, Swallow, BracketMessage, TakeStep };
// `brackets`: the Edit Step line accepts "(" and ")"; the wizard's own line refuses them with
// the bracket message.
WizardKey FilterWizardKey(char32_t upper, bool brackets);

// Appends an operator image's text (one of kWizardOperators, core/operators.h) to the end of
// `line`; returns the caret: the end, or two characters before it for the functions.
int AppendOperator(std::string& line, const WizardEntry& op);
// Inserts `text` at the caret, replacing [selStart, selStart + selLength); returns the caret
// (the end of the line).
int InsertAtCaret(std::string& line, int selStart, int selLength, std::string_view text);

class WizardSteps {
 public:
  static constexpr int kListed = 5;

  // Attempts so far, beyond the fifth too.
  int Counter() const { return counter_; }
  int Listed() const { return counter_ < kListed ? counter_ : kListed; }
  // Step n (1..5); empty when not taken.
  const std::string& Step(int n) const { return steps_[static_cast<size_t>(n - 1)]; }

  // "Next >": wraps the line in brackets and lists it; the line is emptied. Returns the step's
  // number, or 0 when five are listed already (the wrapped text is dropped).
  int TakeStep(std::string& line);
  // Every occurrence of `from` in the listed steps becomes `to`.
  void EditStep(std::string_view from, std::string_view to);
  // The formula that "Done" assigns: the line, or when it is empty the last listed step.
  std::string Finish(std::string_view line) const;
  void Clear();

 private:
  int counter_ = 0;
  std::array<std::string, kListed> steps_{};
};

}  // namespace tabulix::editing
