#include "core/resolution.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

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

// The procedure as its words say it: for I60..I1, then A12..A1, replace every occurrence in the
// text so far.
std::string ReplacedOneByOne(const Scheme& scheme, std::string s) {
  auto replaceAll = [&s](const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  };
  for (int n = Scheme::kInputs; n >= 1; --n) replaceAll("I" + std::to_string(n), scheme.InputValueText(n));
  for (int n = Scheme::kAnswers; n >= 1; --n) replaceAll("A" + std::to_string(n), scheme.AnswerValueText(n));
  return s;
}

TEST(Mind, LettersNextToReferencesAgreeWithReplacingOneByOneOnRandomTexts) {
  // Texts dense in I, A and digits, and values that are digits, signs and exponents, so that
  // replacements form new references again and again.
  std::mt19937 rng(11);
  const std::string alphabet = "IIIIAAA0123456789 +(";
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
    const std::string expected = ReplacedOneByOne(s, formula);
    ASSERT_EQ(Mind(s, formula), expected) << formula;
    MindInto(s, formula, out, memory);
    ASSERT_EQ(out, expected) << formula;
    // Without the two letters in front, by the formula's plan: kept or made afresh, the same.
    const std::string_view rest = std::string_view(formula).substr(2);
    MindInto(s, rest, out, memory);
    ASSERT_EQ(out, Mind(s, rest)) << rest;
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
