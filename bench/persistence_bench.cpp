// Opening and saving a scheme without the desktop: the work of the file formats themselves.
//
//   BM_EncodeFiles     the bytes of the scheme, percentage and record file of a full scheme
//                      (a save without the disk)
//   BM_LoadFromMemory  LoadSchemeFrom of those three files, checks and recalculation included
//                      (an open without the disk)
//   BM_LoadFromDisk    LoadScheme of the same files in a temporary folder
//   BM_WriteToDisk     WriteScheme into the temporary folder: written, synced, renamed
//   BM_WriteRecoveryCopy  the crash-recovery copy into the data folder's recovery folder
//   BM_PackSharedContainer    the scheme to share in one file (.tbxz) packed in memory
//   BM_UnpackSharedContainer  those bytes checked, unpacked and loaded
//   BM_WriteSharedContainer   the container packed, written, synced and renamed into place
//   BM_LoadSharedContainer    the same file read, checked, unpacked and loaded
//
// The scheme: the engine benchmark's 60 inputs and 12 long formulas, 20 labels, 6 grouping boxes
// and a legend of nine sections.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/evaluator.h"
#include "core/recalc.h"
#include "core/scheme.h"
#include "persistence/file_names.h"
#include "persistence/scheme_format.h"
#include "persistence/scheme_io.h"
#include "persistence/shared_container.h"
#include "../tests/core/full_scheme.h"

namespace {

using namespace tabulix;
using namespace tabulix::persistence;

double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

EvalFunc& Evaluator() {
  static EvalFunc eval([] { return AngleUnits{}; });
  return eval;
}

const Scheme& Saved() {
  static const Scheme s = [] {
    Scheme s = FullScheme(false);
    RecalcWorkspace recalc;
    Solve(s, Evaluator(), recalc);
    for (int n = 1; n <= Scheme::kLabels; ++n) {
      s.EditLabel(n, [n](LabelBox& l) {
        l.inUse = true;
        l.text = "Label " + std::to_string(n);
        l.left = 360 + 1440.0 * ((n - 1) % 10);
        l.top = 6300 + 500.0 * ((n - 1) / 10);
      });
    }
    for (int g = 1; g <= 6; ++g) {
      s.EditGroup(g, [g](GroupBox& box) { box = GroupBox{200.0 + 2000 * g, 5000, 1800, 1200, true}; });
    }
    s.EditHeading([](HeadingBox& h) {
      h.shown = true;
      h.text = "Monthly plan";
    });
    s.EditPie([](PlacedPie& p) {
      p.shown = true;
      for (size_t k = 0; k < p.legendNames.size(); ++k) {
        p.legendNames[k] = "Item " + std::to_string(k + 1);
        p.legendValues[k] = std::to_string(10 * (k + 1));
      }
    });
    return s;
  }();
  return s;
}

const SchemePaths& Paths() {
  static const SchemePaths paths = *SharedPaths("/bench/Plan.tbx");
  return paths;
}

void BM_EncodeFiles(benchmark::State& state) {
  const Scheme& s = Saved();
  size_t bytes = 0;
  for (auto _ : state) {
    auto scheme = SchemeFileBytes(s);
    auto percentage = PercentageFileBytes(s);
    auto record = RecordFileBytes(s);
    bytes = scheme->size() + percentage->size() + record->size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetLabel(std::to_string(bytes) + " bytes");
}
BENCHMARK(BM_EncodeFiles)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_LoadFromMemory(benchmark::State& state) {
  const Scheme& s = Saved();
  const SchemeContents files{*SchemeFileBytes(s), *RecordFileBytes(s), *PercentageFileBytes(s)};
  for (auto _ : state) {
    auto loaded = LoadSchemeFrom(Paths(), files, LoadForm::Full, Evaluator());
    if (!loaded) {
      state.SkipWithError(loaded.reason.c_str());
      break;
    }
    benchmark::DoNotOptimize(loaded->nextLabel);
  }
}
BENCHMARK(BM_LoadFromMemory)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// A temporary folder for the disk benchmarks, removed when the benchmark ends.
struct Folder {
  Folder() : path(std::filesystem::temp_directory_path() / ("tabulix-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

void BM_LoadFromDisk(benchmark::State& state) {
  Folder folder;
  const SchemePaths paths = *SharedPaths(folder.path / "Plan.tbx");
  if (!WriteScheme(Saved(), paths)) {
    state.SkipWithError("cannot write the scheme");
    return;
  }
  for (auto _ : state) {
    auto loaded = LoadScheme(paths, LoadForm::Full, Evaluator());
    if (!loaded) {
      state.SkipWithError(loaded.reason.c_str());
      break;
    }
    benchmark::DoNotOptimize(loaded->nextLabel);
  }
}
BENCHMARK(BM_LoadFromDisk)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_WriteToDisk(benchmark::State& state) {
  Folder folder;
  const SchemePaths paths = *SharedPaths(folder.path / "Plan.tbx");
  for (auto _ : state) {
    if (Status s = WriteScheme(Saved(), paths); !s) {
      state.SkipWithError(s.reason.c_str());
      break;
    }
  }
}
BENCHMARK(BM_WriteToDisk)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// Runs `once` for every iteration, each timed on its own; reports the median and the 95th
// percentile. `once` gives false (after SkipWithError) to stop.
template <class Once>
void TimeEach(benchmark::State& state, Once&& once) {
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!once()) break;
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    micros.push_back(took.count());
    state.SetIterationTime(took.count() / 1e6);
  }
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))]; };
  state.counters["median_us"] = at(0.5);
  state.counters["p95_us"] = at(0.95);
}

