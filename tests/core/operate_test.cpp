// The Operate commands over a band: totals with their formulas, squares and roots, the
// trigonometric functions per angle unit, the previous-answer operations, grouping boxes.
#include "core/operate.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/grouping_boxes.h"
#include "core/texts.h"

namespace tabulix {
namespace {

// The band of every test; boxes are put inside (corner at 1000.. 4000) or outside it.
constexpr SelectionRect kBand{1000, 1000, 5000, 5000};
// Past the band's right and bottom edges at 5000, so a box parked here is never selected.
constexpr double kOutside = 6000;

// Sets the text, marks the box in use and puts its corner; the default corner 1200,1200 lies
// inside kBand.
void PutInput(Scheme& s, int n, std::string_view text, double left = 1200, double top = 1200) {
  s.EditInput(n, [&](InputBox& b) {
    b.text = std::string(text);
    b.inUse = true;
    b.left = left;
    b.top = top;
  });
}
// The same for an answer box.
void PutAnswer(Scheme& s, int n, std::string_view text, double left = 1200, double top = 1200) {
  s.EditAnswer(n, [&](AnswerBox& b) {
    b.text = std::string(text);
    b.inUse = true;
    b.left = left;
    b.top = top;
  });
}
// A fresh scheme: every box parked outside the band.
Scheme Empty() {
  // Each test starts from this, so only the boxes it puts inside the band take part.
  Scheme s;
  for (int n = 1; n <= Scheme::kInputs; ++n) PutInput(s, n, "", kOutside, kOutside);
  // Answers start as "0", which the totals table expects in answer 1 when no answer is active.
  for (int n = 1; n <= Scheme::kAnswers; ++n) PutAnswer(s, n, "0", kOutside, kOutside);
  // Labels are parked outside too, so no grouping box tints one by accident.
  for (int n = 1; n <= Scheme::kLabels; ++n) s.EditLabel(n, [](LabelBox& l) { l.left = l.top = kOutside; });
  return s;
}

// ---- Sum, Multiply, Average -------------------------------------------------------------------

struct TotalCase {
  const char* name;
  SelectionTotal total;
  // Input n gets the nth text, so I1 holds inputs[0].
  std::vector<std::string> inputs;  // T1, T2, ... in the band
  // The number of the answer to select before the command.
  int active;                       // 0: no active answer
  std::string formula, answer, message;
};

TEST(OperateTotals, FormulaValueAndMessageFollowTheTable) {
  // Sum writes " I1 + I2 " with a blank at each end, Average brackets the sum and divides by the
  // count, and Multiply joins with *. With an active answer the value goes into answer 1 and the
  // message is empty; without one answer 1 keeps "0" and the message carries the value. "abc"
  // reads as 0, so its product is 0.
  const TotalCase cases[] = {
      {"sum into answer 1", SelectionTotal::Sum, {"2", "3"}, 1, " I1 + I2 ", "5", ""},
      {"sum as message", SelectionTotal::Sum, {"10", "2.5"}, 0, " I1 + I2 ", "0", "Sum of Selection = 12.5"},
      {"average as message", SelectionTotal::Average, {"2", "3"}, 0, "( I1 + I2 ) / 2", "0",
       "Average of Selection = 2.5"},
      {"average into answer", SelectionTotal::Average, {"1", "2", "4"}, 1, "( I1 + I2 + I3 ) / 3",
       "2.33333333333333", ""},
      {"product, text reads as 0", SelectionTotal::Multiply, {"2", "abc", "4"}, 0, " I1 * I2 * I3 ", "0",
       "Multiplication of Selection = 0"},
      {"product into answer", SelectionTotal::Multiply, {"2", "-4"}, 1, " I1 * I2 ", "-8", ""},
  };
  for (const TotalCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scheme s = Empty();
    // Inputs stand 300 apart along a row starting at 1200, all inside the band.
    for (size_t i = 0; i < c.inputs.size(); ++i) PutInput(s, static_cast<int>(i) + 1, c.inputs[i], 1200 + 300.0 * i);
    if (c.active) s.SelectAnswer(c.active);
    const OperateReport r = TotalOfSelection(s, kBand, c.total);
    EXPECT_EQ(r.formula, c.formula);
    EXPECT_EQ(s.AnswerText(1), c.answer);
    EXPECT_EQ(r.message, c.message);
    // Every successful total reports under the Tabulix title.
    EXPECT_EQ(r.title, ReportTitle::Tabulix);
  }
}

TEST(OperateTotals, TermsFollowBoxNumbersInputsFirstNotPlaces) {
  Scheme s = Empty();
  // Its corner is the band's corner, yet its term comes after every input term.
  PutAnswer(s, 2, "7", 1000, 1000);  // top-left of everything, yet after the inputs
  PutInput(s, 5, "1", 4000, 4000);
  PutInput(s, 3, "2", 3000, 1100);
  // Corner on the band's left/top edges counts, corner on its right/bottom edges does not;
  // a box that only sticks into the band does not count; a hidden one inside does.
  PutInput(s, 1, "100", 5000, 1200);
  // Corner left of the band (x 900): not counted.
  PutInput(s, 2, "100", 900, 1200);
  // Corner on the band's left edge and, once hidden below, still counted.
  PutInput(s, 4, "10", 1000, 4999);
  s.EditInput(4, [](InputBox& b) { b.inUse = false; });
  s.SelectAnswer(1);
  const OperateReport r = TotalOfSelection(s, kBand, SelectionTotal::Sum);
  EXPECT_EQ(r.formula, " I3 + I4 + I5 + A2 ");
  // I3 + I4 + I5 + A2 is 2 + 10 + 1 + 7, so answer 1 shows 20.
  EXPECT_EQ(s.AnswerText(1), "20");
}

TEST(OperateTotals, FailuresChangeNothing) {
  struct Case {
    SelectionTotal total;
    std::vector<std::string> inputs;
    std::string message;
    ReportTitle title;
  };
  const Case cases[] = {
      {SelectionTotal::Sum, {}, "", ReportTitle::Tabulix},  // silent
      {SelectionTotal::Multiply, {}, "Memory Error", ReportTitle::Tabulix},
      {SelectionTotal::Multiply, {"1E200", "1E200"}, "Memory Error", ReportTitle::Tabulix},
      {SelectionTotal::Average, {}, "Select Input boxes to average", ReportTitle::Help},
      {SelectionTotal::Average, {"1.7E308", "1.7E308"}, "Select Input boxes to average", ReportTitle::Help},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message + " / " + std::to_string(c.inputs.size()));
    Scheme s = Empty();
    for (size_t i = 0; i < c.inputs.size(); ++i) PutInput(s, static_cast<int>(i) + 1, c.inputs[i]);
    s.SelectAnswer(1);
    // A known text in the active answer, so any change to it would show.
    s.SetAnswerText(1, "42");
    const OperateReport r = TotalOfSelection(s, kBand, c.total);
    EXPECT_EQ(r.formula, "");
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.title, c.title);
    EXPECT_EQ(s.AnswerText(1), "42");
  }
}

