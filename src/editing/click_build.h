// Click&Build over the model: while "Build Equation" is on, reference clicks, the operator tiles
// and the keypad write the active answer's formula into its display text; Solve stores it as the
// answer's formula and shows its value.
//
// The active answer is the one whose selector is on. With none, nothing changes any text. The
// canvas routes its clicks here and mirrors the model; TrigPending lives in the scheme.
#pragma once

#include <string>
#include <string_view>

#include "core/operators.h"

namespace tabulix {
class Scheme;
class EvalFunc;
}  // namespace tabulix

namespace tabulix::editing {

// Wraps the last operand of `text` as the Square Root tile ("R)") and the Square key ("SQ)")
// do: the last three characters taken as the operand, or a group closed by ")" balanced by
// one more "(" (Hutch2 / Hutch).
std::string WrapLastOperand(std::string_view text, std::string_view marker);

class ClickBuild {
 public:
  explicit ClickBuild(Scheme& scheme) : scheme_(scheme) {}

  // "Build Equation" ticked or unticked: TrigPending off; ticking empties the active answer.
  void SetBuildMode(bool on);

  // Secondary-button clicks on boxes (only while build mode is on).
  void ClickInput(int n);
  void ClickAnswer(int m);
  // A tile or keypad key (only while build mode is on): what its row's Click&Build column says
  // (core/operators.h); Solve and Help are the canvas's. True when the text changed.
  bool Press(Tile tile);

  struct SolveOutcome {
    int answer = 0;        // the answer solved, 0 when none was active
    std::string formula;   // stored as its formula (and copied into equat1)
    bool failed = false;   // the evaluation gave up (too large): build mode stays on
  };
  // The Solve tile: stores, evaluates and ends build mode; with no active answer it only ends
  // build mode. An evaluation too large for the evaluator is reported in the outcome; any
  // other failure is thrown to the caller.
  SolveOutcome Solve(EvalFunc& eval);

 private:
  int Active() const;
  void Append(std::string_view text);

  Scheme& scheme_;
};

}  // namespace tabulix::editing
