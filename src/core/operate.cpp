/*
 * The Operate menu commands walk the selected boxes with VisitSelected, which hands each box to a
 * lambda and stops at the first false return. The totals and CombineWithPrevious fold the boxes'
 * values into one number, which goes into the answer from SelectedAnswer or into a message. The
 * powers and trig commands rewrite each box in place through SetTextOf, so a stopped walk leaves
 * the earlier boxes changed. Results become text through NumberText, RoundedFourText or
 * FixedFourText, and StrictNumber reads the answer text that CombineWithPrevious starts from.
 */
#include "operate.h"

#include <charconv>
#include <cmath>

#include "core/numeric_text.h"
#include "core/resolution.h"
#include "core/texts.h"

namespace tabulix {

namespace {

// One box of the visiting order: inputs T1..T60, then answers A1..A12.
struct BoxRef {
  // answer picks the answer list over the input list; n is the 1-based number within that list.
  bool answer = false;
  int n = 0;
};

const std::string& TextOf(const Scheme& scheme, BoxRef box) {
  return box.answer ? scheme.AnswerText(box.n) : scheme.InputText(box.n);
}

void SetTextOf(Scheme& scheme, BoxRef box, std::string_view text) {
  if (box.answer)
    scheme.SetAnswerText(box.n, text);
  else
    scheme.SetInputText(box.n, text);
}

// Calls visit(box) for each selected box in visiting order until it returns false; false then.
template <class Visit>
bool VisitSelected(const Scheme& scheme, const SelectionRect& band, bool withAnswers, Visit&& visit) {
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    const InputBox& box = scheme.Input(n);
    // A false return from visit leaves both loops at once and makes the whole walk return false.
    if (band.Contains(box.left, box.top) && !visit(BoxRef{false, n})) return false;
  }
  // CombineWithPrevious passes false, so answers in the band are never visited for it.
  if (!withAnswers) return true;
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    const AnswerBox& box = scheme.Answer(n);
    if (band.Contains(box.left, box.top) && !visit(BoxRef{true, n})) return false;
  }
  return true;
}

OperateReport Message(std::string text, ReportTitle title = ReportTitle::Tabulix) {
  OperateReport report;
  report.message = std::move(text);
  report.title = title;
  return report;
}

}  // namespace

OperateReport TotalOfSelection(Scheme& scheme, const SelectionRect& band, SelectionTotal total) {
  const bool product = total == SelectionTotal::Multiply;
  const bool average = total == SelectionTotal::Average;
  const char op = product ? '*' : '+';
  std::string terms;
  // A product starts at 1 so the first factor enters unchanged: boxes holding 2 and 3 give 1*2*3 =
  // 6.
  double value = product ? 1 : 0;
  int count = 0;  // the divisor of an average
  VisitSelected(scheme, band, true, [&](BoxRef box) {
    const double v = ValueOf(TextOf(scheme, box));
    terms += box.answer ? " A" : " I";
    terms += std::to_string(box.n);
    terms += ' ';
    terms += op;
    value = product ? value * v : value + v;
    if (average) ++count;
    return true;
  });

  // No selected box, or a result past the largest number: the command fails as a whole.
  if (terms.empty() || !std::isfinite(value)) {
    if (product) return Message(Tr(texts::kMemoryError));
    if (average) return Message(Tr(texts::kSelectToAverage), ReportTitle::Help);
    return {};
  }
  // For I1 and I2 under Sum the terms read " I1 + I2 +", and this leaves " I1 + I2 ".
  terms.pop_back();  // the last operator; the leading and trailing blanks stay

  OperateReport report;
  if (average) {
    // count is at least 1 here because a nonempty terms means a visited box; boxes holding 3 and 4
    // give 7 / 2 = 3.5 and the formula "( I1 + I2 ) / 2".
    value /= count;
    report.formula = "(" + terms + ") / " + NumberText(count);
  } else {
    report.formula = terms;
  }
  const std::string result = NumberText(value);
  // With an answer selected its text takes the result; the formula is offered in either case.
  if (const int k = SelectedAnswer(scheme); k != 0) {
    scheme.SetAnswerText(k, result);
  } else {
    const UiText& total = product   ? texts::kMultiplicationOfSelection
                          : average ? texts::kAverageOfSelection
                                    : texts::kSumOfSelection;
    report.message = Arg(Tr(total), result);
  }
  return report;
}

OperateReport PowerOfSelection(Scheme& scheme, const SelectionRect& band, SelectionPower power) {
  const bool root = power == SelectionPower::SquareRoot;
  const bool completed = VisitSelected(scheme, band, true, [&](BoxRef box) {
    const double v = ValueOf(TextOf(scheme, box));
    // A negative root returns false and ends the walk; the boxes already rewritten keep their new
    // texts.
    if (root && v < 0) return false;
    const std::optional<std::string> text = RoundedFourText(root ? std::pow(v, 0.5) : v * v);
    if (!text) return false;
    SetTextOf(scheme, box, *text);
    return true;
  });
  if (completed) return {};
  return Message(Tr(root ? texts::kSelectForSquareRoot : texts::kSelectToSquare), ReportTitle::Help);
}

