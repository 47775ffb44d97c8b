// tabulix-cli eval: the expression calculator without a window.
#include <istream>
#include <ostream>

#include "cli.h"
#include "core/texts.h"

namespace tabulix::cli {
namespace {

// The evaluator's dialogs become lines on standard error.
class StderrObserver : public EvalObserver {
 public:
  explicit StderrObserver(std::ostream& err) : err_(err) {}
  // Prints a fixed message and ignores the offending text.
  void InvalidCharacters(std::string_view) override { err_ << Tr(texts::kInvalidCharacters) << '\n'; }
  // Prints the hint followed by the advice text; the second argument is not used.
  void BracketError(std::string_view hint, std::string_view) override {
    err_ << hint << ' ' << Tr(texts::kBracketAdvice) << '\n';
  }

 private:
  std::ostream& err_;
};

// An aborted evaluation still writes an empty line to standard output, so each input line yields
// exactly one output line and piped results stay aligned. The message goes to standard error and
// does not change the exit code.
void EvaluateLine(EvalFunc& eval, const std::string& line, Streams io) {
  try {
    io.out << eval.Evaluate(line) << '\n';
  } catch (const EvaluationAborted&) {
    io.out << '\n';
    io.err << Tr(texts::kInvalidEntry) << line << '\n';
  }
}

}  // namespace

int RunEval(const std::vector<std::string>& args, Streams io) {
  // Default-constructed units apply when --angle is not given.
  AngleUnits units;
  std::optional<std::string> expression;
  // --angle takes the next argument, and the first other argument becomes the expression. Any
  // further argument, or a missing or unknown unit, prints the usage.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--angle") {
      if (i + 1 >= args.size()) {
        PrintUsage(io.err);
        return kExitUsage;
      }
      const auto parsed = ParseAngle(args[++i]);
      if (!parsed) {
        PrintUsage(io.err);
        return kExitUsage;
      }
      units = *parsed;
    } else if (!expression) {
      expression = args[i];
    } else {
      PrintUsage(io.err);
      return kExitUsage;
    }
  }
  StderrObserver observer(io.err);
  // The evaluator reads the angle units through a callable that returns the parsed units.
  EvalFunc eval([units] { return units; }, &observer);
  if (expression) {
    EvaluateLine(eval, *expression, io);
    // Returns 0 even when the evaluation was aborted.
    return 0;
  }
  std::string line;
  while (std::getline(io.in, line)) {
    // Strips a trailing carriage return, so input with CRLF line ends evaluates the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    EvaluateLine(eval, line, io);
    // Flushes after each answer so an interactive or piped caller sees it at once.
    io.out.flush();
  }
  return 0;
}

}  // namespace tabulix::cli
