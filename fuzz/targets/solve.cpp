// Mind and Solve over a scheme whose formulas and box texts come from the input: lines 1-12 are
// the formulas V1..V12, the next 60 the inputs' texts, the next 12 the answers' texts.
//
// Property: Solve gives what the plain procedure gives (two passes of Evaluate(Mind(V)) with the
// text procedure alone): answers, equation box, working text, EvalMessage and where it aborts;
// and a Solve that reports itself settled, done again, changes nothing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/evaluator.h"
#include "core/recalc.h"
#include "core/resolution.h"
#include "core/scheme.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tabulix::EvalFunc eval([] { return tabulix::AngleUnits{}; });
  static tabulix::RecalcWorkspace recalc;  // kept from input to input, as the canvas keeps it from keystroke to keystroke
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

  static tabulix::EvalFunc plain([] { return tabulix::AngleUnits{}; });
  plain.UseFastPath(false);
  tabulix::Scheme reference = scheme;
  plain.SetAnalysisSink(&reference.Formulas().workingText);
  eval.Evaluate("1/0");  // both evaluators start from the same EvalMessage
  plain.Evaluate("1/0");
  bool settled = false;
  const bool solved = tabulix::Solve(scheme, eval, recalc, settled);
  bool plainSolved = true;
  try {
    for (int pass = 0; pass < 2; ++pass) {
      for (int n = 1; n <= tabulix::Scheme::kAnswers; ++n) {
        if (reference.Formula(n).size() <= 2) continue;
        reference.resolvedText = tabulix::Mind(reference, reference.Formula(n));
        reference.SetAnswerText(n, plain.Evaluate(reference.resolvedText));
      }
    }
  } catch (const tabulix::EvaluationAborted&) {
    plainSolved = false;
  }
  tabulix::fuzz::Require(solved == plainSolved, "Solve aborts where the plain procedure does");
  for (int n = 1; n <= tabulix::Scheme::kAnswers; ++n) {
    tabulix::fuzz::Require(scheme.AnswerText(n) == reference.AnswerText(n), "Solve gives the plain procedure's answers");
  }
  tabulix::fuzz::Require(scheme.resolvedText == reference.resolvedText, "the same equation box");
  tabulix::fuzz::Require(scheme.Formulas().workingText == reference.Formulas().workingText, "the same working text");
  tabulix::fuzz::Require(eval.EvalMessage() == plain.EvalMessage(), "the same EvalMessage");
  if (solved && settled) {
    const tabulix::Scheme before = scheme;
    const std::string message = eval.EvalMessage();
    tabulix::Solve(scheme, eval, recalc);
    for (int n = 1; n <= tabulix::Scheme::kAnswers; ++n) {
      tabulix::fuzz::Require(scheme.AnswerText(n) == before.AnswerText(n), "a settled scheme solved again keeps its answers");
    }
    tabulix::fuzz::Require(scheme.resolvedText == before.resolvedText && scheme.Formulas().workingText == before.Formulas().workingText &&
                               eval.EvalMessage() == message,
                           "a settled scheme solved again keeps its working texts");
  }
  return 0;
}
