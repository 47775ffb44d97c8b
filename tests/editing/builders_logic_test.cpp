// The formula builders' logic over the model, without widgets: Click&Build sequences and wraps,
// drops on the operator tiles, typed entry refusals and analysis, and the wizard's steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/click_build.h"
#include "editing/formula_entry.h"
#include "editing/operator_drop.h"
#include "editing/wizard_steps.h"
#include "core/evaluator.h"
#include "core/resolution.h"
#include "core/scheme.h"

namespace tabulix::editing {
namespace {

// A scheme with answers 1..3 in use and answer `active` selected.
Scheme SchemeWithAnswer(int active) {
  Scheme scheme;
  for (int n = 1; n <= 3; ++n) scheme.EditAnswer(n, [](AnswerBox& box) { box.inUse = true; });
  scheme.SelectAnswer(active);
  return scheme;
}

// ---- Click&Build -------------------------------------------------------------------------------

// One step of a click sequence: a reference click ("T4", "A2") or a key.
struct Click {
  // 'T' and 'A' steps read only n, and 'K' steps read only key.
  char kind;  // 'T' input, 'A' answer, 'K' key
  int n;
  Tile key;
};
// Reference clicks fill key with Addition, but the replay loops never read key unless kind is 'K'.
Click T(int n) { return {'T', n, Tile::Addition}; }
Click A(int n) { return {'A', n, Tile::Addition}; }
Click K(Tile key) { return {'K', 0, key}; }

struct Sequence {
  const char* name;
  std::vector<Click> clicks;
  std::string text;
};

// Each case's clicks are replayed on a fresh scheme, and the test compares the text they leave in
// answer 3. Trig keys open "(SIN(" and close it with "))" after the next reference, but arc sine
// leaves it open. Root and Square wrap only the last operand. For example, "I1 + I2" followed by
// Root puts "(" before " I2" and appends "R)", which gives "I1 +( I2R)". When the text is a single
// operand such as "I5", the whole text is wrapped.
TEST(ClickBuildTest, ClickSequencesWriteTheActiveAnswersText) {
  using enum Tile;
  const std::vector<Sequence> cases = {
      {"references and operators", {T(1), K(Multiply), T(12), K(Addition), A(2)}, "I1 * I12 + A2"},
      {"all operators", {T(1), K(Subtraction), T(2), K(Divide), T(3), K(Exponent), T(4)}, "I1 - I2 / I3^I4"},
      {"brackets", {K(InsertOpen), T(2), K(Multiply), T(1), K(InsertClose), K(Addition), T(8)}, "(I2 * I1) + I8"},
      {"sine closes itself", {K(Sine), T(4)}, "(SIN(I4))"},
      {"cosine and tangent too", {K(Cosine), T(1), K(Addition), K(Tangent), A(1)}, "(COS(I1)) + (TAN(A1))"},
      {"arc sine stays open", {K(ArcSine), T(4)}, "(ASIN(I4"},
      {"arc sine closed by hand", {K(ArcSine), T(4), K(InsertClose), K(InsertClose)}, "(ASIN(I4))"},
      {"own answer adds nothing but still closes", {K(Sine), A(3)}, "(SIN())"},
      {"root of the last operand", {T(1), K(Addition), T(2), K(SquareRoot)}, "I1 +( I2R)"},
      {"square of the last operand", {T(1), K(Multiply), T(2), K(Square)}, "I1 *( I2SQ)"},
      {"root of a group", {K(InsertOpen), T(1), K(Addition), T(2), K(InsertClose), K(SquareRoot)}, "((I1 + I2)R)"},
      {"square of a group", {K(InsertOpen), T(1), K(Addition), T(2), K(InsertClose), K(Square)}, "((I1 + I2)SQ)"},
      {"root of a sine", {K(Sine), T(4), K(SquareRoot)}, "(SIN((I4))R)"},
      {"root of a short text", {T(5), K(SquareRoot)}, "(I5R)"},
      {"root of three characters", {T(10), K(SquareRoot)}, "(I10R)"},
      {"root of nothing", {K(SquareRoot)}, "(R)"},
      {"backspace drops one character", {T(1), K(Addition), T(2), K(Backspace)}, "I1 + I"},
      {"backspace cancels a pending sine", {K(Sine), K(Backspace), T(4)}, "(SINI4"},
      {"backspace on nothing", {K(Backspace)}, ""},
  };
  // A fresh scheme for each case keeps earlier cases from leaking text or a pending trig state.
  // Answer 3 is the active one, so A(3) clicks on the answer being built, which the "own answer"
  // case shows adds nothing.
  for (const Sequence& c : cases) {
    Scheme scheme = SchemeWithAnswer(3);
    ClickBuild build(scheme);
    // Build mode has to be on before any click, or nothing is written (see the test below).
    // Turning it on also empties the active answer's text.
    build.SetBuildMode(true);
    for (const Click& click : c.clicks) {
      if (click.kind == 'T') build.ClickInput(click.n);
      if (click.kind == 'A') build.ClickAnswer(click.n);
      if (click.kind == 'K') build.Press(click.key);
    }
    EXPECT_EQ(scheme.AnswerText(3), c.text) << c.name;
  }
}

// In the first text, the first R is at index 4 and the last "(" before it is at index 0. So "("
// goes at index 0 and "R)" is appended to the end, which brackets everything rather than only "(I2
// + I3)". The SQ case works the same way from its first Q.
TEST(ClickBuildTest, SecondRootBalancesInsideTheFirstRoot) {
  // The balancing "(" goes after the last "(" before the first R of the whole text.
  EXPECT_EQ(WrapLastOperand("(I1R) + (I2 + I3)", "R)"), "((I1R) + (I2 + I3)R)");
  // Hutch acts on the first Q only.
  EXPECT_EQ(WrapLastOperand("(I1SQ) + (I2)", "SQ)"), "((I1SQ) + (I2)SQ)");
}

// Outside build mode, clicks and keys leave "42" in place. Inside build mode with no selected
// answer, nothing is written either.
TEST(ClickBuildTest, NothingIsWrittenOutsideBuildModeOrWithoutAnActiveAnswer) {
  Scheme scheme = SchemeWithAnswer(1);
  scheme.SetAnswerText(1, "42");
  ClickBuild build(scheme);
  build.ClickInput(1);
  build.Press(Tile::Addition);
  EXPECT_EQ(scheme.AnswerText(1), "42");

  build.SetBuildMode(true);
  EXPECT_EQ(scheme.AnswerText(1), "");  // ticking starts a new formula
  // Unselecting after the mode is on shows that the active answer is checked at each click, not
  // only when the mode is turned on.
  scheme.UnselectAnswers();
  build.ClickInput(1);
  build.Press(Tile::Sine);
  EXPECT_EQ(scheme.AnswerText(1), "");
}

// Pressing Sine sets the scheme's trigPending flag. Turning build mode off clears it but keeps the
// half-built text "(SIN(". The stored formula changes only through Solve.
TEST(ClickBuildTest, TogglingClearsTrigPendingAndUntickingKeepsThePartialText) {
  Scheme scheme = SchemeWithAnswer(1);
  scheme.SetFormula(1, "I1 * 2");
  ClickBuild build(scheme);
  build.SetBuildMode(true);
  build.Press(Tile::Sine);
  EXPECT_TRUE(scheme.trigPending);
  build.SetBuildMode(false);
  EXPECT_FALSE(scheme.trigPending);
  EXPECT_FALSE(scheme.BuildMode());
  EXPECT_EQ(scheme.AnswerText(1), "(SIN(");
  EXPECT_EQ(scheme.Formula(1), "I1 * 2");  // nothing stored without Solve
}

// The inputs are I1=6, I2=7, I4=2 and I8=4. So ((7 * 6) + 4) / 2 = 46 / 2 = 23. Solve stores the
// formula, writes 23 as the answer text, records the substituted text in resolvedText and turns
// build mode off. outcome.answer reports which answer was solved (2), not its value.
TEST(ClickBuildTest, SolveStoresEvaluatesAndEndsBuildMode) {
  Scheme scheme = SchemeWithAnswer(2);
  scheme.SetInputText(1, "6");
  scheme.SetInputText(2, "7");
  scheme.SetInputText(4, "2");
  scheme.SetInputText(8, "4");
  EvalFunc eval;
  ClickBuild build(scheme);
  build.SetBuildMode(true);
  for (Click c : {K(Tile::InsertOpen), K(Tile::InsertOpen), T(2), K(Tile::Multiply), T(1), K(Tile::InsertClose),
                  K(Tile::Addition), T(8), K(Tile::InsertClose), K(Tile::Divide), T(4)}) {
    if (c.kind == 'T') build.ClickInput(c.n);
    if (c.kind == 'K') build.Press(c.key);
  }
  // SolveOutcome carries the solved answer's number, a failure flag and the formula taken from the
  // answer's text.
  const ClickBuild::SolveOutcome outcome = build.Solve(eval);
  EXPECT_EQ(outcome.answer, 2);
  EXPECT_FALSE(outcome.failed);
  EXPECT_EQ(outcome.formula, "((I2 * I1) + I8) / I4");
  EXPECT_EQ(scheme.Formula(2), "((I2 * I1) + I8) / I4");
  EXPECT_EQ(scheme.AnswerText(2), "23");
  EXPECT_EQ(scheme.resolvedText, "((7 * 6) + 4) / 2");
  EXPECT_FALSE(scheme.BuildMode());
}

// On failure, Solve still stores the text as the formula, leaves it in the box and keeps build
// mode on, so the user can correct it.
TEST(ClickBuildTest, SolveFailureKeepsBuildModeAndTheBoxButStoresTheFormula) {
  Scheme scheme = SchemeWithAnswer(1);
  EvalFunc eval;
  ClickBuild build(scheme);
  build.SetBuildMode(true);
  std::string huge = "1";
  // This gives 121 ones and 120 plus signs, which is 241 tokens, all at one bracket level.
  for (int i = 0; i < 120; ++i) huge += " + 1";  // too many tokens for one bracket level
  scheme.SetAnswerText(1, huge);
  const ClickBuild::SolveOutcome outcome = build.Solve(eval);
  EXPECT_TRUE(outcome.failed);
  EXPECT_TRUE(scheme.BuildMode());
  EXPECT_EQ(scheme.Formula(1), huge);
  EXPECT_EQ(scheme.AnswerText(1), huge);

  scheme.UnselectAnswers();
  EXPECT_EQ(build.Solve(eval).answer, 0);  // no active answer: only unticks
  EXPECT_FALSE(scheme.BuildMode());
}

// ---- Drops on the operator tiles ----------------------------------------------------------------

TEST(OperatorDropTest, DropsCombineValuesAndExtendTheTracker) {
  // Each row gives the active answer's text, the dropped input's text, the tile, and the expected
  // new answer text.
  struct Case {
    const char* answer;
    const char* dropped;
    Tile tile;
    const char* result;
  };
  // When the answer is "0", empty or an error text, the dropped text is copied verbatim, spaces
  // and trailing zeros included. Otherwise the two values are combined. Square Root ignores the
  // answer and takes the root of the dropped value. The results show 0.1 + 0.2 written as 0.3,
  // large values in E notation, and the root of 2 cut to 14 significant digits.
  const std::vector<Case> cases = {
      {"0", "5", Tile::Multiply, "5"},   // the copy rule
      {"", " 5.50", Tile::Addition, " 5.50"},  // copied unchanged
      {"*ERR-DIV", "3", Tile::Divide, "3"},
      {"5", "3", Tile::Multiply, "15"},
      {"10", "4", Tile::Divide, "2.5"},
      {"10", "2", Tile::Exponent, "100"},
      {"10", "4", Tile::Subtraction, "6"},
      {"0.1", "0.2", Tile::Addition, "0.3"},
      {"1E+14", "100", Tile::Multiply, "1E+16"},
      {"3", "0", Tile::SquareRoot, "0"},
      {"3", "16", Tile::SquareRoot, "4"},
      {"3", "2", Tile::SquareRoot, "1.4142135623731"},
  };
  for (const Case& c : cases) {
    Scheme scheme = SchemeWithAnswer(2);
    scheme.SetAnswerText(2, c.answer);
    scheme.SetInputText(7, c.dropped);
    // {false, 7} names input 7, while {true, n} names answer n, as the "A1" tracker entries below
    // show.
    const DropOutcome outcome = DropOnTile(scheme, {false, 7}, c.tile, "");
    EXPECT_FALSE(outcome.failed) << c.answer << " " << c.dropped;
    EXPECT_EQ(scheme.AnswerText(2), c.result) << c.answer << " " << c.dropped;
    // Each successful drop colours the dropped box with kUsedMark.
    EXPECT_EQ(scheme.Input(7).back, kUsedMark);
  }
}

// The answer starts empty, so dropping I1=2 copies 2, and the tracker starts with just "I1". Then
// 2 ^ 3 = 8, 8 - 4 = 4, 4 * A1 (now 4) = 16, and 16 / 2 = 8. Each tracker entry adds the tile's
// operator and the reference.
TEST(OperatorDropTest, TrackerTextsFollowTheDrops) {
  Scheme scheme = SchemeWithAnswer(1);
  scheme.SetInputText(1, "2");
  scheme.SetInputText(2, "3");
  scheme.SetInputText(12, "4");
  std::string tracker = DropOnTile(scheme, {false, 1}, Tile::Addition, "").tracker;
  EXPECT_EQ(tracker, "I1");
  tracker = DropOnTile(scheme, {false, 2}, Tile::Exponent, tracker).tracker;
  EXPECT_EQ(tracker, "I1 ^I2");
  EXPECT_EQ(scheme.AnswerText(1), "8");
  tracker = DropOnTile(scheme, {false, 12}, Tile::Subtraction, tracker).tracker;
  tracker = DropOnTile(scheme, {true, 1}, Tile::Multiply, tracker).tracker;
  tracker = DropOnTile(scheme, {false, 1}, Tile::Divide, tracker).tracker;
  EXPECT_EQ(tracker, "I1 ^I2 - I12 * A1 / I1");
  EXPECT_EQ(scheme.AnswerText(1), "8");  // (8 - 4) * 4 / 2
  EXPECT_EQ(scheme.Answer(1).back, kUsedMark);  // its own box, dropped on a tile
  // Square Root starts the tracker afresh as "I12 ^.5 " rather than extending it, and it replaces
  // the answer with the root of 4.
  EXPECT_EQ(DropOnTile(scheme, {false, 12}, Tile::SquareRoot, tracker).tracker, "I12 ^.5 ");
  EXPECT_EQ(scheme.AnswerText(1), "2");
}

// The four cases are division by zero, the root of a negative, a negative base raised to 0.5, and
// a product too large to hold. Each one reports failure and leaves the tracker, the answer text
// and the box colour as they were.
TEST(OperatorDropTest, FailuresChangeNothing) {
  struct Case {
    const char* answer;
    const char* dropped;
    Tile tile;
  };
  for (const Case& c : std::vector<Case>{{"7", "0", Tile::Divide},
                                         {"7", "-4", Tile::SquareRoot},
                                         {"-8", "0.5", Tile::Exponent},
                                         {"1E+300", "1E+300", Tile::Multiply}}) {
    Scheme scheme = SchemeWithAnswer(1);
    scheme.SetAnswerText(1, c.answer);
    scheme.SetInputText(3, c.dropped);
    const Rgb before = scheme.Input(3).back;
    const DropOutcome outcome = DropOnTile(scheme, {false, 3}, c.tile, "I1");
    EXPECT_TRUE(outcome.failed) << c.answer << " " << c.dropped;
    EXPECT_EQ(outcome.tracker, "I1");
    EXPECT_EQ(scheme.AnswerText(1), c.answer);
    EXPECT_EQ(scheme.Input(3).back, before);
  }
}

// Answer 1 is in use but not selected. So drops only extend or restart the tracker, and neither
// the answer nor the dropped box's colour changes.
TEST(OperatorDropTest, WithoutAnActiveAnswerOnlyTheTrackerGrows) {
  Scheme scheme;
  scheme.EditAnswer(1, [](AnswerBox& box) { box.inUse = true; });
  scheme.SetAnswerText(1, "5");
  scheme.SetInputText(1, "3");
  const Rgb before = scheme.Input(1).back;
  EXPECT_EQ(DropOnTile(scheme, {false, 1}, Tile::Addition, "A1").tracker, "A1 + I1");
  EXPECT_EQ(DropOnTile(scheme, {false, 1}, Tile::SquareRoot, "A1").tracker, "I1 ^.5 ");
  EXPECT_EQ(scheme.AnswerText(1), "5");
  EXPECT_EQ(scheme.Input(1).back, before);
  // The root belongs to the active answer: a negative value is no failure without one, and the
  // tracker still shows the drop.
  scheme.SetInputText(2, "-4");
  const DropOutcome negative = DropOnTile(scheme, {false, 2}, Tile::SquareRoot, "I1 ^.5 ");
  EXPECT_FALSE(negative.failed);
  EXPECT_EQ(negative.tracker, "I2 ^.5 ");
  EXPECT_EQ(scheme.AnswerText(1), "5");
}

// Discard never extends the tracker. An input box is taken out of use and its text set to "0".
TEST(OperatorDropTest, DiscardHidesTheBoxAndZeroesItsText) {
  Scheme scheme = SchemeWithAnswer(1);
  scheme.EditInput(4, [](InputBox& box) { box.inUse = true; });
  scheme.SetInputText(4, "9");
  scheme.SetFormula(2, "I4 * 2");
  EXPECT_EQ(DropOnTile(scheme, {false, 4}, Tile::Discard, "I1").tracker, "I1");
  EXPECT_FALSE(scheme.Input(4).inUse);
  EXPECT_EQ(scheme.InputText(4), "0");
  // An answer box goes, and nothing else changes: its option stays, and so does the choice of
  // the active answer, even when the discarded box is the active one.
  for (const int n : {2, 1}) {
    scheme.EditAnswer(n, [](AnswerBox& box) { box.inUse = true; });
    scheme.SetAnswerText(n, "12");
    const int active = SelectedAnswer(scheme);
    DropOnTile(scheme, {true, n}, Tile::Discard, "");
    EXPECT_FALSE(BoxShown(scheme.Answer(n))) << n;
    EXPECT_TRUE(scheme.Answer(n).inUse) << n;  // its option button shows
    EXPECT_EQ(scheme.AnswerText(n), "0") << n;
    EXPECT_EQ(SelectedAnswer(scheme), active) << n;
  }
  EXPECT_EQ(scheme.Formula(2), "I4 * 2");  // the stored formula stays
}

// ---- Typed entry and analysis --------------------------------------------------------------------

TEST(FormulaEntryTest, KeyRefusalsOfTheTwoTypedPaths) {
  // Each key is checked against both typed paths: the formula-data dialog and the panel. Both
  // refuse the same keys here. Only the panel attaches a message, and only for comma, '$', '%',
  // '=' and backslash. Brackets, letters and '^' pass both.
  struct Case {
    char32_t key;
    bool dialogDrops;
    bool panelDrops;
    std::string_view panelMessage;
  };
  const std::vector<Case> cases = {
      {U',', true, true, "Do not use a comma"}, {U'$', true, true, "Do not use a '$'"},
      {U'%', true, true, "Do not use a '%'"},   {U'=', true, true, "Do not use an '='"},
      {U'\\', true, true, "Did you mean '/' ?"}, {U'!', true, true, ""},
      {U'@', true, true, ""},                   {U'#', true, true, ""},
      {U'&', true, true, ""},                   {U'(', false, false, ""},
      {U'I', false, false, ""},                 {U'^', false, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DroppedInFormulaData(c.key), c.dialogDrops) << static_cast<char>(c.key);
    const KeyRefusal refusal = RefusePanelKey(c.key);
    EXPECT_EQ(refusal.dropped, c.panelDrops) << static_cast<char>(c.key);
    // A refusal with no message is compared as an empty string. Tr is applied to the message
    // before the comparison.
    EXPECT_EQ(refusal.message ? Tr(*refusal.message) : std::string(), c.panelMessage) << static_cast<char>(c.key);
  }
}

// With I1 = 4, EnterFormula stores "I1 * 3" and evaluates it to 12. AssignFormula stores without
// evaluating, and RevealFormula copies the stored formula into the box. The two clears differ only
// in the text left behind: "0" or empty.
TEST(FormulaEntryTest, EnterAssignClearAndReveal) {
  Scheme scheme = SchemeWithAnswer(1);
  scheme.SetInputText(1, "4");
  EvalFunc eval;
  EnterFormula(scheme, eval, 1, "I1 * 3");
  EXPECT_EQ(scheme.Formula(1), "I1 * 3");
  EXPECT_EQ(scheme.AnswerText(1), "12");

  AssignFormula(scheme, 1, "I1 + 1");  // stored, not evaluated
  EXPECT_EQ(scheme.Formula(1), "I1 + 1");
  EXPECT_EQ(scheme.AnswerText(1), "12");

  RevealFormula(scheme, 1);
  EXPECT_EQ(scheme.AnswerText(1), "I1 + 1");

  ClearFormula(scheme, 1);
  EXPECT_EQ(scheme.Formula(1), "");
  EXPECT_EQ(scheme.AnswerText(1), "0");
  scheme.SetFormula(1, "I1");
  ClearFormulaData(scheme, 1);
  EXPECT_EQ(scheme.Formula(1), "");
  EXPECT_EQ(scheme.AnswerText(1), "");

  EnterFormula(scheme, eval, 1, "I1 / 0");  // a failing formula keeps its text
  EXPECT_EQ(scheme.Formula(1), "I1 / 0");
  EXPECT_EQ(scheme.AnswerText(1), "*ERR-DIV");
}

class RecordingObserver : public EvalObserver {
 public:
  // Only the first argument of each bracket error, the hint, is kept, in call order.
  void BracketError(std::string_view hint, std::string_view) override { hints.emplace_back(hint); }
  std::vector<std::string> hints;
};

// With I1=2, I2=3 and I3=4, the simplified text substitutes values and reduces each balanced
// bracket group to its result. So "(I1 + I2) * I3" becomes "5 * 4". An unbalanced bracket stays as
// typed, and the verdict names the missing side. Mixed operators with no brackets get the brackets
// advice.
TEST(FormulaEntryTest, AnalysisVerdictsAndSimplifiedExpressions) {
  struct Case {
    const char* formula;
    const char* simplified;
    const char* verdict;
    bool advice;
  };
  const std::vector<Case> cases = {
      {"I1 + I2 * I3", "2 + 3 * 4", "Consider using brackets ()", true},
      {"(I1 + I2) * I3", "5 * 4", "No errors found", false},
      {"I1 + I2", "2 + 3", "No errors found", false},
      {"((I1 + I2) * I3) - I1", "20 - 2", "No errors found", false},
      {"(I1 + I2", "(2 + 3", "Missing )", true},
      {"I1 + I2)", "2 + 3)", "Missing (", true},
      {"I1 * I2 - I3)", "2 * 3 - 4)", "Consider using brackets ()", true},
  };
  for (const Case& c : cases) {
    Scheme scheme = SchemeWithAnswer(2);
    scheme.SetInputText(1, "2");
    scheme.SetInputText(2, "3");
    scheme.SetInputText(3, "4");
    scheme.SetFormula(2, c.formula);
    RecordingObserver observer;
    EvalFunc eval({}, &observer);
    const Analysis analysis = AnalyzeFormula(scheme, eval, 2);
    // The title carries the answer's number, here 2.
    EXPECT_EQ(analysis.title, "Analyze Answer 2 Equation");
    EXPECT_EQ(analysis.formula, c.formula);
    EXPECT_EQ(analysis.simplified, c.simplified) << c.formula;
    EXPECT_EQ(analysis.verdict, c.verdict) << c.formula;
    EXPECT_EQ(analysis.advice, c.advice) << c.formula;
  }
}

// ---- The wizard's steps ----------------------------------------------------------------------------

TEST(WizardStepsTest, TheWorkedExampleBuildsTheFormulaInThreeSteps) {
  // TakeStep brackets the line, stores it as the next step, empties the line and returns the
  // step's number. Inserting the step at caret 0 and typing on then nests it, one level per step.
  WizardSteps steps;
  std::string line = "I2 * I1";
  EXPECT_EQ(steps.TakeStep(line), 1);
  EXPECT_EQ(line, "");
  EXPECT_EQ(steps.Step(1), "(I2 * I1)");
  InsertAtCaret(line, 0, 0, steps.Step(1));
  line += " + I8";
  EXPECT_EQ(steps.TakeStep(line), 2);
  EXPECT_EQ(steps.Step(2), "((I2 * I1) + I8)");
  InsertAtCaret(line, 0, 0, steps.Step(2));
  line += " / I4";
  steps.TakeStep(line);
  EXPECT_EQ(steps.Step(3), "(((I2 * I1) + I8) / I4)");
  // Finish returns the given text when it is not empty. Otherwise it returns the last listed step.
  EXPECT_EQ(steps.Finish(""), "(((I2 * I1) + I8) / I4)");
  EXPECT_EQ(steps.Finish("I1 + I2"), "I1 + I2");
}

TEST(WizardStepsTest, EditingAStepChangesEveryStepThatContainsIt) {
  WizardSteps steps;
  std::string line = "I2 * I1";
  steps.TakeStep(line);
  line = "(I2 * I1) + I8";
  steps.TakeStep(line);
  // The edit is applied inside every stored step, so step 2, which embeds step 1, follows the
  // change.
  steps.EditStep("(I2 * I1)", "(I2 * I3)");
  EXPECT_EQ(steps.Step(1), "(I2 * I3)");
  EXPECT_EQ(steps.Step(2), "((I2 * I3) + I8)");
}

// An empty line still makes a step, "()". From the sixth attempt on, TakeStep returns 0 and
// empties the line. Counter keeps counting while Listed stays at 5.
TEST(WizardStepsTest, AtMostFiveStepsAreListedAndEmptyStepsAreBrackets) {
  WizardSteps steps;
  std::string line;
  EXPECT_EQ(steps.TakeStep(line), 1);
  EXPECT_EQ(steps.Step(1), "()");
  for (int i = 2; i <= 5; ++i) {
    line = "I" + std::to_string(i);
    EXPECT_EQ(steps.TakeStep(line), i);
  }
  line = "I6";
  EXPECT_EQ(steps.TakeStep(line), 0);  // dropped, the line emptied
  EXPECT_EQ(line, "");
  EXPECT_EQ(steps.Counter(), 6);
  EXPECT_EQ(steps.Listed(), 5);
  EXPECT_EQ(steps.Finish(""), "(I5)");  // after more than five attempts: the fifth step
}

TEST(WizardStepsTest, KeyFilterAndOperatorImages) {
  // "sin" typed gives I only.
  std::string typed;
  for (char32_t c : std::u32string(U"SIN")) {
    if (FilterWizardKey(c, false) == WizardKey::Pass) typed += static_cast<char>(c);
  }
  EXPECT_EQ(typed, "I");
  EXPECT_EQ(FilterWizardKey(U'A', false), WizardKey::Pass);
  EXPECT_EQ(FilterWizardKey(U'(', false), WizardKey::BracketMessage);
  // The second argument selects the Edit Step line, where brackets pass. On the main line a
  // bracket gives BracketMessage instead.
  EXPECT_EQ(FilterWizardKey(U')', true), WizardKey::Pass);  // the Edit Step line accepts brackets
  for (char32_t c : std::u32string(U",!@#$%&=\\")) EXPECT_EQ(FilterWizardKey(c, true), WizardKey::Swallow);
  EXPECT_EQ(FilterWizardKey(U'\r', false), WizardKey::TakeStep);

  std::string line;
  // The return value is the caret position, which is the length of "(SIN(", that is 5. This puts
  // the next reference inside the inner bracket.
  EXPECT_EQ(AppendOperator(line, kWizardOperators[7]), 5);  // Sine: caret after "(SIN("
  EXPECT_EQ(line, "(SIN())");
  line = "I1";
  AppendOperator(line, kWizardOperators[5]);  // Square Root
  // Square Root appends "R " to the operand instead of wrapping it, so the bracket comes only from
  // TakeStep.
  EXPECT_EQ(line, "I1R ");
  WizardSteps steps;
  steps.TakeStep(line);
  EXPECT_EQ(steps.Step(1), "(I1R )");

  line = "I8 + XX";
  // The caret is at 5 with a 2-character selection, so "XX" is replaced. The new caret is 5 + 9 =
  // 14, just after the inserted "(I2 * I1)".
  EXPECT_EQ(InsertAtCaret(line, 5, 2, "(I2 * I1)"), 14);  // replaces the selection
  EXPECT_EQ(line, "I8 + (I2 * I1)");
}

}  // namespace
}  // namespace tabulix::editing
