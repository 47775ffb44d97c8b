// The expression evaluator.
//
//   resolved text --StripSpaces/upper case--> WorkText --CheckCharacters--> --CheckBrackets-->
//   repeat { FindInnermost -> InnerText --Tokenize--> Tokens --Reduce--> result text;
//            splice the result into WorkText in place of its bracket pair }
//   --> Fixed4Text of the last level, or an error text
//
// Inside a level, signs are folded into the numbers after them, then the operator letters are
// reduced in the fixed order ^ / * R S C G P N F Q (the operator table's Reduction order), each
// kind from left to right, and the remaining numbers are added in Fixed4 arithmetic. Each
// finished level is rounded to four decimals before the enclosing level sees it. An arithmetic failure (overflow, root of a
// negative number, inverse sine of 1, ...) leaves the level unreduced: its text merges into the
// enclosing level, or is returned as it stands when it was the whole expression.
//
// One EvalFunc serves the whole program: EvalMessage (the text of the last failure) carries over
// from one evaluation to the next.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "numeric_text.h"

namespace tabulix {

enum class Reduction;  // operators.h

struct AngleUnits {
  bool degrees = true;
  bool gradians = false;
  bool radians = false;
};

// Degrees and gradians per radian as the program converts them (these values, not 180/pi and
// 200/pi, so that results match the ones users know).
inline constexpr double kDegreesPerRadian = 57.2958;
inline constexpr double kGradiansPerRadian = 63.662;

// Thrown when a bracket level holds more than 100 token slots; ends the whole evaluation.
class EvaluationAborted : public std::runtime_error {
 public:
  EvaluationAborted() : std::runtime_error("bracket level of more than 100 tokens") {}
};

// The evaluator's side effects outside itself.
class EvalObserver {
 public:
  virtual ~EvalObserver() = default;
  // A character outside the valid set: the program shows its invalid-entry message.
  virtual void InvalidCharacters(std::string_view /*workText*/) {}
  // A bracket check failed. hint is "Missing (" or "Missing )"; workText the checked text.
  virtual void BracketError(std::string_view /*hint*/, std::string_view /*workText*/) {}
};

class EvalFunc {
 public:
  using AngleSource = std::function<AngleUnits()>;

  explicit EvalFunc(AngleSource angles = {}, EvalObserver* observer = nullptr);

  void SetAngleSource(AngleSource angles) { angles_ = std::move(angles); }
  // The angle units the next evaluation reads.
  AngleUnits Angles() const { return angles_ ? angles_() : AngleUnits{}; }
  void SetObserver(EvalObserver* observer) { observer_ = observer; }
  EvalObserver* Observer() const { return observer_; }
  // Where the working text goes after each bracket reduction (FormulaStore::workingText); may be null. It is
  // written once, when the evaluation ends: the same text that it would hold after each write.
  void SetAnalysisSink(std::string* workingText) { workingText_ = workingText; }
  std::string* AnalysisSink() const { return workingText_; }
  // While deferred, an evaluation on values that reduced a level leaves the analysis to its
  // trace (Trace::WriteAnalysis) instead of writing the sink; the text procedure still writes
  // it. For callers that evaluate many texts and keep only the last analysis.
  void DeferAnalysis(bool on) { deferAnalysis_ = on; }
  bool AnalysisDeferred() const { return deferAnalysis_; }

  // An outermost bracket level of a working text: where it stands and what it reduced to.
  struct TopGroup {
    size_t begin, end;  // the outermost "(" and one past its ")" in the working text
    Fixed4 result;
  };
  // What an evaluation on values leaves for a later evaluation of a similar text: its working
  // text and the results of its outermost bracket levels. A level's result depends on its own
  // text alone (and the angle units), so a later text that begins or ends with the same
  // characters takes the results of the levels that lie whole in the shared part.
  struct Trace {
    std::string work;
    std::vector<TopGroup> groups;
    bool valid = false;
    // The working text the evaluation left for the analysis (when it reduced a level).
    void WriteAnalysis(std::string& workingText) const { EvalFunc::WriteAnalysis(work, groups, workingText); }
  };

