// Shared by the benchmarks that drive the real widgets offscreen: the percentile of a set of
// per-iteration times, and a main that runs the benchmarks inside one QApplication.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/scheme.h"

namespace tabulix::bench {

inline double Percentile(std::vector<double> samples, double p) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const size_t at = std::min(samples.size() - 1, static_cast<size_t>(p * (samples.size() - 1) + 0.5));
  return samples[at];
}

// Every input (values 1..97) and every answer in use, in a grid; answer n gets formula(n).
inline void FillEveryBox(Scheme& s, const std::function<std::string(int)>& formula) {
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

inline int RunQtBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace tabulix::bench
