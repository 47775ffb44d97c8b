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
#include "canvas/frm_custom.h"
#include "core/evaluator.h"
#include "platform/document_printer.h"
#include "platform/messages.h"

namespace {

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
        b.top = 1920 + 600.0 * ((n - 1) / 12);
      });
      s.SetInputText(n, std::to_string(n * 7 % 97 + 1));
    }
    for (int n = 1; n <= tabulix::Scheme::kAnswers; ++n) {
      s.EditAnswer(n, [n](tabulix::AnswerBox& b) {
        b.inUse = true;
        b.left = 360 + 1440.0 * ((n - 1) % 12);
        b.top = 5520;
      });
      const std::string i = std::to_string(n);
      s.SetFormula(n, "((I" + i + " + I" + std::to_string(n + 12) + ") * (SIN(I" + std::to_string(n + 24) + "))) / 2");
    }
    for (int n = 1; n <= tabulix::Scheme::kLabels; ++n) {
      s.EditLabel(n, [n](tabulix::LabelBox& l) {
        l.inUse = true;
        l.text = "Label text " + std::to_string(n);
        l.left = 360 + 1440.0 * ((n - 1) % 10);
        l.top = 6360 + 600.0 * ((n - 1) / 10);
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

  tabulix::EvalFunc eval;
  tabulix::RecordingMessageSink messages;
  std::unique_ptr<frmCustom> canvas;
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

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
