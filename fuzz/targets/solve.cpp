// Mind and Solve over a scheme whose formulas and box texts come from the input: lines 1-12 are
// the formulas V1..V12, the next 60 the inputs' texts, the next 12 the answers' texts.
//
// Properties:
// - Solve gives what the plain procedure gives (two passes of Evaluate(MindByReplacement(V)),
//   the replacements one after another and the text procedure alone): answers, equation box,
//   working text, EvalMessage and where it aborts; and a Solve that reports itself settled, done
//   again, changes nothing.
// - Mind and MindInto (plans kept from input to input) give MindByReplacement's text, for the
//   formulas and for a dense formula made of each formula line: every byte a lone I or A, a
//   digit, a reference or a word, so that references, letters and digits stand side by side.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/evaluator.h"
#include "core/recalc.h"
#include "core/resolution.h"
#include "core/scheme.h"
#include "fuzz_support.h"

namespace {

// One piece of a dense formula for each byte: the low part picks the kind, the rest which one.
std::string DenseFormula(std::string_view line) {
  static constexpr std::array<std::string_view, 8> kOthers = {"SIN", "ASIN", "SQ", "COS", "(", ")", " + ", "-"};
  std::string f;
  for (const char c : line) {
    const unsigned b = static_cast<unsigned char>(c);
    const unsigned which = b / 6;
    switch (b % 6) {
      case 0: f += 'I'; break;
      case 1: f += 'A'; break;
      case 2: f += static_cast<char>('0' + which % 10); break;
      case 3: f += 'I' + std::to_string(which % tabulix::Scheme::kInputs + 1); break;
      case 4: f += 'A' + std::to_string(which % tabulix::Scheme::kAnswers + 1); break;
      default: f += kOthers[which % kOthers.size()]; break;
    }
  }
  return f;
}

void RequireResolvedByReplacement(const tabulix::Scheme& scheme, std::string_view formula,
                                  tabulix::ResolutionMemory& memory) {
  static std::string out;
  const std::string expected = tabulix::MindByReplacement(scheme, formula);
  tabulix::MindInto(scheme, formula, out, memory);
  tabulix::fuzz::Require(out == expected, "MindInto gives the replacements' text");
  tabulix::fuzz::Require(tabulix::Mind(scheme, formula) == expected, "Mind gives the replacements' text");
}

}  // namespace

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
  static tabulix::ResolutionMemory plans;  // kept from input to input, like the workspace's
  for (int n = 1; n <= tabulix::Scheme::kAnswers; ++n) {
    RequireResolvedByReplacement(scheme, scheme.Formula(n), plans);
    RequireResolvedByReplacement(scheme, DenseFormula(scheme.Formula(n)), plans);
  }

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
        reference.resolvedText = tabulix::MindByReplacement(reference, reference.Formula(n));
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
