// One Click&Build click in a full scheme, through the real widgets offscreen: with "Build
// Equation" on and answer 1 active, a secondary-button click on an input (the reference joins the
// formula in the answer box) or a left click on the Multiply tile (" * " joins it), from the mouse
// event to the answer box repainted.
//
// Every click is timed on its own; the run reports the median and the 95th percentile as counters
// (target: 95th percentile under 2 ms, like a keystroke; reported, never asserted). The formula
// is started afresh every 20 clicks, outside the timing, so it stays the length of a real one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <chrono>
#include <vector>

#include "full_scheme.h"
#include "../tests/support/document_access.h"

namespace {

using bench_support::FullScheme;
using bench_support::Percentile;

void Click(QWidget* w, Qt::MouseButton button) {
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
  QApplication::processEvents();  // the answer box and the canvas repaint
}

void BM_ClickAndBuildInFullScheme(benchmark::State& state) {
  FullScheme scheme;
  tabulix::Scheme& model = Writable(scheme.canvas);
  scheme.canvas->findChild<QCheckBox*>(QStringLiteral("Check3"))->click();
  QWidget* tile = scheme.canvas->findChild<QWidget*>(QStringLiteral("Picture1"));
  std::vector<QWidget*> inputs;
  for (int n = 1; n <= tabulix::Scheme::kInputs; ++n)
    inputs.push_back(scheme.canvas->findChild<QWidget*>(QStringLiteral("T%1").arg(n)));
  QApplication::processEvents();

  std::vector<double> micros;
  micros.reserve(100000);
  int i = 0;
  for (auto _ : state) {
    if (i % 20 == 0) {
      state.PauseTiming();
      model.SetAnswerText(1, "");
      QApplication::processEvents();
      state.ResumeTiming();
    }
    const bool reference = (i % 2) == 0;
    QWidget* target = reference ? inputs[static_cast<size_t>(i / 2 % 60)] : tile;
    ++i;
    const auto start = std::chrono::steady_clock::now();
    Click(target, reference ? Qt::RightButton : Qt::LeftButton);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    micros.push_back(took.count());
    state.SetIterationTime(took.count() / 1e6);
  }
  if (!scheme.messages.messages.empty()) state.SkipWithError("a message box was raised");
  if (model.AnswerText(1).empty()) state.SkipWithError("the clicks wrote no formula");
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p95_us"] = Percentile(micros, 0.95);
}
BENCHMARK(BM_ClickAndBuildInFullScheme)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunQtBenchmarks(argc, argv); }
