// Opening and saving as the user does it, through the real main window offscreen, in a
// temporary data folder:
//
//   BM_OpenFromStartPage  a click on the start page's "Open" with a saved scheme of 60 inputs,
//                         12 answers (formulas over the inputs) and 20 labels selected, until the
//                         rebuilt canvas has painted. /1: a scheme is open, so the open first
//                         closes it, which autosaves it as LastSession (three files written and
//                         synced); /0: no scheme is open (the canvas is closed before the click).
//   BM_SaveTemplate       a click on the save dialog's "Save Template" with a new name until the
//                         three files are written, synced and renamed into place.
//
// Each iteration is timed on its own; the median and the 95th percentile are reported as counters
// (targets: open p95 under 50 ms, save median under 10 ms; reported, never asserted).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "canvas/scheme_canvas.h"
#include "core/evaluator.h"
#include "persistence/file_names.h"
#include "persistence/scheme_io.h"
#include "platform/messages.h"
#include "qt_bench_support.h"
#include "platform/settings_store.h"
#include "shell/data_session.h"
#include "shell/start_page.h"
#include "shell/save_dialog.h"
#include "shell/main_window.h"
#include "shell/scheme_commands.h"
#include "../tests/support/document_access.h"

namespace {

using Clock = std::chrono::steady_clock;

// The scheme of the measurement: every input, answer and label in use.
void FillFullScheme(tabulix::Scheme& s) {
  tabulix::bench::FillEveryBox(s, [](int n) {
    const int k = (n - 1) * 5 + 1;
    return "((I" + std::to_string(k) + " + I" + std::to_string(k + 1) + ") * I" + std::to_string(k + 2) + ") - ((I" +
           std::to_string(k + 3) + "SQ) / I" + std::to_string(k + 4) + ")";
  });
  for (int n = 1; n <= tabulix::Scheme::kAnswers; ++n) s.SetAnswerText(n, "1");
  for (int n = 1; n <= tabulix::Scheme::kLabels; ++n) {
    s.EditLabel(n, [n](tabulix::LabelBox& l) {
      l.inUse = true;
      l.text = "Label " + std::to_string(n);
      l.left = 360 + 1440.0 * ((n - 1) % 10);
      l.top = 6300 + 500.0 * ((n - 1) / 10);
    });
  }
}

struct Program {
  Program() {
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    settings = std::make_unique<tabulix::SettingsStore>(QStringLiteral("tabulix-bench"));
    eval = std::make_unique<tabulix::EvalFunc>([this] { return settings->Angles(); });
    window = std::make_unique<tabulix::MainWindow>(tabulix::ShellServices{eval.get(), &messages, settings.get()});
    window->resize(1600, 1000);
    window->Load();
    window->show();
    QApplication::processEvents();
  }
  ~Program() {
    window.reset();
    QApplication::processEvents();
  }
  static void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QTemporaryDir home;
  std::unique_ptr<tabulix::SettingsStore> settings;
  std::unique_ptr<tabulix::EvalFunc> eval;
  tabulix::RecordingMessageSink messages;
  std::unique_ptr<tabulix::MainWindow> window;
};

void BM_OpenFromStartPage(benchmark::State& state) {
  Program program;
  tabulix::Scheme full;
  FillFullScheme(full);
  const auto folders = tabulix::UserDataFolders();
  if (!tabulix::persistence::WriteScheme(full, *tabulix::persistence::OpenPaths(folders, "Full.Tbx"))) {
    state.SkipWithError("cannot write the scheme");
    return;
  }
  std::vector<double> micros;
  for (auto _ : state) {
    program.window->ShowStartPage();
    tabulix::StartPage* page = program.window->startPage();
    QListWidget* list = page->SchemeList();
    const auto items = list->findItems(QStringLiteral("Full.Tbx"), Qt::MatchExactly);
    if (items.isEmpty()) {
      state.SkipWithError("the scheme is not listed");
      break;
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(items[0]).center());
    QWidget* open = page->findChild<QWidget*>(QStringLiteral("lblOpen"));
    if (state.range(0) == 0) {
      program.window->CloseCanvas();
      Program::Settle();
    }
    const auto start = Clock::now();
    QTest::mouseClick(open, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QApplication::processEvents();
    if (tabulix::SchemeCanvas* canvas = program.window->canvas()) canvas->repaint();
    const std::chrono::duration<double, std::micro> took = Clock::now() - start;
    micros.push_back(took.count());
    state.SetIterationTime(took.count() / 1e6);
    Program::Settle();
  }
  if (!program.messages.messages.empty()) state.SkipWithError("a message box was raised");
  if (!program.window->canvas() || !program.window->canvas()->scheme().Label(20).inUse)
    state.SkipWithError("the scheme did not open");
  state.counters["median_us"] = tabulix::bench::Percentile(micros, 0.5);
  state.counters["p95_us"] = tabulix::bench::Percentile(micros, 0.95);
}
BENCHMARK(BM_OpenFromStartPage)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_SaveTemplate(benchmark::State& state) {
  Program program;
  program.window->NewScheme();
  Program::Settle();
  FillFullScheme(Writable(program.window->canvas()));
  tabulix::SchemeCommands& commands = program.window->schemeCommands();
  std::vector<double> micros;
  int k = 0;
  for (auto _ : state) {
    commands.ShowSaveDialog();
    tabulix::SaveDialog* dialog = commands.ActiveSaveDialog();
    dialog->nameField()->setText(QStringLiteral("Saved%1").arg(k++ % 20));
    QWidget* save = dialog->findChild<QWidget*>(QStringLiteral("cmdSaveTemplate"));
    const auto start = Clock::now();
    QTest::mouseClick(save, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    const std::chrono::duration<double, std::micro> took = Clock::now() - start;
    micros.push_back(took.count());
    state.SetIterationTime(took.count() / 1e6);
  }
  if (!program.messages.messages.empty()) state.SkipWithError("a message box was raised");
  state.counters["median_us"] = tabulix::bench::Percentile(micros, 0.5);
  state.counters["p95_us"] = tabulix::bench::Percentile(micros, 0.95);
}
BENCHMARK(BM_SaveTemplate)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) { return tabulix::bench::RunQtBenchmarks(argc, argv); }
