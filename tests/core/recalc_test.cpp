#include "core/recalc.h"

#include <gtest/gtest.h>

#include <string>

#include "core/evaluator.h"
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
