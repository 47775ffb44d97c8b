// The full scheme that the window benchmarks measure in: 60 inputs and 12 answers in use, each
// answer with a long formula (five inputs per bracket group, an answer before it, a function),
// so the twelve formulas together name every input; the real canvas widgets, offscreen.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "canvas/frm_custom.h"
#include "core/evaluator.h"
#include "core/numeric_text.h"
#include "platform/messages.h"

namespace bench_support {

// Formula n uses five inputs in each of its bracket groups, an answer before it and one
// function, so the twelve formulas together name every input.
inline std::string LongFormula(int n) {
  auto in = [](int k) { return "I" + std::to_string((k - 1) % 60 + 1); };
  const int base = (n - 1) * 5 + 1;
  std::string f = "((" + in(base) + " + " + in(base + 1) + ") * (" + in(base + 2) + " - " + in(base + 3) + ") / (" +
                  in(base + 4) + " + 1)) + ((" + in(base + 5) + " * " + in(base + 6) + ") - (" + in(base + 7) +
                  " / 2)) + (SIN(" + in(base + 8) + ")) + (" + in(base + 9) + "R) + ((" + in(base + 10) + " + " +
                  in(base + 11) + ")SQ) * .5";
  if (n > 1) f += " + A" + std::to_string(n - 1);
  return f;
}

struct FullScheme {
  FullScheme() {
    tabulix::CanvasServices services;
    services.eval = &eval;
    services.messages = &messages;
    canvas = std::make_unique<frmCustom>(services);
    canvas->resize(1600, 1000);
    tabulix::Scheme& s = canvas->scheme();
    for (int n = 1; n <= tabulix::Scheme::kInputs; ++n) {
      s.EditInput(n, [n](tabulix::InputBox& b) {
        b.inUse = true;
        b.left = 360 + 1440.0 * ((n - 1) % 12);
        b.top = 1320 + 600.0 * ((n - 1) / 12);
      });
      s.SetInputText(n, std::to_string(n * 7 % 97 + 1));
    }
    for (int n = 1; n <= tabulix::Scheme::kAnswers; ++n) {
      s.EditAnswer(n, [n](tabulix::AnswerBox& b) {
        b.inUse = true;
        b.left = 360 + 1440.0 * ((n - 1) % 12);
        b.top = 5520;
      });
      s.SetFormula(n, LongFormula(n));
    }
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

  tabulix::EvalFunc eval;
  tabulix::RecordingMessageSink messages;
  std::unique_ptr<frmCustom> canvas;
  QLineEdit* box = nullptr;
};

inline double Percentile(std::vector<double> samples, double p) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const size_t at = std::min(samples.size() - 1, static_cast<size_t>(p * (samples.size() - 1) + 0.5));
  return samples[at];
}

// The main of a window benchmark: one QApplication (offscreen unless a platform is chosen).
inline int RunWindowBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench_support
