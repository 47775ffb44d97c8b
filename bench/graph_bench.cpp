// Drawing the pie: nine sections at radius 100 on the graph window's chart area (250 x 250
// pixels), as every "Create Graph" does; and the placed pie (radius 70) of "Send to Scheme" and
// of loading a scheme.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "core/pie_rows.h"
#include "platform/pie_renderer.h"

namespace {

tabulix::PieRenderer NineSections() {
  tabulix::PieRenderer pie;
  const int percentages[] = {20, 15, 12, 11, 10, 9, 8, 8, 7};
  for (int k = 0; k < tabulix::kPieRows; ++k)
    pie.AddSection(static_cast<int16_t>(percentages[k]), tabulix::kPieSectionColours[static_cast<size_t>(k)]);
  return pie;
}

void Draw(benchmark::State& state, QSize size, int16_t radius) {
  const tabulix::PieRenderer pie = NineSections();
  QImage image(size, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    pie.DrawPie(image, radius);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_DrawPie_GraphWindow(benchmark::State& state) { Draw(state, QSize(250, 250), 100); }
void BM_DrawPie_PlacedOnScheme(benchmark::State& state) { Draw(state, QSize(209, 185), 70); }

BENCHMARK(BM_DrawPie_GraphWindow)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawPie_PlacedOnScheme)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
