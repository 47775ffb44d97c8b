// The full scheme that the window benchmarks measure in: 60 inputs and 12 answers in use, each
// answer with a long formula (five inputs per bracket group, an answer before it, a function),
// so the twelve formulas together name every input; the real canvas widgets, offscreen or as a
// real window on an X server (QT_QPA_PLATFORM=xcb), where a keystroke also waits for the repaint
// to reach the server.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "canvas/scheme_canvas.h"
#include "core/evaluator.h"
#include "core/numeric_text.h"
#include "platform/messages.h"
#include "display_sync.h"
#include "qt_bench_support.h"
#include "../tests/support/document_access.h"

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
    canvas = std::make_unique<tabulix::SchemeCanvas>(services);
    canvas->resize(1600, 1000);
    tabulix::Scheme& s = Writable(canvas);
    tabulix::bench::FillEveryBox(s, LongFormula);
    s.SelectAnswer(1);
    canvas->show();
    exposed = tabulix::bench::WaitExposed(canvas.get());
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
    tabulix::bench::SyncWithDisplay();  // and the repaint has reached the X server
  }

  tabulix::EvalFunc eval;
  tabulix::RecordingMessageSink messages;
  std::unique_ptr<tabulix::SchemeCanvas> canvas;
  QLineEdit* box = nullptr;
  bool exposed = false;  // the canvas reached the screen before the first keystroke
};

using tabulix::bench::Percentile;
// The main of a window benchmark: one QApplication (offscreen unless a platform is chosen).
using tabulix::bench::RunQtBenchmarks;

}  // namespace bench_support
