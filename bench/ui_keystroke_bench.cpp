// One keystroke in an input of a full scheme, through the real widgets offscreen: the key event
// reaches T1, the model takes the new text, Solve recalculates all 12 answers (two passes, long
// formulas over all 60 inputs), the answer boxes take their new texts and the canvas repaints.
//
// Every keystroke is timed on its own; the run reports the median and the 95th percentile of
// those times as counters (target: 95th percentile under 2 ms, reported, never asserted).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "full_scheme.h"

namespace {

using bench_support::FullScheme;
using bench_support::Percentile;

void BM_KeystrokeInFullScheme(benchmark::State& state) {
  FullScheme scheme;
  std::vector<double> micros;
  micros.reserve(100000);
  int i = 0;
  for (auto _ : state) {
    // A digit, then Backspace: the text stays short and changes on every key.
    const bool digit = (i++ % 2) == 0;
    const int d = i % 10;
    const auto start = std::chrono::steady_clock::now();
    if (digit) {
      scheme.Keystroke(Qt::Key_0 + d, QString::number(d));
    } else {
      scheme.Keystroke(Qt::Key_Backspace, QStringLiteral("\b"));
    }
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    micros.push_back(took.count());
    state.SetIterationTime(took.count() / 1e6);
  }
  if (!scheme.messages.messages.empty()) state.SkipWithError("a message box was raised");
  for (int n = 1; n <= tabulix::Scheme::kAnswers; ++n) {
    // Every answer must hold a number: an error text would measure a shorter path.
    if (!tabulix::IsNumericText(scheme.canvas->scheme().AnswerText(n))) state.SkipWithError("an answer is not a number");
  }
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p95_us"] = Percentile(micros, 0.95);
}
BENCHMARK(BM_KeystrokeInFullScheme)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunQtBenchmarks(argc, argv); }
