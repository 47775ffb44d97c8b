// One keystroke in an input of a full scheme, through the real widgets: the key event reaches T1,
// the model takes the new text, Solve recalculates all 12 answers (two passes, long formulas over
// all 60 inputs), the answer boxes take their new texts and the canvas repaints. Offscreen by
// default; with QT_QPA_PLATFORM=xcb (under xvfb-run) the canvas is a real X11 window and a
// keystroke ends when the repaint has reached the X server. scripts/bench-keystroke runs both.
//
// Every keystroke is timed on its own; the run reports the median and the 95th percentile of
// those times as counters (target: 95th percentile under 2 ms, reported, never asserted), and the
// same of the CPU time this thread spent on them: on a loaded machine the wall time also holds
// the waits for a core, and on X11 the server's share of the work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "full_scheme.h"
#include "shell/recovery.h"

namespace {

double ThreadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// Counts the paint events the widgets get, to show that every timed keystroke repaints.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

using bench_support::FullScheme;
using bench_support::Percentile;

// Types into T1 of a full scheme; `afterKey` runs after every keystroke, inside the timed part.
void TypeKeystrokes(benchmark::State& state, FullScheme& scheme, const std::function<void()>& afterKey) {
  if (!scheme.exposed) state.SkipWithError("the canvas did not reach the screen");
  PaintCounter counter;
  qApp->installEventFilter(&counter);
  std::vector<double> micros, cpuMicros;
  micros.reserve(100000);
  cpuMicros.reserve(100000);
  int i = 0;
  for (auto _ : state) {
    // A digit, then Backspace: the text stays short and changes on every key.
    const bool digit = (i++ % 2) == 0;
    const int d = i % 10;
    const double cpuStart = ThreadCpuMicros();
    const auto start = std::chrono::steady_clock::now();
    if (digit) {
      scheme.Keystroke(Qt::Key_0 + d, QString::number(d));
    } else {
      scheme.Keystroke(Qt::Key_Backspace, QStringLiteral("\b"));
    }
    if (afterKey) afterKey();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    cpuMicros.push_back(ThreadCpuMicros() - cpuStart);
    micros.push_back(took.count());
    state.SetIterationTime(took.count() / 1e6);
  }
  qApp->removeEventFilter(&counter);
  if (!scheme.messages.messages.empty()) state.SkipWithError("a message box was raised");
  for (int n = 1; n <= tabulix::Scheme::kAnswers; ++n) {
    // Every answer must hold a number: an error text would measure a shorter path.
    if (!tabulix::IsNumericText(scheme.canvas->scheme().AnswerText(n))) state.SkipWithError("an answer is not a number");
  }
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p95_us"] = Percentile(micros, 0.95);
  state.counters["cpu_median_us"] = Percentile(cpuMicros, 0.5);
  state.counters["cpu_p95_us"] = Percentile(cpuMicros, 0.95);
  state.counters["paints_per_key"] = micros.empty() ? 0.0 : double(counter.paints) / double(micros.size());
  state.SetLabel(QGuiApplication::platformName().toStdString());
}

void BM_KeystrokeInFullScheme(benchmark::State& state) {
  FullScheme scheme;
  TypeKeystrokes(state, scheme, {});
}
BENCHMARK(BM_KeystrokeInFullScheme)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The first key after the box takes the focus: it replaces the box's value, and the emptied box
// and the typed digit reach the scheme as one edit with one recalculation. The focus goes to T2
// and back before each key, outside the timed part.
void BM_FirstKeyAfterFocus(benchmark::State& state) {
  FullScheme scheme;
  if (!scheme.exposed) state.SkipWithError("the canvas did not reach the screen");
  QLineEdit* other = scheme.canvas->findChild<QLineEdit*>(QStringLiteral("T2"));
  std::vector<double> micros;
  int i = 0;
  for (auto _ : state) {
    other->setFocus();
    scheme.box->setFocus();
    QApplication::processEvents();
    const int d = ++i % 9 + 1;
    const auto start = std::chrono::steady_clock::now();
    scheme.Keystroke(Qt::Key_0 + d, QString::number(d));
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    micros.push_back(took.count());
    state.SetIterationTime(took.count() / 1e6);
  }
  if (scheme.box->text() != QString::number(i % 9 + 1)) state.SkipWithError("the first key did not replace the value");
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p95_us"] = Percentile(micros, 0.95);
}
BENCHMARK(BM_FirstKeyAfterFocus)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The same while the crash-recovery copy is kept: the keeper looks at the scheme after every
// keystroke (in the program it looks once a second), which finds it changed each time and
// keeps a copy of it. The copy itself is written only in a pause after the last change, never
// between two keys (persistence_bench times that write).
void BM_KeystrokeWhileRecoveryIsKept(benchmark::State& state) {
  FullScheme scheme;
  QTemporaryDir folder;
  tabulix::RecoveryKeeper keeper([&] { return &scheme.canvas->scheme(); },
                                 [&] { return tabulix::persistence::DataFolders(folder.path().toStdString()); });
  keeper.SetEnabled(true);
  keeper.Poll();
  TypeKeystrokes(state, scheme, [&] { keeper.Poll(); });
  state.counters["copies_written"] = keeper.Writes();
}
BENCHMARK(BM_KeystrokeWhileRecoveryIsKept)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The floor under a keystroke on X11: one round trip to the X server with nothing to draw. On a
// busy machine its 95th percentile is the wait until the server gets a core.
void BM_X11RoundTrip(benchmark::State& state) {
  if (!tabulix::bench::OnX11()) {
    state.SkipWithError("not on X11");
    return;
  }
  std::vector<double> micros;
  micros.reserve(100000);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    tabulix::bench::SyncWithDisplay();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    micros.push_back(took.count());
    state.SetIterationTime(took.count() / 1e6);
  }
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p95_us"] = Percentile(micros, 0.95);
}
BENCHMARK(BM_X11RoundTrip)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunQtBenchmarks(argc, argv); }
