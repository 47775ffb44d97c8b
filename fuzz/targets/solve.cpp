// Mind and Solve over a scheme whose formulas and box texts come from the input: lines 1-12 are
// the formulas V1..V12, the next 60 the inputs' texts, the next 12 the answers' texts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/evaluator.h"
#include "core/recalc.h"
#include "core/resolution.h"
#include "core/scheme.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tabulix::EvalFunc eval([] { return tabulix::AngleUnits{}; });
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  tabulix::Scheme scheme;
  int line = 0;
  while (!rest.empty() && line < 84) {
    const size_t end = rest.find('\n');
    const std::string_view text = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line < 12) scheme.SetFormula(line + 1, text);
    else if (line < 72) scheme.SetInputText(line - 11, text);
    else scheme.SetAnswerText(line - 71, text);
    ++line;
  }
  for (int n = 1; n <= tabulix::Scheme::kAnswers; ++n) (void)tabulix::Mind(scheme, scheme.Formula(n));
  tabulix::Solve(scheme, eval);
  return 0;
}
