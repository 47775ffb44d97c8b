// Evaluate on arbitrary bytes. One evaluator serves every input, as one serves the whole
// program, so EvalMessage carries over from one input to the next. The first byte picks the
// angle unit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/evaluator.h"

namespace {
tabulix::AngleUnits g_units;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tabulix::EvalFunc eval([] { return g_units; });
  static std::string workingText;
  eval.SetAnalysisSink(&workingText);
  if (size == 0) return 0;
  g_units = tabulix::AngleUnits{(data[0] & 1) != 0, (data[0] & 2) != 0, (data[0] & 4) != 0};
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    (void)eval.Evaluate(text);
  } catch (const tabulix::EvaluationAborted&) {
  }
  return 0;
}
