// Speed of the formula engine: one-shot Evaluate, Mind and a full Solve, and two widely used
// C++ expression evaluators parsing and evaluating the same text in one shot, side by side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/evaluator.h"
#include "core/recalc.h"
#include "core/resolution.h"
#include "core/scheme.h"
#include "../tests/core/full_scheme.h"

#ifdef TABULIX_WITH_REFERENCES
#include <fparser.hh>
#include <muParser.h>
#endif

namespace {

using namespace tabulix;

// With --benchmark_repetitions, the fastest repetition beside the mean and median: on a shared
// machine the least disturbed run.
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

const std::string kSimple = "2+3*4";
const std::string kMedium = "(5*3)+(2.5/7)-(1.25^2)";
// About 150 characters of nested arithmetic that all three evaluators read.
const std::string kNested =
    "((12.5*3)+(7/(2+3)))*((4.25-1.5)/(2^3))-(((6*7)+(8/4))-((9-3)*(2.5+0.75)))+"
    "((1.5*(2+(3*(4-(5/2)))))/((7-2)*(3+1)))-((2^4)/(8*(1+1)))+0.125";

EvalFunc& Evaluator() {
  static EvalFunc eval([] { return AngleUnits{}; });
  return eval;
}

void BM_Evaluate(benchmark::State& state, const std::string& text) {
  EvalFunc& eval = Evaluator();
  std::string out;
  for (auto _ : state) {
    eval.EvaluateInto(text, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel(out);
}
BENCHMARK_CAPTURE(BM_Evaluate, simple, kSimple)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_Evaluate, medium, kMedium)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_Evaluate, nested150, kNested)->ComputeStatistics("min", Fastest);

#ifdef TABULIX_WITH_REFERENCES
void BM_FParser(benchmark::State& state, const std::string& text) {
  FunctionParser fp;
  double r = 0;
  for (auto _ : state) {
    fp.Parse(text, "");
    r = fp.Eval(nullptr);
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel(std::to_string(r));
}
BENCHMARK_CAPTURE(BM_FParser, simple, kSimple)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_FParser, medium, kMedium)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_FParser, nested150, kNested)->ComputeStatistics("min", Fastest);

void BM_MuParser(benchmark::State& state, const std::string& text) {
  mu::Parser parser;
  double r = 0;
  for (auto _ : state) {
    parser.SetExpr(text);
    r = parser.Eval();
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel(std::to_string(r));
}
BENCHMARK_CAPTURE(BM_MuParser, simple, kSimple)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_MuParser, medium, kMedium)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_MuParser, nested150, kNested)->ComputeStatistics("min", Fastest);
#endif

void BM_Mind(benchmark::State& state) {
  const Scheme s = FullScheme(false);
  ResolutionMemory plans;
  std::string out;
  for (auto _ : state) {
    for (int k = 1; k <= Scheme::kAnswers; ++k) {
      MindInto(s, s.Formula(k), out, plans);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetLabel("12 formulas of " + std::to_string(s.Formula(1).size()) + " chars");
}
BENCHMARK(BM_Mind)->ComputeStatistics("min", Fastest);

// The full scheme's formulas with references written against each other and against lone
// letters (A1I5, AI5): those runs are resolved one replacement after another, the rest by the
// plan. Beside it the rule as worded, over the same formulas.
Scheme SideBySideScheme() {
  Scheme s = FullScheme(false);
  for (int k = 1; k <= Scheme::kAnswers; ++k) {
    s.SetFormula(k, "(A1I5 + AI" + std::to_string(k) + ") * I1I50 - " + s.Formula(k));
  }
  return s;
}
void BM_MindSideBySide(benchmark::State& state, bool byReplacement) {
  const Scheme s = SideBySideScheme();
  ResolutionMemory plans;
  std::string out;
  for (auto _ : state) {
    for (int k = 1; k <= Scheme::kAnswers; ++k) {
      if (byReplacement) out = MindByReplacement(s, s.Formula(k));
      else MindInto(s, s.Formula(k), out, plans);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetLabel("12 formulas of " + std::to_string(s.Formula(1).size()) + " chars");
}
BENCHMARK_CAPTURE(BM_MindSideBySide, plan, false)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_MindSideBySide, by_replacement, true)->ComputeStatistics("min", Fastest);

// firstNamesLast: answer 1 names answer 12, so every answer changes again in the second pass.
void BM_Solve(benchmark::State& state, bool firstNamesLast) {
  Scheme s = FullScheme(firstNamesLast);
  EvalFunc& eval = Evaluator();
  RecalcWorkspace recalc;
  int i = 0;
  for (auto _ : state) {
    // A keystroke: one input changes, then all answers are recalculated.
    s.SetInputText(1, std::to_string(++i % 100));
    benchmark::DoNotOptimize(Solve(s, eval, recalc));
  }
  state.SetLabel("A1=" + s.AnswerText(1) + " A12=" + s.AnswerText(12));
}
BENCHMARK_CAPTURE(BM_Solve, chain_forward, false)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_Solve, chain_wraps_around, true)->ComputeStatistics("min", Fastest);

// Every input changes before each recalculation (as after loading another scheme), so no
// bracket level of the last recalculation is found again; answer 1 names answer 12.
void BM_SolveAllInputsChanged(benchmark::State& state) {
  Scheme s = FullScheme(true);
  EvalFunc& eval = Evaluator();
  RecalcWorkspace recalc;
  std::vector<std::string> texts[2];
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    texts[0].push_back(std::to_string(n) + ".25");
    texts[1].push_back(std::to_string(n + 1) + ".75");
  }
  int i = 0;
  for (auto _ : state) {
    const auto& values = texts[++i % 2];
    for (int n = 1; n <= Scheme::kInputs; ++n) s.SetInputText(n, values[static_cast<size_t>(n - 1)]);
    benchmark::DoNotOptimize(Solve(s, eval, recalc));
  }
  state.SetLabel("A1=" + s.AnswerText(1) + " A12=" + s.AnswerText(12));
}
BENCHMARK(BM_SolveAllInputsChanged)->ComputeStatistics("min", Fastest);

}  // namespace

BENCHMARK_MAIN();
