// The full scheme of the engine benchmark: 60 inputs with values, 12 answers with formulas of
// about 150 characters that name inputs, answers and functions. Shared by core_bench and the
// recalculation tests, so the scheme that is timed is also the one checked.
#pragma once

#include <string>

#include "core/scheme.h"

namespace tabulix {

// firstNamesLast: answer 1 names answer 12, so every answer changes again in the second pass
// (the slowest recalculation); otherwise answer 1 names input 60 and the second pass changes
// nothing.
inline Scheme FullScheme(bool firstNamesLast) {
  Scheme s;
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    s.SetInputText(n, std::to_string(n) + "." + std::to_string(n % 7 + 1));
  }
  for (int k = 1; k <= Scheme::kAnswers; ++k) {
    auto I = [k](int offset) { return "I" + std::to_string((k * 5 + offset) % 60 + 1); };
    // Each answer names the one before it; answer 1 names answer 12 or an input.
    const std::string prev = k > 1 ? "A" + std::to_string(k - 1) : firstNamesLast ? "A12" : "I60";
    const std::string f = "((" + I(0) + " + " + I(1) + ") * " + I(2) + ") - (" + I(3) + " / (" + I(4) +
                          " + 1)) + (SIN(" + I(5) + ")) + (" + prev + " * 0.5) + ((" + I(6) + " - " +
                          I(7) + ")SQ) + (" + I(8) + "R) - (" + I(9) + " * 2.25) + (COS(" + I(10) +
                          ")) + (" + I(11) + " / 4) - (ATAN(" + I(12) + "))";
    s.SetFormula(k, f);
  }
  return s;
}

}  // namespace tabulix
