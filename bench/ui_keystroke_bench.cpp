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

#include "canvas/frm_custom.h"
#include "core/evaluator.h"
#include "core/numeric_text.h"
#include "full_scheme.h"
#include "platform/messages.h"

namespace {

// Formula n uses five inputs in each of its bracket groups, an answer before it and one
// function, so the twelve formulas together name every input.
std::string LongFormula(int n) {
  auto in = [](int k) { return "I" + std::to_string((k - 1) % 60 + 1); };
  const int base = (n - 1) * 5 + 1;
  std::string f = "((" + in(base) + " + " + in(base + 1) + ") * (" + in(base + 2) + " - " + in(base + 3) + ") / (" +
                  in(base + 4) + " + 1)) + ((" + in(base + 5) + " * " + in(base + 6) + ") - (" + in(base + 7) +
                  " / 2)) + (SIN(" + in(base + 8) + ")) + (" + in(base + 9) + "R) + ((" + in(base + 10) + " + " +
                  in(base + 11) + ")SQ) * .5";
  if (n > 1) f += " + A" + std::to_string(n - 1);
  return f;
}

struct FullScheme : tabulix::bench::BenchCanvas {
  FullScheme() {
    tabulix::Scheme& s = canvas->scheme();
    tabulix::bench::FillFullScheme(s, LongFormula);
    s.SelectAnswer(1);
    canvas->show();
    QApplication::setActiveWindow(canvas.get());
    box = canvas->findChild<QLineEdit*>(QStringLiteral("T1"));
    box->setFocus();
    QApplication::processEvents();
  }

  void Keystroke(int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
    QApplication::processEvents();  // the answers and the canvas repaint
  }

  QLineEdit* box = nullptr;
};

double Percentile(std::vector<double> samples, double p) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const size_t at = std::min(samples.size() - 1, static_cast<size_t>(p * (samples.size() - 1) + 0.5));
  return samples[at];
}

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

int main(int argc, char** argv) { return tabulix::bench::RunWidgetBenchmarks(argc, argv); }
