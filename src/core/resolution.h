// Formula resolution: from stored formula text (box references and function words) to the
// evaluator's input (numbers, operator letters and brackets), and the small text repairs that
// Click&Build applies to the answer it is writing.
#pragma once

#include <string>
#include <string_view>

namespace tabulix {

class Scheme;

// Replaces I60..I1 and A12..A1 by NumberText of their values, then ASIN, ACOS, ATAN, COS, SIN,
// TAN by 1N, 1P, 1F, 1C, 1S, 1G and SQ by Q.
std::string Mind(const Scheme& scheme, std::string_view formula);
void MindInto(const Scheme& scheme, std::string_view formula, std::string& out);
// Frees what resolution keeps on this thread between calls (the plans of the formulas resolved
// lately); later calls give the same results.
void ReleaseMindMemory();

// Click&Build repairs of the display text of the answer whose selector is on.
void Bracket(Scheme& scheme);  // appends "))", TrigPending off
void Hutch(Scheme& scheme);    // one more "(" after the last "(" before the first "Q"
void Hutch2(Scheme& scheme);   // the same for the first "R"

// The text rewrites behind Hutch and Hutch2.
std::string HutchText(std::string_view text, char marker);

// The answer whose selector is on, 0 when none.
int SelectedAnswer(const Scheme& scheme);

}  // namespace tabulix
