// The printing benchmark's canvas: a full scheme (all 60 inputs in use in rows of twelve with
// small whole numbers, all 12 answers in use in one row with the formulas `formula(n)`) and the
// main that runs the benchmarks inside a QApplication (offscreen unless a platform is set).
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>
#include <memory>
#include <string>

#include "canvas/frm_custom.h"
#include "core/evaluator.h"
#include "core/scheme.h"
#include "platform/messages.h"

namespace tabulix::bench {

// A canvas of 1600 x 1000 pixels with its own evaluator and a message sink that records.
struct BenchCanvas {
  BenchCanvas() {
    CanvasServices services;
    services.eval = &eval;
    services.messages = &messages;
    canvas = std::make_unique<frmCustom>(services);
    canvas->resize(1600, 1000);
  }
  EvalFunc eval;
  RecordingMessageSink messages;
  std::unique_ptr<frmCustom> canvas;
};

inline void FillFullScheme(Scheme& s, const std::function<std::string(int)>& formula) {
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    s.EditInput(n, [n](InputBox& b) {
      b.inUse = true;
      b.left = 360 + 1440.0 * ((n - 1) % 12);
      b.top = 1320 + 600.0 * ((n - 1) / 12);
    });
    s.SetInputText(n, std::to_string(n * 7 % 97 + 1));
  }
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    s.EditAnswer(n, [n](AnswerBox& b) {
      b.inUse = true;
      b.left = 360 + 1440.0 * ((n - 1) % 12);
      b.top = 5520;
    });
    s.SetFormula(n, formula(n));
  }
}

inline int RunWidgetBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace tabulix::bench