// ---- Square root and square -----------------------------------------------------------------

TEST(OperatePowers, EachBoxTakesItsRoundedPower) {
  struct Case {
    SelectionPower power;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {SelectionPower::Square, "1.23456", "1.5241"},  // 1.5241383936
      {SelectionPower::Square, "-1.5", "2.25"},
      {SelectionPower::Square, "abc", "0"},
      {SelectionPower::Square, "0.00015", "0"},
      {SelectionPower::SquareRoot, "2", "1.4142"},
      {SelectionPower::SquareRoot, "4", "2"},
      {SelectionPower::SquareRoot, "0", "0"},
      {SelectionPower::SquareRoot, "1E-8", "0.0001"},  // exactly half a ten-thousandth: away from zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Scheme s = Empty();
    PutInput(s, 1, c.before);
    // Corner 2000,2000 is inside the band, so the answer goes through the same power.
    PutAnswer(s, 3, c.before, 2000, 2000);  // answers are transformed too
    const OperateReport r = PowerOfSelection(s, kBand, c.power);
    EXPECT_TRUE(r.Quiet());
    EXPECT_EQ(s.InputText(1), c.after);
    EXPECT_EQ(s.AnswerText(3), c.after);
  }
}

TEST(OperatePowers, AFailureStopsTheWalkAtThatBox) {
  Scheme s = Empty();
  PutInput(s, 1, "4");
  PutInput(s, 2, "-4");
  PutInput(s, 3, "9");
  PutAnswer(s, 1, "16", 2000, 2000);
  OperateReport r = PowerOfSelection(s, kBand, SelectionPower::SquareRoot);
  // Input 1 is rooted to 2, input 2 (-4) fails and ends the walk, so input 3 and answer 1 keep
  // their texts and help is shown.
  EXPECT_EQ(r.message, "Select Input boxes for square root");
  EXPECT_EQ(r.title, ReportTitle::Help);
  EXPECT_EQ(s.InputText(1), "2");
  EXPECT_EQ(s.InputText(2), "-4");
  EXPECT_EQ(s.InputText(3), "9");
  EXPECT_EQ(s.AnswerText(1), "16");

  PutInput(s, 2, "1E200");
  // Input 1 now holds 2 and is squared to 4 before input 2 (1E200) overflows and stops the walk.
  r = PowerOfSelection(s, kBand, SelectionPower::Square);
  EXPECT_EQ(r.message, "Select Input boxes to square");
  EXPECT_EQ(s.InputText(1), "4");
  EXPECT_EQ(s.InputText(2), "1E200");
}

