// Formula resolution: from stored formula text (box references and function words) to the
// evaluator's input (numbers, operator letters and brackets), and the small text repairs that
// Click&Build applies to the answer it is writing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tabulix {

class Scheme;

// What resolution keeps from one formula to the next: each formula taken apart once into
// literal text and references (its plan), for the formulas resolved lately, and a scratch text.
// Where a formula writes references against each other or against a lone I or A, its plan
// keeps the text of that part and the values it read, and resolves it again when one changes.
// A recalculation resolves the same twelve formulas again and again; whoever does that owns one
// of these and hands it to every call. It changes no result, only the time a call takes.
class ResolutionMemory {
 public:
  ResolutionMemory();
  ~ResolutionMemory();
  ResolutionMemory(ResolutionMemory&&) noexcept;
  ResolutionMemory& operator=(ResolutionMemory&&) noexcept;
  ResolutionMemory(const ResolutionMemory&) = delete;
  ResolutionMemory& operator=(const ResolutionMemory&) = delete;

  struct Plans;
  Plans& Kept() { return *plans_; }

 private:
  std::unique_ptr<Plans> plans_;
};

// Replaces I60..I1 and A12..A1 by NumberText of their values, then ASIN, ACOS, ATAN, COS, SIN,
// TAN by 1N, 1P, 1F, 1C, 1S, 1G and SQ by Q (the operator table's words, in their turns): each
// an exact, left-to-right replace of all occurrences in the text so far, so that a value written
// against a lone I or A, or against a reference whose turn is still to come, reads on as the
// reference it forms (A1I5 with input 5 = 2.5 becomes A12.5, and then answer 12's value .5).
// Keeps nothing from one call to the next.
std::string Mind(const Scheme& scheme, std::string_view formula);
// The same into `out`, taking the formula's plan from `memory` (and leaving it there).
void MindInto(const Scheme& scheme, std::string_view formula, std::string& out, ResolutionMemory& memory);
// The same rule as it is worded, one replacement after another over the whole text: 72
// searches and the words for every call. Mind and MindInto give its text for every formula; the
// tests and the fuzz targets hold them to it.
std::string MindByReplacement(const Scheme& scheme, std::string_view formula);

// Click&Build repairs of the display text of the answer whose selector is on.
void Bracket(Scheme& scheme);  // appends "))", TrigPending off
void Hutch(Scheme& scheme);    // one more "(" after the last "(" before the first "Q"
void Hutch2(Scheme& scheme);   // the same for the first "R"

// The text rewrites behind Hutch and Hutch2.
std::string HutchText(std::string_view text, char marker);

// The answer whose selector is on, 0 when none.
int SelectedAnswer(const Scheme& scheme);

}  // namespace tabulix
