// Start-up of the desktop program beside a bare Qt Widgets program, in the same run: the time
// from starting the process to its main window's first paint, and the process's peak resident
// memory. Each run starts a fresh process in a temporary home (the first run of tabulix sets up
// the data folders there; the others find them in place, as a user's every later start does).
//
// SideBySide starts the two in turns and reports both medians and their ratio; the two Startup
// benchmarks run each on its own.
//
// Without a display the programs run on Qt's offscreen platform; under xvfb-run (DISPLAY set)
// they run on X11.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct RunResult {
  double seconds = 0;   // spawn to "shown"
  double peakMb = 0;    // maximum resident set size
  bool ok = false;
};

// Folders made for the runs, removed when the benchmark ends.
struct MadeFolders {
  std::vector<std::string> paths;
  ~MadeFolders() {
    for (const std::string& path : paths) {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  }
};
MadeFolders made;

std::string TempFolder(const char* pattern) {
  std::string path = pattern;
  if (!mkdtemp(path.data())) return "/tmp";  // made with mode 0700
  made.paths.push_back(path);
  return path;
}

std::string TempHome() {
  static const std::string home = TempFolder("/tmp/tabulix-startup-XXXXXX");
  return home;
}

// The runtime folder as a desktop session has it (/run/user/<uid>): private, and in memory, so
// that what a program keeps there (its lock files) costs no disk writes.
std::string TempRuntimeFolder() {
  static const std::string runtime =
      TempFolder(std::filesystem::is_directory("/dev/shm") ? "/dev/shm/tabulix-runtime-XXXXXX" : "/tmp/tabulix-runtime-XXXXXX");
  return runtime;
}

RunResult RunOnce(const char* program) {
  RunResult result;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return result;

  const std::string home = TempHome();
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    if (entry.rfind("HOME=", 0) == 0 || entry.rfind("XDG_", 0) == 0) continue;
    env.push_back(entry);
  }
  env.push_back("HOME=" + home);
  env.push_back("XDG_DATA_HOME=" + home + "/data");
  env.push_back("XDG_CONFIG_HOME=" + home + "/config");
  env.push_back("XDG_RUNTIME_DIR=" + TempRuntimeFolder());
  if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) env.push_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> envp;
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return result;
  }
  std::string line;
  char c;
  while (read(pipeFds[0], &c, 1) == 1 && c != '\n') line += c;
  const auto shown = std::chrono::steady_clock::now();
  close(pipeFds[0]);

  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  result.seconds = std::chrono::duration<double>(shown - start).count();
  result.peakMb = usage.ru_maxrss / 1024.0;
  result.ok = line == "shown" && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

void Startup(benchmark::State& state, const char* program) {
  RunOnce(program);  // warm the file cache and, for tabulix, set up the data folders
  double peak = 0;
  double peakSum = 0;
  int runs = 0;
  for (auto _ : state) {
    const RunResult r = RunOnce(program);
    if (!r.ok) {
      state.SkipWithError("the program did not report its first shown window");
      break;
    }
    state.SetIterationTime(r.seconds);
    peak = std::max(peak, r.peakMb);
    peakSum += r.peakMb;
    ++runs;
  }
  if (runs > 0) {
    state.counters["peak_MB"] = peak;
    state.counters["mean_peak_MB"] = peakSum / runs;
  }
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The two programs started in turns (the order swapped every time), so that a machine that
// speeds up or slows down during the run weighs on both alike. The iteration time is tabulix's;
// the counters give both medians and the median of the per-pair ratios.
void SideBySide(benchmark::State& state) {
  RunOnce(TABULIX_PROBE);
  RunOnce(BARE_PROBE);
  std::vector<double> ours, bare, ratios, oursPeak, barePeak;
  for (auto _ : state) {
    const bool oursFirst = ours.size() % 2 == 0;
    const RunResult first = RunOnce(oursFirst ? TABULIX_PROBE : BARE_PROBE);
    const RunResult second = RunOnce(oursFirst ? BARE_PROBE : TABULIX_PROBE);
    const RunResult& t = oursFirst ? first : second;
    const RunResult& b = oursFirst ? second : first;
    if (!t.ok || !b.ok) {
      state.SkipWithError("a program did not report its first shown window");
      break;
    }
    state.SetIterationTime(t.seconds);
    ours.push_back(t.seconds * 1e3);
    bare.push_back(b.seconds * 1e3);
    ratios.push_back(t.seconds / b.seconds);
    oursPeak.push_back(t.peakMb);
    barePeak.push_back(b.peakMb);
  }
  if (ours.empty()) return;
  state.counters["tabulix_ms"] = Median(ours);
  state.counters["bare_ms"] = Median(bare);
  state.counters["time_ratio"] = Median(ratios);
  state.counters["tabulix_peak_MB"] = Median(oursPeak);
  state.counters["bare_peak_MB"] = Median(barePeak);
  state.counters["memory_ratio"] = Median(oursPeak) / Median(barePeak);
}

}  // namespace

BENCHMARK(SideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(Startup, tabulix, TABULIX_PROBE)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Startup, bare_qt_widgets, BARE_PROBE)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
