#include "core/resolution.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/evaluator.h"
#include "core/recalc.h"
#include "core/scheme.h"

namespace tabulix {
namespace {

Scheme WithInputs(std::initializer_list<std::pair<int, const char*>> inputs) {
  Scheme s;
  for (auto [n, text] : inputs) s.SetInputText(n, text);
  return s;
}

TEST(Mind, ResolvesReferencesAndFunctionWords) {
  Scheme s = WithInputs({{1, "3"}, {2, "4"}, {12, "9"}, {60, "6"}, {6, "2"}, {7, "12abc"}, {8, "-2.5"}});
  s.SetAnswerText(1, "5");
  s.SetAnswerText(10, "*ERR-DIV");
  s.SetAnswerText(12, " .5");
  const struct {
    const char* formula;
    const char* resolved;
  } cases[] = {
      {"(SIN(I1)) + (I2R)", "(1S(3)) + (4R)"},
      {"I12", "9"},              // not I1 followed by 2
      {"I60 + I6", "6 + 2"},     // not I6 followed by 0
      {"I61", "21"},             // I6 followed by 1
      {"I0 + I05", "I0 + I05"},  // no such inputs
      {"A10 + A1", "0 + 5"},     // an error text reads 0
      {"A12 * A13", "0.5 * 53"},
      {"I7 + I8", "12 + -2.5"},
      {"I59", "0"},              // never used
      {"(ASIN(I1))", "(1N(3))"},
      {"(ACOS(I1)) + (ATAN(I1)) + (COS(I1)) + (TAN(I1))", "(1P(3)) + (1F(3)) + (1C(3)) + (1G(3))"},
      {"(I1SQ)", "(3Q)"},
      {"((I1 + I2)SQ)", "((3 + 4)Q)"},
      {"i1 + sin(I1)", "i1 + sin(3)"},  // lower case passes through
      {"", ""},
  };
  ResolutionMemory memory;
  std::string out;
  for (int round = 0; round < 2; ++round) {  // the second time each formula's kept plan serves
    for (const auto& c : cases) {
      EXPECT_EQ(Mind(s, c.formula), c.resolved) << c.formula;
      MindInto(s, c.formula, out, memory);
      EXPECT_EQ(out, c.resolved) << c.formula;
    }
  }
}

TEST(Mind, LoneLettersBeforeReferencesFollowTheReplacementOrder) {
  Scheme s = WithInputs({{12, "3"}, {3, "7"}, {5, "2"}});
  s.SetAnswerText(2, "8");
  // I12 becomes 3, and the I before it now forms I3, which is replaced later.
  EXPECT_EQ(Mind(s, "II12"), "7");
  // A lone A before an input's value forms an answer reference.
  EXPECT_EQ(Mind(s, "AI5"), "8");
  // A value never forms a reference with a higher number than the one replaced.
  EXPECT_EQ(Mind(s, "II3"), "I7");
}

TEST(Mind, LettersNextToReferencesAgreeWithReplacingOneByOneOnRandomTexts) {
  // Texts dense in I, A and digits, and values that are digits, signs and exponents, so that
  // replacements form new references again and again.
  std::mt19937 rng(11);
  const std::string alphabet = "IIIIAAA0123456789 +(SQN";
  const std::vector<std::string> values = {"", "0", "1", "2", "12", "60", "105", "-3", "2.5", "1E+20", "7A", "abc", "6"};
  // One memory for all: more formulas than it keeps plans of, and the same ones again.
  ResolutionMemory memory;
  std::vector<std::string> formulas;
  std::string out;
  for (int round = 0; round < 3000; ++round) {
    Scheme s;
    for (int n = 1; n <= Scheme::kInputs; ++n) s.SetInputText(n, values[rng() % values.size()]);
    for (int n = 1; n <= Scheme::kAnswers; ++n) s.SetAnswerText(n, values[rng() % values.size()]);
    std::string formula = "II";  // two letters together: the literal procedure applies
    for (int k = static_cast<int>(rng() % 40); k > 0; --k) formula += alphabet[rng() % alphabet.size()];
    if (round % 3 == 0 && !formulas.empty()) formula = formulas[rng() % formulas.size()];
    formulas.push_back(formula);
    const std::string expected = MindByReplacement(s, formula);
    ASSERT_EQ(Mind(s, formula), expected) << formula;
    MindInto(s, formula, out, memory);
    ASSERT_EQ(out, expected) << formula;
    // Without the two letters in front: kept or made afresh, the same.
    const std::string_view rest = std::string_view(formula).substr(2);
    MindInto(s, rest, out, memory);
    ASSERT_EQ(out, MindByReplacement(s, rest)) << rest;
    ASSERT_EQ(Mind(s, rest), out) << rest;
  }
}

// References written against each other, against lone letters and against digits: a value put
// in place of one reference reads on with what stands before it, as the replacements one after
// another leave it. Each formula also goes through Solve, whose answer is what its text evaluates to.
TEST(Mind, ReferencesSideBySideResolveAsTheReplacementsOneAfterAnother) {
  Scheme s = WithInputs({{1, "3"},  {2, "4"},     {3, "7"},  {5, "2.5"}, {6, "-1.5"}, {7, "0.00001"},
                         {8, "2E15"}, {10, "4"}, {12, "9"}, {13, "8"},  {50, "0.5"}, {60, "6"}});
  const std::pair<int, const char*> answers[] = {{1, "5"},   {2, "11"},  {3, "-4"},       {7, "6"},
                                                 {10, "*ERR-DIV"}, {11, "0.5"}, {12, "7"}};
  for (auto [n, text] : answers) s.SetAnswerText(n, text);
  const struct {
    const char* formula;
    const char* resolved;
  } cases[] = {
      // A reference whose turn comes later, then a value beginning with digits.
      {"A1I5", "7.5"},      // A12.5: answer 12
      {"A1I50", "0.5"},     // A10.5: answer 10 shows an error, reads 0
      {"A1I1", "53"},       // A13 is no answer: A1, then 3
      {"A1I2", "54"},
      {"A1I6", "5-1.5"},    // a sign keeps them apart
      {"A1A11", "0.5"},     // answer 11 goes first: A10.5
      {"A1A2", "511"},      // A111: answer 11's turn has passed, A1 then 11
      {"I1I50", "4.5"},     // I10.5: input 10's turn is still to come
      {"I1I5", "32.5"},     // I12.5: input 12's turn has passed
      {"I3A2", "711"},      // the inputs went first: no new reference
      {"A2I3", "117"},      // A27: A2, then 7
      {"I12A1", "95"},
      // Lone letters.
      {"AI5", "11.5"},      // A2.5: answer 2
      {"II5", "4.5"},       // I2.5: input 2
      {"II3", "I7"},        // I7's turn has passed
      {"IA1", "I5"},        // the answers come after the inputs
      {"AA1I5", "6.5"},     // A12.5, then A7.5
      {"AI7", "5E-05"},     // A1E-05: answer 1, the exponent stays
      {"AI8", "11E+15"},
      {"AI6", "A-1.5"},
      {"I5A", "2.5A"},
      {"(AI)", "(AI)"},
      // Digits: one reference, two digits or over the last number.
      {"I13", "8"},         // input 13, not input 1 and 3
      {"I61", "-1.51"},     // no input 61: I6, then 1
      {"A12", "7"},
      {"A13", "53"},
      {"I0I5", "I02.5"},
      // Words around them.
      {"(SIN(AI5))", "(1S(11.5))"},
      {"ASINI5 + I1SQ", "1N2.5 + 3Q"},
      {"(A1I5)SQ + COSI1", "(7.5)Q + 1C3"},
      // Apart: the plan.
      {"(A1 * I5) - I13", "(5 * 2.5) - 8"},
  };
  EvalFunc eval([] { return AngleUnits{}; });
  RecalcWorkspace recalc;
  ResolutionMemory memory;
  std::string out;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(MindByReplacement(s, c.formula), c.resolved);
    EXPECT_EQ(Mind(s, c.formula), c.resolved);
    for (int round = 0; round < 2; ++round) {  // the plan made, then kept
      MindInto(s, c.formula, out, memory);
      EXPECT_EQ(out, c.resolved);
    }
    // Answer 9, which no formula here reads, shows the evaluated text (no other formula).
    Scheme solved = s;
    solved.SetFormula(9, c.formula);
    Solve(solved, eval, recalc);
    EXPECT_EQ(solved.resolvedText, c.resolved);
    EXPECT_EQ(solved.AnswerText(9), eval.Evaluate(c.resolved));
  }
  // Other values under the kept plans: a value that a run read before has changed, one that
  // forms a reference now and one that no longer does.
  s.SetInputText(5, "-2");
  s.SetInputText(50, "1.5");
  s.SetAnswerText(12, "3");
  s.SetAnswerText(2, "0.25");
  for (const auto& c : cases) {
    MindInto(s, c.formula, out, memory);
    EXPECT_EQ(out, MindByReplacement(s, c.formula)) << c.formula;
  }
}

TEST(Mind, ValuesNeedingTheExponentFormBringAnE) {
  Scheme s = WithInputs({{1, "2E15"}, {2, "0.00001"}});
  EXPECT_EQ(Mind(s, "I1 + I2"), "2E+15 + 1E-05");
}

TEST(Hutch, GivesTheFirstPostfixGroupItsOwnBracket) {
  EXPECT_EQ(HutchText("(I1 + I2)SQ)", 'Q'), "((I1 + I2)SQ)");
  EXPECT_EQ(HutchText("(I1 + I2)R)", 'R'), "((I1 + I2)R)");
  EXPECT_EQ(HutchText("I1SQ)", 'Q'), "(I1SQ)");
  EXPECT_EQ(HutchText("(A1)SQ) + (I2)SQ)", 'Q'), "((A1)SQ) + (I2)SQ)");
  EXPECT_EQ(HutchText("I1 + I2", 'Q'), "I1 + I2");
}

TEST(ClickAndBuildRepairs, ActOnTheSelectedAnswerOnly) {
  Scheme s;
  s.SetAnswerText(2, "(I1 + I2)SQ)");
  Hutch(s);  // no selector on: nothing
  EXPECT_EQ(s.AnswerText(2), "(I1 + I2)SQ)");
  s.SelectAnswer(2);
  Hutch(s);
  EXPECT_EQ(s.AnswerText(2), "((I1 + I2)SQ)");
  s.SetAnswerText(2, "(SIN(I1");
  s.trigPending = true;
  Bracket(s);
  EXPECT_EQ(s.AnswerText(2), "(SIN(I1))");
  EXPECT_FALSE(s.trigPending);
  s.SetAnswerText(2, "(I1 + I2)R)");
  Hutch2(s);
  EXPECT_EQ(s.AnswerText(2), "((I1 + I2)R)");
}

}  // namespace
}  // namespace tabulix
