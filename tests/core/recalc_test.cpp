#include "core/recalc.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/evaluator.h"
#include "core/resolution.h"
#include "core/scheme.h"
#include "full_scheme.h"

namespace tabulix {
namespace {

class Recalc : public ::testing::Test {
 protected:
  EvalFunc eval{[] { return AngleUnits{}; }};
  RecalcWorkspace recalc;
  Scheme s;
};

TEST_F(Recalc, SolveRunsTwoPassesSoOneBackwardStepSettles) {
  s.SetFormula(1, "I1 + A2");
  s.SetFormula(2, "I2 * 2");
  s.SetInputText(1, "1");
  s.SetInputText(2, "5");
  ASSERT_TRUE(Solve(s, eval, recalc));
  EXPECT_EQ(s.AnswerText(1), "11");
  EXPECT_EQ(s.AnswerText(2), "10");
}

TEST_F(Recalc, ChainsAgainstTheNumberingSettleOneStepPerSolve) {
  s.SetFormula(1, "A2 * 1");
  s.SetFormula(2, "A3 * 1");
  s.SetFormula(3, "I1 * 1");
  s.SetInputText(1, "4");
  Solve(s, eval, recalc);
  EXPECT_EQ(s.AnswerText(3), "4");
  EXPECT_EQ(s.AnswerText(2), "4");
  EXPECT_EQ(s.AnswerText(1), "0");  // still the value from before
  Solve(s, eval, recalc);
  EXPECT_EQ(s.AnswerText(1), "4");
}

TEST_F(Recalc, ShortFormulasAreSkippedExceptByF1) {
  s.SetFormula(1, "I1");
  s.SetInputText(1, "7");
  s.SetAnswerText(1, "keep");
  Solve(s, eval, recalc);
  RecalcAnswer(s, eval, 1);
  EXPECT_EQ(s.AnswerText(1), "keep");
  EvaluateAnswer(s, eval, 1);
  EXPECT_EQ(s.AnswerText(1), "7");
}

TEST_F(Recalc, ErrorsShowInTheAnswerAndReadAsZeroElsewhere) {
  s.SetFormula(1, "I1 / I2");
  s.SetFormula(2, "A1 + 1");
  s.SetInputText(1, "3");
  Solve(s, eval, recalc);
  EXPECT_EQ(s.AnswerText(1), "*ERR-DIV");
  EXPECT_EQ(s.AnswerText(2), "1");
  EXPECT_EQ(s.resolvedText, "0 + 1");  // what the equation box shows afterwards
}

TEST_F(Recalc, AnAbortEndsBothPassesAndKeepsWhatWasDone) {
  std::string huge = "1";
  for (int i = 0; i < 60; ++i) huge += " + 1";
  s.SetFormula(1, "I1 * 2");
  s.SetFormula(2, huge);
  s.SetFormula(3, "I1 * 3");
  s.SetInputText(1, "2");
  EXPECT_FALSE(Solve(s, eval, recalc));
  EXPECT_EQ(s.AnswerText(1), "4");
  EXPECT_EQ(s.AnswerText(3), "0");
  EXPECT_THROW(RecalcAnswer(s, eval, 2), EvaluationAborted);
}

TEST_F(Recalc, SolveLeavesTheLastWorkingTextInTheFormulaStore) {
  s.SetFormula(1, "(I1 + I2) * I3");
  s.SetInputText(1, "1");
  s.SetInputText(2, "2");
  s.SetInputText(3, "4");
  Solve(s, eval, recalc);
  EXPECT_EQ(s.AnswerText(1), "12");
  EXPECT_EQ(s.Formulas().workingText, "3*4");
}

TEST_F(Recalc, DecimalPlacesRewriteTheDisplayUntilTheNextRecalculation) {
  s.SetFormula(1, "I1 / I2");
  s.SetInputText(1, "3.1416");
  s.SetInputText(2, "1");
  Solve(s, eval, recalc);
  RoundAnswer(s, 1, 2);
  EXPECT_EQ(s.AnswerText(1), "3.14");
  RoundAnswer(s, 1, 4);
  EXPECT_EQ(s.AnswerText(1), "3.14");
  s.SetFormula(2, "A1 * 1");
  RecalcAnswer(s, eval, 2);
  EXPECT_EQ(s.AnswerText(2), "3.14");  // other formulas read the rounded text
  Solve(s, eval, recalc);
  EXPECT_EQ(s.AnswerText(1), "3.1416");
  s.SetAnswerText(1, "*ERR-DIV");
  RoundAnswer(s, 1, 2);
  EXPECT_EQ(s.AnswerText(1), "*ERR-DIV");
}

TEST(Scheme, SelectAnswerColoursAndEmptiesInBuildMode) {
  Scheme s;
  s.SetAnswerText(3, "12");
  s.SelectAnswer(3);
  EXPECT_EQ(s.ActiveAnswer(), 3);
  EXPECT_TRUE(s.Answer(3).selectorOn);
  EXPECT_EQ(s.Answer(3).back, tabulix::colours::kActiveAnswer);
  EXPECT_EQ(s.Answer(1).back, tabulix::colours::kOtherAnswer);
  EXPECT_EQ(s.AnswerText(3), "12");
  s.SetBuildMode(true);
  s.SelectAnswer(4);
  EXPECT_EQ(s.AnswerText(4), "");
  EXPECT_FALSE(s.Answer(3).selectorOn);
  s.UnselectAnswers();
  EXPECT_EQ(s.ActiveAnswer(), 0);
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    EXPECT_FALSE(s.Answer(n).selectorOn);
    EXPECT_EQ(s.Answer(n).back, tabulix::colours::kOtherAnswer);
  }
}

}  // namespace
}  // namespace tabulix

