// A save killed outright (SIGKILL, no chance to clean up): a child process saves, the test
// kills it, and then loads the scheme as the program would. On disk there is always either the
// old or the new scheme, whole - never a mix of the two. First at every step of one save (a run
// of like steps, such as the record file's 87 writes, by its first and last), then at random
// moments of a long series of saves (bounded in count and time).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>

#include "core/evaluator.h"
#include "persistence/file_names.h"
#include "persistence/scheme_io.h"
#include "save_faults.h"

namespace tabulix::persistence {
namespace {

using namespace testing_support;
using Files = std::map<std::string, std::string>;

// Runs `work` in a child process; true when the child was killed by SIGKILL.
template <class F>
bool KilledInChild(F work, std::chrono::microseconds killAfter = std::chrono::microseconds::max()) {
  const pid_t child = fork();
  if (child == 0) {
    work();
    _exit(0);
  }
  if (killAfter != std::chrono::microseconds::max()) {
    usleep(static_cast<useconds_t>(killAfter.count()));
    kill(child, SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

struct Saves {
  TempFolder base;
  DataFolders folders{base.path()};
  SchemePaths paths;
  Saves() {
    fs::create_directories(folders.Resource());
    paths = *SaveDialogPaths(folders, "Plan", "", /*graphPending=*/false);
  }
  // The scheme's files without the save's own hidden files; `orphans` counts those.
  Files Scheme(int* orphans = nullptr) const {
    Files files = Snapshot(base.path());
    const size_t all = files.size();
    std::erase_if(files, [](const auto& f) { return IsSaveScratch(f.first); });
    if (orphans) *orphans += static_cast<int>(all - files.size());
    return files;
  }
  bool Load() const {
    EvalFunc eval;
    auto loaded = LoadScheme(paths, LoadForm::Full, eval);
    EXPECT_TRUE(loaded) << loaded.reason;
    return loaded.ok();
  }
};

Files SavedFiles(const Scheme& scheme) {
  Saves probe;
  FaultyFileSystem quick;
  EXPECT_TRUE(WriteScheme(scheme, probe.paths, quick));
  return probe.Scheme();
}

TEST(KilledSave, AtEveryStepOfASave) {
  const Scheme oldScheme = PlanWith("1"), newScheme = PlanWith("2");
  const Files oldFiles = SavedFiles(oldScheme), newFiles = SavedFiles(newScheme);
  ASSERT_NE(oldFiles, newFiles);

  std::vector<StepRecord> steps;
  {
    Saves probe;
    FaultyFileSystem quick;
    ASSERT_TRUE(WriteScheme(oldScheme, probe.paths, quick));
    FaultyFileSystem recorder;
    ASSERT_TRUE(WriteScheme(newScheme, probe.paths, recorder));
    steps = recorder.steps;
  }
  // Kill points: every step but those in the middle of a run of like steps (the record
  // file's 87 writes): the first and the last of such a run stand for the others.
  std::vector<size_t> points;
  for (size_t k = 0; k < steps.size(); ++k) {
    const auto like = [&](size_t j) { return steps[j].kind == steps[k].kind && steps[j].file == steps[k].file; };
    if (k == 0 || k + 1 == steps.size() || !like(k - 1) || !like(k + 1)) points.push_back(k);
  }
  int orphans = 0;
  for (const size_t k : points) {
    SCOPED_TRACE("killed before step " + std::to_string(k) + " (" + StepName(steps[k].kind) + " " +
                 steps[k].file.filename().string() + ")");
    Saves saves;
    FaultyFileSystem quick;
    ASSERT_TRUE(WriteScheme(oldScheme, saves.paths, quick));
    ASSERT_TRUE(KilledInChild([&] {
      FaultyFileSystem dying;
      dying.beforeStep = [k](int step) {
        if (step == static_cast<int>(k)) raise(SIGKILL);
      };
      (void)WriteScheme(newScheme, saves.paths, dying);
    }));
    ASSERT_TRUE(saves.Load());
    // Once the journal is gone the new scheme is in place; before, the old one is put back.
    EXPECT_EQ(saves.Scheme(&orphans), steps[k].phase == Phase::Done ? newFiles : oldFiles);
    EXPECT_FALSE(fs::exists(JournalPath(saves.paths.scheme)));
  }
  // Temporary files and backups of a save killed before its journal (or after it, while the
  // backups are removed) stay behind, hidden; they are never listed or read.
  std::cout << "[ killed ] " << points.size() << " kill points of " << steps.size() << " steps, " << orphans << " hidden files left behind\n";
}

TEST(KilledSave, AtRandomMomentsOfALongSeriesOfSaves) {
  const Scheme a = PlanWith("1"), b = PlanWith("2");
  const Files aFiles = SavedFiles(a), bFiles = SavedFiles(b);
  Saves saves;
  FaultyFileSystem quick;
  ASSERT_TRUE(WriteScheme(a, saves.paths, quick));

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, 20000);  // microseconds
  const auto start = std::chrono::steady_clock::now();
  int rounds = 0, interrupted = 0;
  while (rounds < 20 && std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
    ++rounds;
    ASSERT_TRUE(KilledInChild(
        [&] {
          for (int i = 0; i < 100000; ++i) {
            FaultyFileSystem quickSaves;
            (void)WriteScheme(i % 2 ? a : b, saves.paths, quickSaves);
          }
        },
        std::chrono::microseconds(delay(random))));
    if (fs::exists(JournalPath(saves.paths.scheme))) ++interrupted;
    ASSERT_TRUE(saves.Load());
    const Files now = saves.Scheme();
    EXPECT_TRUE(now == aFiles || now == bFiles) << "round " << rounds;
  }
  int orphans = 0;
  saves.Scheme(&orphans);
  std::cout << "[ killed ] " << rounds << " saves killed, " << interrupted << " between journal and commit, "
            << orphans << " hidden files left behind\n";
}

}  // namespace
}  // namespace tabulix::persistence
