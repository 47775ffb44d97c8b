// A scheme with every input and answer placed and holding a number, for the benchmarks.
#pragma once

#include <string>

#include "core/scheme.h"

namespace tabulix::bench {

inline Scheme FullScheme() {
  Scheme s;
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    s.EditInput(n, [n](InputBox& b) {
      b.inUse = true;
      b.left = 360 + 1440.0 * (n % 10);
      b.top = 1320 + 600.0 * (n / 10);
    });
    s.SetInputText(n, std::to_string(n) + ".25");
  }
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    s.EditAnswer(n, [n](AnswerBox& b) {
      b.inUse = true;
      b.left = 360 + 1440.0 * n;
      b.top = 6000;
    });
    s.SetAnswerText(n, std::to_string(n * 3));
  }
  return s;
}

}  // namespace tabulix::bench