  // Evaluates a resolved expression. Throws EvaluationAborted past 100 token slots.
  std::string Evaluate(std::string_view text);
  // The same, writing the result into `out` (reuses its storage). `earlier`, when given, is
  // the trace of an evaluation under the same angle units; the result is the same as without.
  void EvaluateInto(std::string_view text, std::string& out, const Trace* earlier = nullptr);
  // Hands the trace of the last evaluation over to `trace` (valid when it was evaluated on
  // values); the evaluator keeps no copy, so this is cheap.
  void TakeTrace(Trace& trace);

  const std::string& EvalMessage() const { return evalMessage_; }
  // The value-based fast path is on by default; tests switch it off to compare both paths.
  void UseFastPath(bool on) { fastPath_ = on; }
  bool EvalError() const { return evalError_; }
  // Whether the last evaluation reduced a bracket level (and so wrote the analysis sink).
  bool LastEvaluationReduced() const { return reducedAny_; }

  static constexpr std::string_view kValidCharacters = "()0123456789+-/*.^RSCGPNFQ";
  static constexpr int kMaxSlots = 100;

 private:
  struct Token {
    int kind = 0;       // 0 empty, 1 number, 2 operator
    char letter = 0;    // the text when it is exactly one operator character, else 0
    bool empty = true;  // the text is empty
    double value = 0;   // ValueOf of the text
  };
  struct Slot {
    int kind = 0;  // 0 empty, 1 number, 2 operator
    char letter = 0;
    double value = 0;
  };
  // An element of the fast path: a number, an operator or a finished bracket level.
  struct Elem {
    enum Kind : uint8_t { kNumber, kOperator, kLevel } kind;
    char op;
    double value;
  };
  enum class LevelOutcome { Reduced, Unreduced, Error };

  bool EvaluateFast(std::string& out, const Trace* earlier);
  static void WriteAnalysis(const std::string& work, const std::vector<TopGroup>& groups, std::string& workingText);
  bool ReduceElems(size_t start, Fixed4& result);
  void EvaluateByText(std::string& out);
  void FindInnermost(size_t from);
  bool TokenizeText(std::string_view inner);
  void PutOperator(int& slot, char op);
  bool FoldSigns(int slotCount);
  LevelOutcome Reduce();  // Unreduced on an arithmetic failure; Error with EvalError set
  bool ApplyAngle(Reduction op, double right, double& result);
  void Fail(std::string_view message);

  AngleSource angles_;
  EvalObserver* observer_ = nullptr;
  std::string* workingText_ = nullptr;

  std::string workText_;
  std::string evalMessage_;
  bool evalError_ = false;
  bool fastPath_ = true;
  bool reducedAny_ = false;
  bool lastFast_ = false;
  bool deferAnalysis_ = false;  // the last evaluation was on values (topGroups_ describe it)
  size_t innerOpen_ = 0;   // 1-based, 0 = no bracket left
  size_t innerClose_ = 0;
  std::string_view innerText_;
  std::vector<size_t> openStack_;  // positions of the "(" before the scan point
  std::string innerResult_;
  std::array<Token, kMaxSlots + 1> tokens_{};
  std::array<Slot, kMaxSlots + 1> slots_{};
  Fixed4 levelResult_;
  std::vector<Elem> elems_;
  std::vector<size_t> levelStarts_;
  std::vector<TopGroup> topGroups_;
  int tokenCount_ = 0;
  uint32_t letters_ = 0;  // operator letters present in the level (upper bound)
};

// Inverse sine and cosine in radians as the selection operations use them: 0 when the
// computation fails (x outside -1..1, or exactly 1 or -1).
double ArcSin(double x);
double ArcCos(double x);

}  // namespace tabulix