namespace {

bool IsInverse(TrigFunction f) {
  return f == TrigFunction::InverseSine || f == TrigFunction::InverseCosine || f == TrigFunction::InverseTangent;
}

// The function of v in the angle unit. With several unit flags on, the last computed of
// radians, gradians, degrees wins; with none on the result stays 0.
double InAngleUnit(TrigFunction function, double v, AngleUnits units) {
  // In a unit of `perRadian` to the radian: the argument of a function, the result of an inverse.
  auto in = [function, v](double perRadian) {
    // Forward functions turn the value into radians by dividing by perRadian; inverse functions
    // turn their radian result back by multiplying.
    switch (function) {
      case TrigFunction::Sine: return std::sin(v / perRadian);
      case TrigFunction::Cosine: return std::cos(v / perRadian);
      case TrigFunction::Tangent: return std::tan(v / perRadian);
      case TrigFunction::InverseSine: return ArcSin(v) * perRadian;
      case TrigFunction::InverseCosine: return ArcCos(v) * perRadian;
      case TrigFunction::InverseTangent: return std::atan(v) * perRadian;
    }
    return 0.0;
  };
  double r = 0;
  // The later tests overwrite r, so degrees wins over gradians and gradians over radians.
  if (units.radians) r = in(1.0);
  if (units.gradians) r = in(kGradiansPerRadian);
  if (units.degrees) r = in(kDegreesPerRadian);
  return r;
}

}  // namespace

OperateReport TrigOfSelection(Scheme& scheme, const SelectionRect& band, TrigFunction function,
                              AngleUnits units) {
  const bool isInverse = IsInverse(function);
  const bool completed = VisitSelected(scheme, band, true, [&](BoxRef box) {
    const double r = InAngleUnit(function, ValueOf(TextOf(scheme, box)), units);
    if (!std::isfinite(r)) return false;
    if (isInverse) {
      // The inverse path has no rounding failure: every finite r is written.
      SetTextOf(scheme, box, FixedFourText(r));
      return true;
    }
    const std::optional<std::string> text = RoundedFourText(r);
    if (!text) return false;
    SetTextOf(scheme, box, *text);
    return true;
  });
  // An inverse function that stopped early still returns a quiet report.
  if (completed || isInverse) return {};
  return Message(Tr(texts::kMemoryOverflow), ReportTitle::Warning);
}

OperateReport CombineWithPrevious(Scheme& scheme, const SelectionRect& band, PreviousOperation operation) {
  const int k = SelectedAnswer(scheme);
  double previous = 0;
  if (k != 0) {
    const std::optional<double> shown = StrictNumber(scheme.AnswerText(k));
    // If the shown text is not a strict number, the command ends before anything is changed.
    if (!shown) return {};
    previous = *shown;
  }
  double running = previous;
  double sum = 0;
  // Multiply and Divide use the inputs' sum once: previous 10 with inputs 2 and 3 gives 50, or 2
  // for Divide.
  VisitSelected(scheme, band, false, [&](BoxRef box) {
    const double v = ValueOf(scheme.InputText(box.n));
    if (operation == PreviousOperation::Add)
      running += v;
    else if (operation == PreviousOperation::Subtract)
      running -= v;
    else
      sum += v;
    return true;
  });
  if (operation == PreviousOperation::Multiply) running = previous * sum;
  if (operation == PreviousOperation::Divide) {
    // A zero sum ends the command quietly instead of dividing.
    if (sum == 0) return {};
    running = previous / sum;
  }
  if (!std::isfinite(running)) return {};

  // Without an answer the result is computed but never written, and only the prompt comes back.
  if (k != 0) {
    scheme.SetAnswerText(k, NumberText(running));
    return {};
  }
  switch (operation) {
    case PreviousOperation::Add: return Message(Tr(texts::kSelectAnswerToAdd));
    case PreviousOperation::Subtract: return Message(Tr(texts::kSelectAnswerToSubtract));
    case PreviousOperation::Multiply: return Message(Tr(texts::kSelectAnswerToMultiply));
    case PreviousOperation::Divide: return Message(Tr(texts::kSelectAnswerToDivide));
  }
  return {};
}

std::optional<std::string> RoundedFourText(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Rounding works on the 15-digit text, so -0.00001 rounds to "-0", which the next line turns
  // into "0".
  std::string text = RoundedDisplayText(NumberText(value), 4);
  if (text == "-0") text = "0";
  return text;
}

std::string FixedFourText(double value) {
  // The value is rounded and read back, then written with exactly four decimals: 0.52359877 gives
  // "0.5236".
  double rounded = ValueOf(RoundedDisplayText(NumberText(value), 4));
  // Negative zero compares equal to 0, so this assignment stores positive zero.
  if (rounded == 0) rounded = 0;  // no "-0.0000"
  // The fixed form of the largest double has about 309 whole digits, which fits in the buffer with
  // its four decimals.
  char buf[400];
  // to_chars does not follow the process locale: the point stays a point.
  const auto r = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, 4);
  return std::string(buf, r.ptr);
}

std::optional<double> StrictNumber(std::string_view text) {
  // Thousands separators are dropped from the whole part only (up to the point or exponent).
  std::string plain;
  plain.reserve(text.size());
  bool inWhole = true;
  bool digitSeen = false;
  for (char c : text) {
    if (c == '.' || c == 'E' || c == 'e' || c == 'D' || c == 'd') inWhole = false;
    // "1,234.5" becomes "1234.5"; a comma before any digit or after the point is kept, and
    // IsNumericText then rejects the text.
    if (c == ',' && inWhole && digitSeen) continue;
    if (c >= '0' && c <= '9') digitSeen = true;
    plain.push_back(c);
  }
  if (!IsNumericText(plain)) return std::nullopt;
  const double value = ValueOf(plain);
  // A text can pass IsNumericText and still read as an infinite value; that case gives nullopt
  // too.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace tabulix