// The crash-recovery copy of the open scheme, as the program writes it in a pause after the last
// change: the three files into the data folder's recovery folder, replaced as one set.
void BM_WriteRecoveryCopy(benchmark::State& state) {
  Folder folder;
  const DataFolders folders(folder.path);
  TimeEach(state, [&] {
    if (Status s = WriteRecovery(Saved(), folders); !s) {
      state.SkipWithError(s.reason.c_str());
      return false;
    }
    return true;
  });
}
BENCHMARK(BM_WriteRecoveryCopy)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The container's bytes in memory (what a copy to the clipboard takes), and back to a scheme.
void BM_PackSharedContainer(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    auto packed = SharedContainerBytes(Saved());
    bytes = packed->size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetLabel(std::to_string(bytes) + " bytes");
}
BENCHMARK(BM_PackSharedContainer)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_UnpackSharedContainer(benchmark::State& state) {
  const std::string packed = *SharedContainerBytes(Saved());
  for (auto _ : state) {
    auto loaded = LoadSharedContainerFrom(packed, "/bench/Plan.tbxz", Evaluator());
    if (!loaded) {
      state.SkipWithError(loaded.reason.c_str());
      break;
    }
    benchmark::DoNotOptimize(loaded->nextLabel);
  }
}
BENCHMARK(BM_UnpackSharedContainer)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_WriteSharedContainer(benchmark::State& state) {
  Folder folder;
  const std::filesystem::path file = folder.path / "Plan.tbxz";
  TimeEach(state, [&] {
    if (Status s = WriteSharedContainer(Saved(), file); !s) {
      state.SkipWithError(s.reason.c_str());
      return false;
    }
    return true;
  });
  std::error_code ec;
  state.SetLabel(std::to_string(std::filesystem::file_size(file, ec)) + " bytes");
}
BENCHMARK(BM_WriteSharedContainer)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_LoadSharedContainer(benchmark::State& state) {
  Folder folder;
  const std::filesystem::path file = folder.path / "Plan.tbxz";
  if (Status s = WriteSharedContainer(Saved(), file); !s) {
    state.SkipWithError(s.reason.c_str());
    return;
  }
  TimeEach(state, [&] {
    auto loaded = LoadSharedContainer(file, Evaluator());
    if (!loaded) {
      state.SkipWithError(loaded.reason.c_str());
      return false;
    }
    benchmark::DoNotOptimize(loaded->nextLabel);
    return true;
  });
}
BENCHMARK(BM_LoadSharedContainer)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
