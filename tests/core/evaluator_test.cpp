#include "core/evaluator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tabulix {
namespace {

constexpr AngleUnits kDegrees{true, false, false};
constexpr AngleUnits kGradians{false, true, false};
constexpr AngleUnits kRadians{false, false, true};

EvalFunc MakeEval(AngleUnits units = kDegrees, EvalObserver* observer = nullptr) {
  return EvalFunc([units] { return units; }, observer);
}

struct Case {
  const char* expression;
  const char* result;
};

class EvaluateDegrees : public ::testing::TestWithParam<Case> {};

TEST_P(EvaluateDegrees, GivesTheTabledResult) {
  EvalFunc eval = MakeEval();
  EXPECT_EQ(eval.Evaluate(GetParam().expression), GetParam().result) << GetParam().expression;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EvaluateDegrees,
    ::testing::Values(
        // precedence and signs
        Case{"", "*ERR-?"}, Case{"   ", "*ERR-?"}, Case{"2+3*4", "14"}, Case{"8/4/2", "1"},
        Case{"2^3^2", "64"}, Case{"3-2^2", "7"}, Case{"-2^2", "4"}, Case{"2^-1", ".5"},
        Case{"3--2", "5"}, Case{"3+-2", "1"}, Case{"5*+3", "15"}, Case{"+5", "Sign Error"},
        Case{"5-*3", "Sign Error"}, Case{"5-", "Sign Error"}, Case{"*5", "Sign Error"},
        Case{"5*", "0"}, Case{"5/0", "*ERR-DIV"}, Case{"5/", "*ERR-DIV"},
        Case{"6/3*2", "4"}, Case{"2*3/6", "1"}, Case{"1/3*3", "1"},
        // brackets
        Case{"2(3)", "23"}, Case{"()", "0"}, Case{"(5", "Missing  )"}, Case{"5)", "Missing  ("},
        Case{")(", "Missing  ("}, Case{"((2+3)*(4-1))", "15"}, Case{"(1/3)*3", ".9999"},
        Case{"2 * ( 3 + 4 )", "14"}, Case{"(2+3)(4)", "54"},
        // postfix operators
        Case{"9R", "3"}, Case{"9R4", "3"}, Case{"(9R)+1", "4"}, Case{"3Q", "9"}, Case{"(2+1)Q", "9"},
        Case{"3Q7", "9"},
        // rounding
        Case{"0.00004+0.00004", "0"}, Case{"0.00008", ".0001"}, Case{"1/8", ".125"},
        Case{"1/32", ".0312"}, Case{"3/32", ".0938"}, Case{"2.5", "2.5"}, Case{"0.5-1", "-.5"},
        // angles in degrees
        Case{"1S30", ".5"}, Case{"2*1S30", ".5"}, Case{"2*(1S30)", "1"}, Case{"1C60", ".5"},
        Case{"1G45", "1"}, Case{"1G90", "1780435.6772"}, Case{"1N0.5", "30"}, Case{"1P0.5", "60"},
        Case{"1F1", "45"},
        // arithmetic failures leave the level unreduced
        Case{"1N1", "1N1"}, Case{"(0-4)R", "-4R"}, Case{"(1N1)+1", "1N1+1"}, Case{"1P2", "1P2"},
        Case{"(10^400)", "10^400"}, Case{"10^15", "10^15"}, Case{"0^-1", "0^-1"},
        Case{"999999999999999", "999999999999999"}, Case{"(0-8)^.5", "-8^.5"},
        // lower case is read as upper case; other characters are refused (no earlier failure)
        Case{"9r", "3"}, Case{"SIN(30)", ""}, Case{"I1+2", ""}, Case{"1,5", ""}, Case{"1E5", ""}));

TEST(Evaluate, AngleUnitsFollowTheSetting) {
  EXPECT_EQ(MakeEval(kGradians).Evaluate("1S100"), "1");
  EXPECT_EQ(MakeEval(kGradians).Evaluate("1N1/2"), "33.3333");  // the division comes first
  EXPECT_EQ(MakeEval(kGradians).Evaluate("1N(1/2)"), "33.3333");
  EXPECT_EQ(MakeEval(kRadians).Evaluate("1S0"), "0");
  EXPECT_EQ(MakeEval(kRadians).Evaluate("1C0"), "1");
  EXPECT_EQ(MakeEval(kRadians).Evaluate("1F1"), ".7854");
  // With several units on, the last one computed (degrees) wins.
  EXPECT_EQ(MakeEval({true, true, true}).Evaluate("1S30"), ".5");
  // With none on, an angle function gives 0.
  EXPECT_EQ(MakeEval({false, false, false}).Evaluate("1S30+2"), "2");
}

TEST(Evaluate, AngleSettingIsReadOnEveryEvaluation) {
  AngleUnits units = kDegrees;
  EvalFunc eval([&units] { return units; });
  EXPECT_EQ(eval.Evaluate("1S90"), "1");
  units = kRadians;
  EXPECT_EQ(eval.Evaluate("1S90"), ".894");
}

class RecordingObserver : public EvalObserver {
 public:
  void InvalidCharacters(std::string_view work) override { calls.push_back("invalid:" + std::string(work)); }
  void BracketError(std::string_view hint, std::string_view work) override {
    calls.push_back(std::string(hint) + ":" + std::string(work));
  }
  std::vector<std::string> calls;
};

TEST(Evaluate, ReportsSideEffectsToItsObserver) {
  RecordingObserver observer;
  EvalFunc eval = MakeEval(kDegrees, &observer);
  std::string workingText;
  eval.SetAnalysisSink(&workingText);

  EXPECT_EQ(eval.Evaluate("((2 + 3) * 4) - 1"), "19");
  EXPECT_EQ(workingText, "20-1");  // the working text after the last bracket reduction
  EXPECT_TRUE(observer.calls.empty());
  EXPECT_EQ(eval.Evaluate("2*(1N1)+(3)"), "2*1N1+3");
  EXPECT_EQ(workingText, "2*1N1+3");
  EXPECT_EQ(eval.Evaluate("7"), "7");
  EXPECT_EQ(workingText, "2*1N1+3");  // nothing reduced, nothing written

  EXPECT_EQ(eval.Evaluate("(2+3"), "Missing  )");
  EXPECT_EQ(eval.Evaluate("2+3)"), "Missing  (");
  EXPECT_THAT(observer.calls, ::testing::ElementsAre("Missing ):(2+3", "Missing (:2+3)"));

  observer.calls.clear();
  EXPECT_EQ(eval.Evaluate("2+x"), "Missing  (");  // the last failure's text
  EXPECT_THAT(observer.calls, ::testing::ElementsAre("invalid:2+X"));
  EXPECT_EQ(workingText, "2*1N1+3");  // no reduction happened since
}

TEST(Evaluate, EvalMessageCarriesOverUntilTheNextFailure) {
  EvalFunc eval = MakeEval();
  EXPECT_EQ(eval.Evaluate("A"), "");
  EXPECT_EQ(eval.Evaluate("5/0"), "*ERR-DIV");
  EXPECT_EQ(eval.Evaluate("2+2"), "4");
  EXPECT_EQ(eval.Evaluate("A"), "*ERR-DIV");
  EXPECT_EQ(eval.Evaluate("+1"), "Sign Error");
  EXPECT_EQ(eval.Evaluate("#"), "Sign Error");
  EXPECT_EQ(eval.EvalMessage(), "Sign Error");
}

std::string Repeat(const std::string& piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

TEST(Evaluate, AbortsPastOneHundredTokenSlotsPerLevel) {
  EvalFunc eval = MakeEval();
  // 50 numbers and 49 operators: 99 slots.
  EXPECT_EQ(eval.Evaluate("1" + Repeat("+1", 49)), "50");
  // 51 numbers and 50 operators: 101 slots.
  EXPECT_THROW(eval.Evaluate("1" + Repeat("+1", 50)), EvaluationAborted);
  // Ending with an operator on slot 100 reaches slot 101 too.
  EXPECT_THROW(eval.Evaluate(Repeat("1+", 50)), EvaluationAborted);
  // A run of operators past the limit stops at slot 101 as well (found by fuzzing).
  EXPECT_THROW(eval.Evaluate("10^400" + Repeat("*", 120)), EvaluationAborted);
  EXPECT_THROW(eval.Evaluate("(1" + Repeat("*", 120) + ")"), EvaluationAborted);
  // Each bracket level counts on its own.
  const std::string level = "(1" + Repeat("+1", 40) + ")";
  EXPECT_EQ(eval.Evaluate(level + "+" + level + "+" + level), "123");
  // The evaluator is usable again after an abort.
  EXPECT_EQ(eval.Evaluate("2+3*4"), "14");
}

// The value-based fast path and the text procedure agree on every result, on EvalMessage and on
// the working text left for the analysis.
TEST(Evaluate, FastPathAgreesWithTheTextProcedure) {
  EvalFunc fast = MakeEval();
  EvalFunc text = MakeEval();
  text.UseFastPath(false);
  std::string fastAnal, textAnal;
  fast.SetAnalysisSink(&fastAnal);
  text.SetAnalysisSink(&textAnal);
  std::mt19937 rng(5);
  const std::vector<std::string> pieces = {"(", "(", ")", ")", "1", "2.5", "0", "37", ".5", "9",
                                           "+", "-", "*", "/", "^", "R", "Q", "1S", "1C", "1G",
                                           "1N", "1P", "1F", "--", "-", "0.0001", "123456.789"};
  int agreedWithoutAbort = 0;
  for (int i = 0; i < 40000; ++i) {
    std::string s;
    const int n = 1 + static_cast<int>(rng() % 24);
    for (int k = 0; k < n; ++k) s += pieces[rng() % pieces.size()];
    std::string a, b;
    bool abortA = false, abortB = false;
    try { a = fast.Evaluate(s); } catch (const EvaluationAborted&) { abortA = true; }
    try { b = text.Evaluate(s); } catch (const EvaluationAborted&) { abortB = true; }
    ASSERT_EQ(abortA, abortB) << s;
    ASSERT_EQ(a, b) << s;
    ASSERT_EQ(fast.EvalMessage(), text.EvalMessage()) << s;
    ASSERT_EQ(fastAnal, textAnal) << s;
    if (!abortA) ++agreedWithoutAbort;
  }
  EXPECT_GT(agreedWithoutAbort, 30000);
}

// An evaluation given the trace of an earlier one whose text shares a beginning or an end with
// its own gives what the text procedure gives: texts built of bracketed pieces, the later one
// with a piece changed, added or removed somewhere.
TEST(Evaluate, TheTraceOfASimilarTextChangesNoResult) {
  EvalFunc fast = MakeEval(kGradians);
  EvalFunc text = MakeEval(kGradians);
  text.UseFastPath(false);
  std::string fastAnal, textAnal;
  fast.SetAnalysisSink(&fastAnal);
  text.SetAnalysisSink(&textAnal);
  std::mt19937 rng(7);
  const std::vector<std::string> pieces = {"(1+2)", "(2.5*(3-1))", "(0)", "((1S)*2)", "(7/0)", "(4R)", "(-4R)",
                                           "((3)Q)", "(1N)", "(12.5)", "((1)(2))", "(1+(2^3)-4)", "(1F)", "(37)"};
  const std::vector<std::string> joins = {"+", "-", "*", "/", "--", "^"};
  auto build = [&](std::vector<std::string>& parts) {
    std::string s;
    for (size_t k = 0; k < parts.size(); ++k) s += (k ? joins[(k + parts[k].size()) % joins.size()] : "") + parts[k];
    return s;
  };
  int reused = 0;
  for (int i = 0; i < 20000; ++i) {
    std::vector<std::string> parts(1 + rng() % 8);
    for (auto& p : parts) p = pieces[rng() % pieces.size()];
    std::string before = build(parts);
    const size_t at = rng() % parts.size();
    switch (rng() % 3) {
      case 0: parts[at] = pieces[rng() % pieces.size()]; break;
      case 1: parts.insert(parts.begin() + static_cast<long>(at), pieces[rng() % pieces.size()]); break;
      default: if (parts.size() > 1) parts.erase(parts.begin() + static_cast<long>(at)); break;
    }
    const std::string after = build(parts);
    EvalFunc::Trace trace;
    std::string a, b;
    bool abortA = false, abortB = false;
    // Both evaluators see the same texts, so the working text and EvalMessage carry over alike.
    try { fast.EvaluateInto(before, a); } catch (const EvaluationAborted&) { abortA = true; }
    try { text.EvaluateInto(before, b); } catch (const EvaluationAborted&) { abortB = true; }
    if (abortA || abortB) continue;
    fast.TakeTrace(trace);
    try { fast.EvaluateInto(after, a, &trace); } catch (const EvaluationAborted&) { abortA = true; }
    try { text.EvaluateInto(after, b); } catch (const EvaluationAborted&) { abortB = true; }
    ASSERT_EQ(abortA, abortB) << before << " -> " << after;
    ASSERT_EQ(a, b) << before << " -> " << after;
    ASSERT_EQ(fast.EvalMessage(), text.EvalMessage()) << after;
    ASSERT_EQ(fastAnal, textAnal) << before << " -> " << after;
    if (trace.valid) ++reused;
  }
  EXPECT_GT(reused, 5000);
}

TEST(Evaluate, SurvivesArbitraryText) {
  EvalFunc eval = MakeEval();
  std::mt19937 rng(3);
  const std::string alphabet = "()0123456789+-/*.^RSCGPNFQ ()()--";
  for (int i = 0; i < 20000; ++i) {
    std::string s(rng() % 260, ' ');
    for (char& c : s) c = alphabet[rng() % alphabet.size()];
    try {
      const std::string r = eval.Evaluate(s);
      ASSERT_LE(r.size(), s.size() + 32);
    } catch (const EvaluationAborted&) {
    }
  }
}

TEST(ArcFunctions, ReturnZeroWhereTheComputationFails) {
  EXPECT_EQ(ArcSin(1), 0);
  EXPECT_EQ(ArcSin(-1), 0);
  EXPECT_EQ(ArcCos(2), 0);
  EXPECT_NEAR(ArcSin(0.5), 0.5235987755982988, 1e-15);
  EXPECT_NEAR(ArcCos(0.5), 1.0471975511965979, 1e-15);
  EXPECT_NEAR(ArcCos(0), 1.5707963267948966, 1e-15);
}

}  // namespace
}  // namespace tabulix