namespace tabulix {
namespace {

// Solve against the plain procedure: two passes of Evaluate(Mind(V)) over answers 1..12 with
// the text procedure alone, the same evaluator state carried along. Answers, working text,
// equation box and EvalMessage must come out the same, over several recalculations.
// With `switchUnits`, the angle units change between the recalculations.
// `recalc` may come from recalculations of other schemes, as the canvas's does.
void ExpectSolveAgreesWithThePlainProcedure(Scheme a, AngleUnits units, int rounds, std::mt19937& rng,
                                            RecalcWorkspace& recalc, bool switchUnits = false) {
  Scheme b = a;
  AngleUnits current = units;
  EvalFunc evalA([&current] { return current; });
  EvalFunc evalB([&current] { return current; });
  evalB.UseFastPath(false);
  evalB.SetAnalysisSink(&b.Formulas().workingText);
  const char* values[] = {"2", "3.5", "-1.25", "0", "0.5", "12abc", "90", "7", "-0", "1E3", "", "45"};
  for (int round = 0; round < rounds; ++round) {
    bool abortedB = false;
    const bool solvedA = Solve(a, evalA, recalc);
    try {
      for (int pass = 0; pass < 2; ++pass) {
        for (int n = 1; n <= 12; ++n) {
          if (b.Formula(n).size() <= 2) continue;
          b.resolvedText = Mind(b, b.Formula(n));
          b.SetAnswerText(n, evalB.Evaluate(b.resolvedText));
        }
      }
    } catch (const EvaluationAborted&) {
      abortedB = true;
    }
    ASSERT_EQ(solvedA, !abortedB) << "round " << round;
    for (int n = 1; n <= 12; ++n) ASSERT_EQ(a.AnswerText(n), b.AnswerText(n)) << a.Formula(n) << " round " << round;
    ASSERT_EQ(a.Formulas().workingText, b.Formulas().workingText) << "round " << round;
    ASSERT_EQ(a.resolvedText, b.resolvedText);
    ASSERT_EQ(evalA.EvalMessage(), evalB.EvalMessage());
    // A keystroke: one input changes.
    const int input = 1 + static_cast<int>(rng() % 12);
    const char* value = values[rng() % std::size(values)];
    a.SetInputText(input, value);
    b.SetInputText(input, value);
    if (switchUnits) current = AngleUnits{rng() % 2 == 0, rng() % 2 == 0, rng() % 2 == 0};
  }
}

TEST(SolveAgreesWithThePlainProcedure, OnSchemesWithLinksInEveryDirection) {
  const char* formulas[][12] = {
      {"I1 + A2", "I2 * 2", "A12 / I3", "(SIN(I1)) + A1", "I4 / 0", "A5 + 1", "(I1 + I2)R)", "A7 * 3",
       "I5 + I6", "(A9 + A10) * 2", "A11 + 1", "A3 - 2"},
      {"(I1 * I2) + (I3 / I4)", "A1 * A1", "A2 - A1", "((A3 + I1)SQ)", "I1 ^ I2", "A4 / A5",
       "(ACOS(I7))", "A7 + A6", "I8 + )", "A9 + 1", "I1 + x", "A10 * 1"},
  };
  std::mt19937 rng(11);
  RecalcWorkspace recalc;  // one for all the schemes, as the canvas has when it opens one after another
  for (const auto& set : formulas) {
    Scheme a;
    for (int n = 1; n <= 12; ++n) a.SetFormula(n, set[n - 1]);
    const char* values[] = {"2", "3.5", "-1.25", "4", "0.5", "12abc", "2", "7"};
    for (int n = 1; n <= 8; ++n) a.SetInputText(n, values[n - 1]);
    ExpectSolveAgreesWithThePlainProcedure(a, AngleUnits{}, 6, rng, recalc);
  }
}

// The benchmark's full scheme in both forms; answer 1 naming answer 12 makes every answer's
// resolved text change between the passes, with most of its bracket levels unchanged.
TEST(SolveAgreesWithThePlainProcedure, OnTheFullSchemeEitherWay) {
  std::mt19937 rng(12);
  for (bool firstNamesLast : {false, true}) {
    RecalcWorkspace recalc;
    ExpectSolveAgreesWithThePlainProcedure(FullScheme(firstNamesLast), AngleUnits{}, 8, rng, recalc);
  }
}

// Random formulas of bracketed pieces naming inputs and answers in every direction, with
// functions, failures (division by zero, roots of negatives, bad signs, unbalanced brackets)
// and numbers written against brackets.
Scheme RandomScheme(std::mt19937& rng) {
  const std::vector<std::string> atoms = {"I1", "I2", "I3", "I4", "I7", "I9", "I12", "A1", "A2", "A5", "A6", "A11",
                                          "A12", "2.5", "0", "1", "37", "0.0001", "123456.789"};
  const std::vector<std::string> ops = {" + ", " - ", " * ", " / ", " ^ ", "+-", "--"};
  const std::vector<std::string> wraps = {"(%)", "(SIN(%))", "(COS(%))", "(TAN(%))", "(ATAN(%))", "(ASIN(%))",
                                          "(ACOS(%))", "((%)SQ)", "(%R)", "%", "((%)", "2(%)"};
  auto piece = [&](auto& self, int depth) -> std::string {
    std::string s = atoms[rng() % atoms.size()];
    const int terms = 1 + static_cast<int>(rng() % 3);
    for (int t = 1; t < terms; ++t) {
      s += ops[rng() % ops.size()];
      s += depth > 0 && rng() % 2 ? self(self, depth - 1) : atoms[rng() % atoms.size()];
    }
    // Mostly well formed: the unbalanced and joined wraps are rare.
    const std::string& wrap = wraps[rng() % 20 < 18 ? rng() % 10 : 10 + rng() % 2];
    const size_t at = wrap.find('%');
    return wrap.substr(0, at) + s + wrap.substr(at + 1);
  };
  Scheme a;
  for (int n = 1; n <= 12; ++n) {
    if (rng() % 6 == 0) continue;
    std::string f = piece(piece, 2);
    const int more = static_cast<int>(rng() % 5);
    for (int k = 0; k < more; ++k) f += ops[rng() % 4] + piece(piece, 2);
    a.SetFormula(n, f);
  }
  for (int n = 1; n <= 12; ++n) a.SetInputText(n, std::to_string(static_cast<int>(rng() % 200) - 50) + ".25");
  return a;
}

TEST(SolveAgreesWithThePlainProcedure, OnRandomSchemesInEveryAngleUnit) {
  std::mt19937 rng(13);
  const AngleUnits units[] = {AngleUnits{}, AngleUnits{false, true, false}, AngleUnits{false, false, true},
                              AngleUnits{true, true, true}};
  RecalcWorkspace recalc;
  for (int scheme = 0; scheme < 60; ++scheme) ExpectSolveAgreesWithThePlainProcedure(RandomScheme(rng), units[scheme % 4], 5, rng, recalc);
  // The units changed between two recalculations of the same scheme.
  for (int scheme = 0; scheme < 20; ++scheme) ExpectSolveAgreesWithThePlainProcedure(RandomScheme(rng), AngleUnits{}, 8, rng, recalc, true);
  ExpectSolveAgreesWithThePlainProcedure(FullScheme(true), AngleUnits{}, 8, rng, recalc, true);
}

// What a workspace keeps between Solves (traces, plans) changes no result: the same keystrokes
// on the full scheme give the same answers, working text and message with the workspace kept,
// with a fresh one for every Solve, and with one that recalculates another scheme in between.
TEST(Solve, TheWorkspaceKeptFreshOrSharedChangesNoResult) {
  enum class Use { kept, fresh, shared };
  auto run = [](Use use) {
    Scheme s = FullScheme(true);
    Scheme other = FullScheme(false);
    EvalFunc eval([] { return AngleUnits{}; });
    RecalcWorkspace recalc;
    std::vector<std::string> seen;
    for (int round = 0; round < 6; ++round) {
      if (use == Use::fresh) recalc = RecalcWorkspace();
      if (use == Use::shared) {
        other.SetInputText(2 + round, std::to_string(round) + ".5");
        Solve(other, eval, recalc);
      }
      s.SetInputText(1 + round * 7, std::to_string(round * 3) + ".25");
      Solve(s, eval, recalc);
      for (int n = 1; n <= 12; ++n) seen.push_back(s.AnswerText(n));
      seen.push_back(s.Formulas().workingText);
      seen.push_back(eval.EvalMessage());
    }
    return seen;
  };
  const std::vector<std::string> kept = run(Use::kept);
  EXPECT_EQ(run(Use::fresh), kept);
  EXPECT_EQ(run(Use::shared), kept);
}

// A recalculation that reports itself settled, done again with nothing changed, changes
// nothing: not an answer, the equation box, the working text or EvalMessage. One whose answers
// change does not report itself settled, nor one with a failure that an observer hears of.
TEST(Solve, ASettledSchemeSolvedAgainStaysAsItIs) {
  std::mt19937 rng(21);
  RecalcWorkspace recalc;
  int settledSchemes = 0;
  for (int i = 0; i < 200; ++i) {
    // Three formulas: twelve random ones rarely all succeed.
    Scheme s = RandomScheme(rng);
    for (int n = 4; n <= 12; ++n) s.SetFormula(n, "");
    EvalFunc eval([] { return AngleUnits{}; });
    for (int round = 0; round < 6; ++round) {
      bool settled = false;
      ASSERT_TRUE(Solve(s, eval, recalc, settled));
      if (!settled) continue;
      ++settledSchemes;
      const Scheme before = s;
      const std::string messageBefore = eval.EvalMessage();
      bool again = false;
      ASSERT_TRUE(Solve(s, eval, recalc, again));
      EXPECT_TRUE(again);
      for (int n = 1; n <= 12; ++n) ASSERT_EQ(s.AnswerText(n), before.AnswerText(n)) << s.Formula(n);
      ASSERT_EQ(s.resolvedText, before.resolvedText);
      ASSERT_EQ(s.Formulas().workingText, before.Formulas().workingText);
      ASSERT_EQ(eval.EvalMessage(), messageBefore);
      break;
    }
  }
  EXPECT_GT(settledSchemes, 20);
  const char* unsettled[] = {"A1 + 1", "I1 / 0", "(I1 + I2", "A2 + 1"};
  for (const char* formula : unsettled) {
    Scheme s;
    s.SetInputText(1, "2");
    s.SetFormula(1, formula);
    s.SetFormula(2, "I1 * 3");
    EvalFunc eval([] { return AngleUnits{}; });
    bool settled = true;
    ASSERT_TRUE(Solve(s, eval, recalc, settled));
    EXPECT_FALSE(settled) << formula;
  }
  // A failure settles once its answer shows it, unless an observer is told of each one.
  Scheme s;
  s.SetInputText(1, "2");
  s.SetFormula(1, "I1 / 0");
  EvalObserver observer;
  for (EvalObserver* heard : {static_cast<EvalObserver*>(nullptr), &observer}) {
    EvalFunc eval([] { return AngleUnits{}; }, heard);
    bool settled = true;
    ASSERT_TRUE(Solve(s, eval, recalc, settled));
    ASSERT_TRUE(Solve(s, eval, recalc, settled));
    EXPECT_EQ(settled, heard == nullptr);
  }
}

}  // namespace
}  // namespace tabulix