TEST(OperatePowers, EveryInputOfAFullBandIsRooted) {
  Scheme s = Empty();
  // Corners from 1050,1060 up to 4000,4600 stay inside the band; each text n*n roots exactly to n.
  for (int n = 1; n <= Scheme::kInputs; ++n) PutInput(s, n, std::to_string(n * n), 1000 + 50.0 * n, 1000 + 60.0 * n);
  EXPECT_TRUE(PowerOfSelection(s, kBand, SelectionPower::SquareRoot).Quiet());
  for (int n = 1; n <= Scheme::kInputs; ++n) EXPECT_EQ(s.InputText(n), std::to_string(n)) << "T" << n;
}

TEST(OperatePowers, EmptyBandDoesNothing) {
  Scheme s = Empty();
  // The only input that could fail lies outside the band, so there is nothing to walk and nothing
  // is reported.
  PutInput(s, 1, "-4", kOutside, kOutside);
  EXPECT_TRUE(PowerOfSelection(s, kBand, SelectionPower::SquareRoot).Quiet());
  EXPECT_EQ(s.InputText(1), "-4");
}

TEST(OperateRounding, FourDecimalTexts) {
  // RoundedFourText drops trailing zeros, writes -0.00001 as "0" without a sign, keeps exponent
  // form for 1E300 and gives nothing for infinity; FixedFourText always writes four decimals.
  EXPECT_EQ(RoundedFourText(1.23445), "1.2345");  // halves away from zero, not to even
  EXPECT_EQ(RoundedFourText(-1.23445), "-1.2345");
  EXPECT_EQ(RoundedFourText(-0.00001), "0");
  EXPECT_EQ(RoundedFourText(123456789.123456), "123456789.1235");
  EXPECT_EQ(RoundedFourText(1E300), "1E+300");
  EXPECT_FALSE(RoundedFourText(std::numeric_limits<double>::infinity()));
  EXPECT_EQ(FixedFourText(30), "30.0000");
  EXPECT_EQ(FixedFourText(0.52359877), "0.5236");
  EXPECT_EQ(FixedFourText(-45.00001), "-45.0000");
  EXPECT_EQ(FixedFourText(-0.00001), "0.0000");
}

// ---- Trigonometry ---------------------------------------------------------------------------

constexpr AngleUnits kDegrees{true, false, false};
// The flags are in the order degrees, gradians, radians, as kDegrees and these two show.
constexpr AngleUnits kGradians{false, true, false};
constexpr AngleUnits kRadians{false, false, true};

