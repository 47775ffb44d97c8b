// The Operate commands over a band holding all 60 inputs and 12 answers of a full scheme (the
// model alone: no window, so no recalculation after an input changes).
#include <benchmark/benchmark.h>

#include <string>

#include "core/grouping_boxes.h"
#include "core/operate.h"
#include "model_scheme.h"

namespace {

using namespace tabulix;
using bench::FullScheme;

// Reaches 100000 in both directions, well past every box FullScheme places (the farthest answer
// sits at left 360 + 1440 * 12 = 17640, top 6000), so the band holds all 60 inputs and 12 answers.
constexpr SelectionRect kAll{0, 0, 100000, 100000};


void BM_SumOfSelection(benchmark::State& state) {
  Scheme s = FullScheme();
  s.SelectAnswer(1);
  for (auto _ : state) benchmark::DoNotOptimize(TotalOfSelection(s, kAll, SelectionTotal::Average));
}
BENCHMARK(BM_SumOfSelection);

void BM_SquareRootOfSelection(benchmark::State& state) {
  const Scheme start = FullScheme();
  for (auto _ : state) {
    // Each iteration works on a fresh copy of start, made with the clock paused, so square roots
    // never compound and the copy's cost is not counted.
    state.PauseTiming();
    Scheme s = start;
    state.ResumeTiming();
    benchmark::DoNotOptimize(PowerOfSelection(s, kAll, SelectionPower::SquareRoot));
  }
}
BENCHMARK(BM_SquareRootOfSelection);

void BM_InverseTangentOfSelection(benchmark::State& state) {
  const Scheme start = FullScheme();
  for (auto _ : state) {
    state.PauseTiming();
    Scheme s = start;
    state.ResumeTiming();
    benchmark::DoNotOptimize(TrigOfSelection(s, kAll, TrigFunction::InverseTangent, AngleUnits{}));
  }
}
BENCHMARK(BM_InverseTangentOfSelection);

void BM_AddToPrevious(benchmark::State& state) {
  Scheme s = FullScheme();
  s.SelectAnswer(1);
  for (auto _ : state) {
    // Answer 1 is reset each iteration so the combination always starts from the same value.
    s.SetAnswerText(1, "10");
    benchmark::DoNotOptimize(CombineWithPrevious(s, kAll, PreviousOperation::Add));
  }
}
BENCHMARK(BM_AddToPrevious);

}  // namespace

BENCHMARK_MAIN();
