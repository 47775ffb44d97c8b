// Printing a full scheme (60 inputs, 12 answers with formulas, 20 labels, heading and grid) to a
// one-page landscape PDF through the real canvas offscreen: from the print command (chrome
// hidden, formula header filled) until the PDF file is closed and the canvas restored.
// Target: under 300 ms (reported, never asserted).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "canvas/canvas_print.h"
#include "canvas/scheme_canvas.h"
#include "core/evaluator.h"
#include "bench_canvas.h"
#include "platform/document_printer.h"
#include "platform/messages.h"
#include "../tests/support/document_access.h"

namespace {

struct FullScheme : tabulix::bench::BenchCanvas {
  FullScheme() {
    tabulix::Scheme& s = Writable(canvas);
    tabulix::bench::FillEveryBox(s, [](int n) {
      return "((I" + std::to_string(n) + " + I" + std::to_string(n + 12) + ") * (SIN(I" + std::to_string(n + 24) +
             "))) / 2";
    });
    for (int n = 1; n <= tabulix::Scheme::kLabels; ++n) {
      s.EditLabel(n, [n](tabulix::LabelBox& l) {
        l.inUse = true;
        l.text = "Label text " + std::to_string(n);
        l.left = 360 + 1440.0 * ((n - 1) % 10);
        l.top = 6240 + 600.0 * ((n - 1) / 10);
      });
    }
    s.EditHeading([](tabulix::HeadingBox& h) {
      h.shown = true;
      h.text = "Quarterly figures";
    });
    s.SetGridShown(true);
    canvas->ShowScheme();
    canvas->show();
    QApplication::processEvents();
  }

};

void BM_PrintFullSchemeToPdf(benchmark::State& state) {
  FullScheme scheme;
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("scheme.pdf"));
  for (auto _ : state) {
    tabulix::canvas::CanvasPrint document(*scheme.canvas);
    if (!tabulix::PrintDocument(document, {&document}, tabulix::PdfFileSetup(pdf, 1))) {
      state.SkipWithError("printing failed");
      break;
    }
  }
  state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(pdf).size());
}
BENCHMARK(BM_PrintFullSchemeToPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return tabulix::bench::RunQtBenchmarks(argc, argv); }