TEST(OperateTrig, ResultsPerAngleUnit) {
  struct Case {
    AngleUnits units;
    TrigFunction function;
    const char* value;
    const char* text;
  };
  // Sine, cosine and tangent are rounded like the powers (cos 90 gives 0, sin of 3.14159265
  // radians gives 0); the inverse functions are written with four fixed decimals, and inverse sine
  // gives 0.0000 at 1 and beyond.
  const Case cases[] = {
      {kDegrees, TrigFunction::Sine, "30", "0.5"},
      {kDegrees, TrigFunction::Sine, "90", "1"},
      {kDegrees, TrigFunction::Cosine, "90", "0"},
      {kDegrees, TrigFunction::Cosine, "45", "0.7071"},
      {kDegrees, TrigFunction::Tangent, "45", "1"},
      {kDegrees, TrigFunction::Sine, "-90", "-1"},
      {kRadians, TrigFunction::Sine, "3.14159265", "0"},
      {kGradians, TrigFunction::Sine, "100", "1"},
      {kDegrees, TrigFunction::InverseSine, "0.5", "30.0000"},
      {kDegrees, TrigFunction::InverseSine, "1", "0.0000"},  // 0 at the ends of the domain
      {kDegrees, TrigFunction::InverseSine, "2", "0.0000"},
      {kDegrees, TrigFunction::InverseCosine, "0.5", "60.0000"},
      {kDegrees, TrigFunction::InverseTangent, "-1", "-45.0000"},
      {kRadians, TrigFunction::InverseSine, "0.5", "0.5236"},
      {kGradians, TrigFunction::InverseTangent, "1", "50.0000"},
      {AngleUnits{true, true, true}, TrigFunction::Sine, "30", "0.5"},  // degrees is computed last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " -> " + c.text);
    Scheme s = Empty();
    PutInput(s, 1, c.value);
    // An answer inside the band takes the same function.
    PutAnswer(s, 2, c.value, 3000, 3000);
    EXPECT_TRUE(TrigOfSelection(s, kBand, c.function, c.units).Quiet());
    EXPECT_EQ(s.InputText(1), c.text);
    EXPECT_EQ(s.AnswerText(2), c.text);
  }
}

TEST(OperateTrig, OnlySelectedBoxesChange) {
  Scheme s = Empty();
  PutInput(s, 1, "30");
  // Same value, but its corner at x 6000 is outside the band, so it stays "30".
  PutInput(s, 2, "30", kOutside, 1200);
  TrigOfSelection(s, kBand, TrigFunction::Sine, kDegrees);
  EXPECT_EQ(s.InputText(1), "0.5");
  EXPECT_EQ(s.InputText(2), "30");
}

// ---- Previous answer ------------------------------------------------------------------------

