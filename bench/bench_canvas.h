// The printing benchmark's canvas: a canvas with its own evaluator and a recording message sink;
// qt_bench_support.h fills it and runs the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>
#include <memory>
#include <string>

#include "canvas/scheme_canvas.h"
#include "core/evaluator.h"
#include "core/scheme.h"
#include "platform/messages.h"
#include "qt_bench_support.h"

namespace tabulix::bench {

// A canvas of 1600 x 1000 pixels with its own evaluator and a message sink that records.
struct BenchCanvas {
  BenchCanvas() {
    CanvasServices services;
    services.eval = &eval;
    services.messages = &messages;
    canvas = std::make_unique<SchemeCanvas>(services);
    canvas->resize(1600, 1000);
  }
  EvalFunc eval;
  RecordingMessageSink messages;
  std::unique_ptr<SchemeCanvas> canvas;
};

}  // namespace tabulix::bench
