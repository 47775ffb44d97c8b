// The undo history of a full scheme: the memory a full history of 500 steps holds, and the cost
// of recording a keystroke and of an undo. The scheme is as full as it gets: 60 inputs, 12
// answers with long formulas, 20 labels of 195 characters, the heading and the pie legends.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "core/edit_history.h"
#include "model_scheme.h"

namespace {

using namespace tabulix;

Scheme FullScheme() {
  Scheme s = bench::FullScheme();
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    s.SetAnswerText(n, "12345678.123456");
    std::string formula;
    for (int i = 1; i <= 20; ++i) formula += " I" + std::to_string(i + n) + " +";
    s.SetFormula(n, formula + " 1 ");
  }
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    s.EditLabel(n, [](LabelBox& l) {
      l.inUse = true;
      l.text = std::string(Scheme::kMaxLabelChars, 'x');
    });
  }
  s.EditHeading([](HeadingBox& h) {
    h.shown = true;
    h.text = std::string(60, 'H');
  });
  s.EditPie([](PlacedPie& p) {
    p.shown = true;
    for (auto& name : p.legendNames) name = "Legend name text";
    for (auto& value : p.legendValues) value = "1234567.1234567";
  });
  s.Formulas().workingText = std::string(200, 'a');
  s.resolvedText = std::string(200, 'r');
  s.nextInput = 61;
  s.nextAnswer = 13;
  s.nextLabel = 21;
  return s;
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// A full history: 500 steps, each changing one input. `gaps` puts a change made outside the
// history between every two steps, so that no state is shared between neighbours (the worst
// case: two states per step).
void FullHistory(benchmark::State& state, bool gaps) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scheme = std::make_unique<Scheme>(FullScheme());
    const std::size_t start = HeapInUse();
    state.ResumeTiming();
    auto history = std::make_unique<EditHistory>(*scheme);
    for (int i = 0; i < 600; ++i) {
      if (gaps) scheme->resolvedText = std::to_string(i);
      history->Record("Typing", [&] { scheme->SetInputText(1 + i % 60, std::to_string(i)); });
    }
    state.PauseTiming();
    state.counters["steps"] = static_cast<double>(history->Steps());
    state.counters["states"] = static_cast<double>(history->KeptStates());
    state.counters["MiB"] = static_cast<double>(HeapInUse() - start) / (1024.0 * 1024.0);
    state.counters["KiB_per_state"] = static_cast<double>(HeapInUse() - start) / 1024.0 / history->KeptStates();
    history.reset();
    state.ResumeTiming();
  }
}
void BM_FullHistory(benchmark::State& state) { FullHistory(state, false); }
void BM_FullHistoryNoSharing(benchmark::State& state) { FullHistory(state, true); }
BENCHMARK(BM_FullHistory)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FullHistoryNoSharing)->Unit(benchmark::kMillisecond)->Iterations(5);

// One keystroke in a run of typing: merged into the run's step.
void BM_RecordKeystroke(benchmark::State& state) {
  Scheme scheme = FullScheme();
  EditHistory history(scheme);
  int i = 0;
  for (auto _ : state) {
    history.Record("Typing", [&] { scheme.SetInputText(1, std::to_string(++i)); }, "Input 1");
  }
}
BENCHMARK(BM_RecordKeystroke);

// An undo followed by a redo of a full scheme (the model only; no window listens).
void BM_UndoRedo(benchmark::State& state) {
  Scheme scheme = FullScheme();
  EditHistory history(scheme);
  history.Record("Clear", [&] {
    for (int n = 1; n <= Scheme::kInputs; ++n) scheme.SetInputText(n, "0");
  });
  for (auto _ : state) {
    history.Undo();
    history.Redo();
  }
}
BENCHMARK(BM_UndoRedo);

}  // namespace

BENCHMARK_MAIN();