TEST(OperatePrevious, CombinesTheShownNumberWithTheSelectedInputs) {
  struct Case {
    PreviousOperation operation;
    const char* shown;
    const char* result;
  };
  // The selected inputs sum to 2 + 3 = 5 (input 3 lies outside, answer 2 does not take part), then
  // combine with the active answer's text: 10 + 5 gives 15, " 1,000 " + 5 gives 1005, -15 / 5
  // gives -3. A text that is not a whole number leaves the answer as it is.
  const Case cases[] = {
      {PreviousOperation::Add, "10", "15"},
      {PreviousOperation::Subtract, "10", "5"},
      {PreviousOperation::Multiply, "10", "50"},
      {PreviousOperation::Divide, "10", "2"},
      {PreviousOperation::Add, " 1,000 ", "1005"},  // blanks and thousands separators read
      {PreviousOperation::Divide, "-1.5E1", "-3"},
      // Not a number as a whole: nothing happens.
      {PreviousOperation::Add, "", ""},
      {PreviousOperation::Subtract, "*ERR-DIV", "*ERR-DIV"},
      {PreviousOperation::Multiply, "10 apples", "10 apples"},
      {PreviousOperation::Divide, "Missing  (", "Missing  ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " -> " + c.result);
    Scheme s = Empty();
    PutInput(s, 1, "2");
    PutInput(s, 2, "3", 2000);
    PutInput(s, 3, "100", kOutside);
    PutAnswer(s, 2, "1000", 3000, 3000);  // an answer in the band does not take part
    s.SelectAnswer(1);
    s.SetAnswerText(1, c.shown);
    EXPECT_TRUE(CombineWithPrevious(s, kBand, c.operation).Quiet());
    EXPECT_EQ(s.AnswerText(1), c.result);
    // The result is plain text: answer 1 has no formula afterwards.
    EXPECT_EQ(s.Formula(1), "");
  }
}

TEST(OperatePrevious, WithoutAnActiveAnswerTheMessageFollowsASuccessfulComputation) {
  const std::pair<PreviousOperation, const char*> cases[] = {
      {PreviousOperation::Add, "Select an Answer Box to Add to."},
      {PreviousOperation::Subtract, "Select an Answer Box to Subtract from."},
      {PreviousOperation::Multiply, "Select an Answer Box to Mulitply to."},
      {PreviousOperation::Divide, "Select an Answer Box to Divide from."},
  };
  // With no active answer, the sum of input 1 is still computed and only then is the message for
  // the operation shown.
  for (const auto& [operation, message] : cases) {
    Scheme s = Empty();
    PutInput(s, 1, "2");
    const OperateReport r = CombineWithPrevious(s, kBand, operation);
    EXPECT_EQ(r.message, message);
    EXPECT_EQ(r.title, ReportTitle::Tabulix);
    EXPECT_EQ(r.formula, "");
  }
  // Dividing by a zero sum fails before the message, with or without an active answer.
  Scheme s = Empty();
  PutInput(s, 1, "0");
  // A zero sum with no active answer gives no message at all.
  EXPECT_TRUE(CombineWithPrevious(s, kBand, PreviousOperation::Divide).Quiet());
  s.SelectAnswer(1);
  s.SetAnswerText(1, "10");
  // With an active answer, the zero sum again changes nothing and says nothing.
  EXPECT_TRUE(CombineWithPrevious(s, kBand, PreviousOperation::Divide).Quiet());
  EXPECT_EQ(s.AnswerText(1), "10");
  // An overflow also ends silently.
  PutInput(s, 1, "1E300");
  s.SetAnswerText(1, "1E300");
  // 1E300 times 1E300 is beyond the range of a double: quiet, and the answer keeps its text.
  EXPECT_TRUE(CombineWithPrevious(s, kBand, PreviousOperation::Multiply).Quiet());
  EXPECT_EQ(s.AnswerText(1), "1E300");
}

TEST(OperatePrevious, StrictNumberReading) {
  // The whole text must be a number: blanks at the ends and commas in the whole part are allowed;
  // a comma after the point, a leading comma, a second point, trailing letters, bare blanks or a
  // bare point, and an out-of-range exponent are not.
  EXPECT_EQ(StrictNumber("12.5"), 12.5);
  EXPECT_EQ(StrictNumber("  -3 "), -3);
  EXPECT_EQ(StrictNumber("1,234,567.5"), 1234567.5);
  EXPECT_EQ(StrictNumber("2E3"), 2000);
  for (const char* bad : {"", "  ", ".", "1.5.2", "12abc", "1.2,5", ",5", "abc", "1E999"})
    EXPECT_FALSE(StrictNumber(bad)) << bad;
}

// ---- Grouping boxes -------------------------------------------------------------------------

// A grouping box's place, size and shown flag, to compare in one go.
std::array<double, 5> Place(const GroupBox& g) { return {g.left, g.top, g.width, g.height, g.shown ? 1.0 : 0.0}; }

// White back and black text, so Plain holds for a label until a grouping box tints it.
void PutLabel(Scheme& s, int n, double left, double top) {
  s.EditLabel(n, [&](LabelBox& l) {
    l.inUse = true;
    l.left = left;
    l.top = top;
    l.back = tabulix::colours::kWhite;
    l.fore = tabulix::colours::kBlack;
  });
}
bool Tinted(const LabelBox& l) { return l.back == tabulix::colours::kGroupFill && l.fore == tabulix::colours::kGroupedLabelText; }
bool Plain(const LabelBox& l) { return l.back == tabulix::colours::kWhite && l.fore == tabulix::colours::kBlack; }

TEST(GroupingBoxes, SevenPlacedThenUndoneInReverseOrder) {
  Scheme s = Empty();
  // Each box spans 1000g to 1000g+500 across and 1000g to 1000g+400 down; label g at 1000g+100
  // lies in box g only.
  for (int g = 1; g <= 7; ++g) {
    EXPECT_TRUE(CanPlaceGroupBox(s));
    const double at = 1000.0 * g;
    PutLabel(s, g, at + 100, at + 100);
    EXPECT_TRUE(PlaceGroupBox(s, {at, at, at + 500, at + 400}));
    // Width and height are stored as right minus left and bottom minus top: 500 and 400.
    EXPECT_EQ(Place(s.Group(g)), (std::array<double, 5>{at, at, 500, 400, true}));
    EXPECT_TRUE(Tinted(s.Label(g)));
    EXPECT_EQ(s.nextGroupBox, g + 1);
    EXPECT_TRUE(CanUndoGroupBox(s));
  }
  EXPECT_FALSE(CanPlaceGroupBox(s));
  // The eighth box is refused and nextGroupBox stays at 8.
  EXPECT_FALSE(PlaceGroupBox(s, kBand));
  EXPECT_EQ(s.nextGroupBox, 8);

  for (int g = 7; g >= 5; --g) {
    // Undo hides the newest box and makes its labels plain, while the box below stays shown and
    // its label stays tinted.
    EXPECT_TRUE(UndoGroupBox(s));
    EXPECT_FALSE(s.Group(g).shown);
    EXPECT_TRUE(s.Group(g - 1).shown);
    EXPECT_TRUE(Plain(s.Label(g)));
    EXPECT_TRUE(Tinted(s.Label(g - 1)));
    EXPECT_TRUE(CanPlaceGroupBox(s));
  }
  EXPECT_EQ(s.nextGroupBox, 5);
  // The undone place is kept until the box is used again.
  EXPECT_EQ(s.Group(7).left, 7000);
  // Undo until it reports that nothing is left.
  while (UndoGroupBox(s)) {
  }
  EXPECT_EQ(s.nextGroupBox, 1);
  EXPECT_FALSE(CanUndoGroupBox(s));
}

TEST(GroupingBoxes, UndoRecolorsByWhereLabelsLieNow) {
  Scheme s = Empty();
  PutLabel(s, 1, 1500, 1500);  // in both boxes
  PutLabel(s, 2, 1100, 1100);  // in the older box only
  PutLabel(s, 3, 3000, 3000);  // moved out of the newer box after grouping
  PutLabel(s, 4, 8000, 8000);  // moved into the newer box after grouping
  PutLabel(s, 5, 4000, 1500);  // on the newer box's right edge
  s.EditLabel(1, [](LabelBox& l) {
    l.graphical = true;
    l.border = true;
    l.bold = true;
  });
  PlaceGroupBox(s, {1000, 1000, 5000, 5000});
  PlaceGroupBox(s, {1400, 1400, 5400, 4900});
  // At placing, label 5 at x 4000 lies inside the newer band, whose right edge is 5400.
  EXPECT_TRUE(Tinted(s.Label(5)));  // the newer band reaches to 5400
  s.EditLabel(3, [](LabelBox& l) { l.left = 4500; });
  s.EditLabel(4, [](LabelBox& l) { l.left = l.top = 2000; });
  // The newer box now spans 1400 to 4000 across, so Undo judges labels against this place, not the
  // one at grouping.
  s.EditGroup(2, [](GroupBox& g) { g.width = 2600; });  // right edge now at 4000, where label 5 lies

  ASSERT_TRUE(UndoGroupBox(s));
  // Label 1 is inside the undone box now, so it turns plain; its border and bold flags stay.
  EXPECT_TRUE(Plain(s.Label(1)));  // in the overlap: white although the older box still stands
  EXPECT_TRUE(s.Label(1).border);
  EXPECT_TRUE(s.Label(1).bold);
  // Label 2 at 1100 was never in the newer box, so it keeps the older box's tint.
  EXPECT_TRUE(Tinted(s.Label(2)));
  // Label 3 moved to x 4500, out of the newer box, so it stays tinted.
  EXPECT_TRUE(Tinted(s.Label(3)));
  // Label 4 moved to 2000,2000, into the newer box, so it turns plain.
  EXPECT_TRUE(Plain(s.Label(4)));
  // Label 5 sits on the right edge, which does not count as inside, so it stays tinted.
  EXPECT_TRUE(Tinted(s.Label(5)));
  EXPECT_TRUE(s.Group(1).shown);
}

TEST(GroupingBoxes, HiddenLabelsInTheBandAreTintedToo) {
  Scheme s = Empty();
  // A label that is not in use still gets the tint when its corner lies inside the band.
  PutLabel(s, 1, 1200, 1200);
  s.EditLabel(1, [](LabelBox& l) { l.inUse = false; });
  PlaceGroupBox(s, kBand);
  EXPECT_TRUE(Tinted(s.Label(1)));
}

}  // namespace
}  // namespace tabulix
