#include "core/recalc.h"

#include <gtest/gtest.h>

#include <string>

#include "core/evaluator.h"
#include "core/resolution.h"
#include "core/scheme.h"

namespace tabulix {
namespace {

class Recalc : public ::testing::Test {
 protected:
  EvalFunc eval{[] { return AngleUnits{}; }};
  Scheme s;
};

TEST_F(Recalc, SolveRunsTwoPassesSoOneBackwardStepSettles) {
  s.SetFormula(1, "I1 + A2");
  s.SetFormula(2, "I2 * 2");
  s.SetInputText(1, "1");
  s.SetInputText(2, "5");
  ASSERT_TRUE(Solve(s, eval));
  EXPECT_EQ(s.AnswerText(1), "11");
  EXPECT_EQ(s.AnswerText(2), "10");
}

TEST_F(Recalc, ChainsAgainstTheNumberingSettleOneStepPerSolve) {
  s.SetFormula(1, "A2 * 1");
  s.SetFormula(2, "A3 * 1");
  s.SetFormula(3, "I1 * 1");
  s.SetInputText(1, "4");
  Solve(s, eval);
  EXPECT_EQ(s.AnswerText(3), "4");
  EXPECT_EQ(s.AnswerText(2), "4");
  EXPECT_EQ(s.AnswerText(1), "0");  // still the value from before
  Solve(s, eval);
  EXPECT_EQ(s.AnswerText(1), "4");
}

TEST_F(Recalc, ShortFormulasAreSkippedExceptByF1) {
  s.SetFormula(1, "I1");
  s.SetInputText(1, "7");
  s.SetAnswerText(1, "keep");
  Solve(s, eval);
  RecalcAnswer(s, eval, 1);
  EXPECT_EQ(s.AnswerText(1), "keep");
  EvaluateAnswer(s, eval, 1);
  EXPECT_EQ(s.AnswerText(1), "7");
}

TEST_F(Recalc, ErrorsShowInTheAnswerAndReadAsZeroElsewhere) {
  s.SetFormula(1, "I1 / I2");
  s.SetFormula(2, "A1 + 1");
  s.SetInputText(1, "3");
  Solve(s, eval);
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
  EXPECT_FALSE(Solve(s, eval));
  EXPECT_EQ(s.AnswerText(1), "4");
  EXPECT_EQ(s.AnswerText(3), "0");
  EXPECT_THROW(RecalcAnswer(s, eval, 2), EvaluationAborted);
}

TEST_F(Recalc, SolveLeavesTheLastWorkingTextInTheFormulaStore) {
  s.SetFormula(1, "(I1 + I2) * I3");
  s.SetInputText(1, "1");
  s.SetInputText(2, "2");
  s.SetInputText(3, "4");
  Solve(s, eval);
  EXPECT_EQ(s.AnswerText(1), "12");
  EXPECT_EQ(s.Formulas().anal, "3*4");
}

TEST_F(Recalc, DecimalPlacesRewriteTheDisplayUntilTheNextRecalculation) {
  s.SetFormula(1, "I1 / I2");
  s.SetInputText(1, "3.1416");
  s.SetInputText(2, "1");
  Solve(s, eval);
  RoundAnswer(s, 1, 2);
  EXPECT_EQ(s.AnswerText(1), "3.14");
  RoundAnswer(s, 1, 4);
  EXPECT_EQ(s.AnswerText(1), "3.14");
  s.SetFormula(2, "A1 * 1");
  RecalcAnswer(s, eval, 2);
  EXPECT_EQ(s.AnswerText(2), "3.14");  // other formulas read the rounded text
  Solve(s, eval);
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
  EXPECT_EQ(s.Answer(3).back, colors::kActiveAnswer);
  EXPECT_EQ(s.Answer(1).back, colors::kOtherAnswer);
  EXPECT_EQ(s.AnswerText(3), "12");
  s.SetBuildMode(true);
  s.SelectAnswer(4);
  EXPECT_EQ(s.AnswerText(4), "");
  EXPECT_FALSE(s.Answer(3).selectorOn);
  s.UnselectAnswers();
  EXPECT_EQ(s.ActiveAnswer(), 0);
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    EXPECT_FALSE(s.Answer(n).selectorOn);
    EXPECT_EQ(s.Answer(n).back, colors::kOtherAnswer);
  }
}

}  // namespace
}  // namespace tabulix

namespace tabulix {
namespace {

// Solve against the plain procedure: two passes of Evaluate(Mind(V)) over answers 1..12, with
// the same evaluator state carried along. Answers, working text, equation box and EvalMessage
// must come out the same.
TEST(SolveAgreesWithThePlainProcedure, OnSchemesWithLinksInEveryDirection) {
  const char* formulas[][12] = {
      {"I1 + A2", "I2 * 2", "A12 / I3", "(SIN(I1)) + A1", "I4 / 0", "A5 + 1", "(I1 + I2)R)", "A7 * 3",
       "I5 + I6", "(A9 + A10) * 2", "A11 + 1", "A3 - 2"},
      {"(I1 * I2) + (I3 / I4)", "A1 * A1", "A2 - A1", "((A3 + I1)SQ)", "I1 ^ I2", "A4 / A5",
       "(ACOS(I7))", "A7 + A6", "I8 + )", "A9 + 1", "I1 + x", "A10 * 1"},
  };
  for (const auto& set : formulas) {
    Scheme a;
    for (int n = 1; n <= 12; ++n) a.SetFormula(n, set[n - 1]);
    const char* values[] = {"2", "3.5", "-1.25", "4", "0.5", "12abc", "2", "7"};
    for (int n = 1; n <= 8; ++n) a.SetInputText(n, values[n - 1]);
    Scheme b = a;
    EvalFunc evalA([] { return AngleUnits{}; });
    EvalFunc evalB([] { return AngleUnits{}; });
    evalB.SetAnalysisSink(&b.Formulas().anal);
    for (int round = 0; round < 3; ++round) {
      ASSERT_TRUE(Solve(a, evalA));
      for (int pass = 0; pass < 2; ++pass) {
        for (int n = 1; n <= 12; ++n) {
          if (b.Formula(n).size() <= 2) continue;
          b.resolvedText = Mind(b, b.Formula(n));
          b.SetAnswerText(n, evalB.Evaluate(b.resolvedText));
        }
      }
      for (int n = 1; n <= 12; ++n) EXPECT_EQ(a.AnswerText(n), b.AnswerText(n)) << set[n - 1];
      EXPECT_EQ(a.Formulas().anal, b.Formulas().anal);
      EXPECT_EQ(a.resolvedText, b.resolvedText);
      EXPECT_EQ(evalA.EvalMessage(), evalB.EvalMessage());
      a.SetInputText(1, std::to_string(round + 5));
      b.SetInputText(1, std::to_string(round + 5));
    }
  }
}

}  // namespace
}  // namespace tabulix
