// Crash-safe saving, as one table: a failure at every write point of a save (each file's open,
// each write, the flush, the sync, the close, the backups, the journal, the renames, the folder
// syncs and the removals) and a real full disk. A save over a previously saved scheme and a
// first save are both tried at every point. After each: the save reports what happened, the
// folders hold byte for byte the previous files (failure) or the new ones (success), the
// scheme there loads whole, and no temporary file, backup or journal is left behind.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include "core/evaluator.h"
#include "persistence/file_names.h"
#include "persistence/scheme_io.h"
#include "save_faults.h"

// The table's rows name only the fields that differ from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tabulix::persistence {
namespace {

using namespace testing_support;

struct Case {
  const char* name = "";
  // The steps of a save to fail, one run each (for the rows that inject a failure).
  std::function<bool(const StepRecord&)> where;
  std::errc error = std::errc::io_error;
  bool partial = false;  // the failing write writes half of its bytes first
  bool sticky = false;   // every later step fails too, the undo included
  rlim_t fileSizeLimit = RLIM_INFINITY;  // a real full disk instead of an injected failure
  std::optional<Step> realFailure;       // ... and the step that must notice it
  bool saves = false;                    // the save succeeds all the same
  bool backupMayRemain = false;
  bool noHardLinks = false;              // on a file system without hard links
};

bool Content(const StepRecord& s) { return !s.journal() && !s.copy; }

const Case kCases[] = {
    {.name = "open of each file", .where = [](auto& s) { return s.kind == Step::Open && Content(s); },
     .error = std::errc::no_space_on_device},
    {.name = "each write, disk full", .where = [](auto& s) { return s.kind == Step::Write && Content(s); },
     .error = std::errc::no_space_on_device},
    {.name = "each write, short write then disk full", .where = [](auto& s) { return s.kind == Step::Write && Content(s); },
     .error = std::errc::no_space_on_device, .partial = true},
    {.name = "flush of each file", .where = [](auto& s) { return s.kind == Step::Flush && Content(s); },
     .error = std::errc::no_space_on_device},
    {.name = "sync of each file", .where = [](auto& s) { return s.kind == Step::Sync && Content(s); },
     .error = std::errc::io_error},
    {.name = "close of each file", .where = [](auto& s) { return s.kind == Step::Close && Content(s); },
     .error = std::errc::io_error},
    {.name = "backup refused as a hard link: copied instead", .where = [](auto& s) { return s.kind == Step::Link; },
     .error = std::errc::operation_not_permitted, .saves = true},
    {.name = "folder sync before the journal",
     .where = [](auto& s) { return s.kind == Step::SyncFolder && s.phase == Phase::Prepare; },
     .error = std::errc::io_error},
    {.name = "journal: open, write, flush, sync, close",
     .where = [](auto& s) { return s.journal() && s.kind >= Step::Open && s.kind <= Step::Close; },
     .error = std::errc::no_space_on_device},
    {.name = "journal: rename", .where = [](auto& s) { return s.kind == Step::Rename && s.journal(); },
     .error = std::errc::io_error},
    {.name = "folder sync after the journal",
     .where = [](auto& s) { return s.kind == Step::SyncFolder && (s.phase == Phase::Journal || s.phase == Phase::Renamed); },
     .error = std::errc::io_error},
    {.name = "rename of each file", .where = [](auto& s) { return s.kind == Step::Rename && Content(s); },
     .error = std::errc::io_error},
    {.name = "rename of each file, then the disk is gone: the next load undoes the save",
     .where = [](auto& s) { return s.kind == Step::Rename && Content(s); }, .error = std::errc::io_error, .sticky = true},
    {.name = "removal of the journal (the moment the save takes effect)",
     .where = [](auto& s) { return s.kind == Step::Remove && s.journal(); }, .error = std::errc::io_error},
    {.name = "folder sync after the save took effect",
     .where = [](auto& s) { return s.kind == Step::SyncFolder && s.phase == Phase::Done; }, .error = std::errc::io_error,
     .saves = true},
    {.name = "removal of a backup after the save took effect",
     .where = [](auto& s) { return s.kind == Step::Remove && Content(s); }, .error = std::errc::io_error, .saves = true,
     .backupMayRemain = true},
    // Without hard links the backups are copies, made and put back like the new files.
    {.name = "no hard links: each step of writing the backup copies", .where = [](auto& s) { return s.copy; },
     .error = std::errc::no_space_on_device, .noHardLinks = true},
    {.name = "no hard links: rename of each file, undone from the copies",
     .where = [](auto& s) { return s.kind == Step::Rename && Content(s); }, .error = std::errc::io_error,
     .noHardLinks = true},
    // A real full disk (a file size limit): the real flush and the real write notice it.
    {.name = "disk full at 100 bytes: the scheme file's flush fails", .error = std::errc::file_too_large,
     .fileSizeLimit = 100, .realFailure = Step::Flush},
    {.name = "disk full at 10000 bytes: a write of the record file comes up short", .error = std::errc::file_too_large,
     .fileSizeLimit = 10000, .realFailure = Step::Write},
};

// One folder tree with the scheme "Plan" saved (or not) before the save under test.
struct Folders {
  TempFolder base;
  DataFolders folders{base.path()};
  SchemePaths paths;
  std::map<std::string, std::string> before;

  explicit Folders(bool previous) {
    fs::create_directories(folders.Resource());
    paths = *SaveDialogPaths(folders, "Plan", "", /*graphPending=*/true);
    if (previous) {
      FaultyFileSystem quick;  // no sync: the tests stay quick
      EXPECT_TRUE(WriteScheme(PlanWith("1"), paths, quick));
      fs::remove(paths.graphMarker);
    }
    before = Snapshot(base.path());
  }
};

// Runs WriteScheme under a file size limit (SIGXFSZ ignored, as a full disk raises none).
Status SaveWithFileSizeLimit(const Scheme& scheme, const SchemePaths& paths, FileSystem& fs, rlim_t limit) {
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = limit;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  Status status = WriteScheme(scheme, paths, fs);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  return status;
}

TEST(CrashSafeSave, EveryWritePointAndAFullDisk) {
  const Scheme newScheme = PlanWith("2");
  for (const bool previous : {true, false}) {
    // The steps of an undisturbed save (with hard links and without), and the files it leaves.
    std::vector<StepRecord> probes[2];
    for (const bool noHardLinks : {false, true}) {
      Folders probe(previous);
      FaultyFileSystem recorder;
      recorder.noHardLinks = noHardLinks;
      ASSERT_TRUE(WriteScheme(newScheme, probe.paths, recorder));
      probes[noHardLinks] = recorder.steps;
    }
    Folders probe(previous);
    FaultyFileSystem quick;
    ASSERT_TRUE(WriteScheme(newScheme, probe.paths, quick));
    const auto saved = Snapshot(probe.base.path());
    for (const auto& [name, bytes] : saved) ASSERT_FALSE(IsSaveScratch(name)) << name;

    std::vector<bool> covered(probes[0].size(), false);
    for (const Case& c : kCases) {
      const std::vector<StepRecord>& steps = probes[c.noHardLinks];
      std::vector<int> points;
      if (c.where) {
        for (size_t i = 0; i < steps.size(); ++i) {
          if (!c.where(steps[i])) continue;
          points.push_back(static_cast<int>(i));
          if (!c.noHardLinks) covered[i] = true;
        }
      } else {
        points.push_back(-1);
      }
      for (const int at : points) {
        const std::string what = std::string(c.name) + (previous ? ", over a saved scheme" : ", first save") +
                                 (at >= 0 ? ", step " + std::to_string(at) + " (" + StepName(steps[at].kind) + " " +
                                                steps[at].file.filename().string() + ")"
                                          : "");
        SCOPED_TRACE(what);
        Folders setup(previous);
        FaultyFileSystem faulty({at, c.error, c.partial, c.sticky});
        faulty.noHardLinks = c.noHardLinks;
        const Status status = c.fileSizeLimit != RLIM_INFINITY
                                  ? SaveWithFileSizeLimit(newScheme, setup.paths, faulty, c.fileSizeLimit)
                                  : WriteScheme(newScheme, setup.paths, faulty);
        EXPECT_EQ(status.ok(), c.saves) << status.reason;
        if (!c.saves) {
          EXPECT_NE(status.reason.find(setup.base.path().string()), std::string::npos) << status.reason;
          EXPECT_NE(status.reason.find(std::make_error_code(c.error).message()), std::string::npos) << status.reason;
        }
        if (c.realFailure) {
          EXPECT_EQ(faulty.firstError, c.realFailure);
        }
        auto expected = c.saves ? saved : setup.before;
        auto files = [&] {
          auto now = Snapshot(setup.base.path());
          if (c.backupMayRemain) std::erase_if(now, [](const auto& f) { return IsSaveScratch(f.first); });
          return now;
        };
        // The save cleans up after itself - unless the disk is gone, so that it cannot.
        if (!c.sticky) {
          EXPECT_EQ(files(), expected);
        }

        // Then the next load (any load of the scheme) finishes undoing an interrupted save,
        // and the scheme on disk loads whole.
        EvalFunc eval;
        auto loaded = LoadScheme(setup.paths, LoadForm::Full, eval);
        EXPECT_EQ(loaded.ok(), previous || c.saves) << loaded.reason;
        EXPECT_EQ(files(), expected);
      }
    }
    for (size_t i = 0; i < covered.size(); ++i) {
      EXPECT_TRUE(covered[i]) << "no case fails step " << i << " (" << StepName(probes[0][i].kind) << " "
                              << probes[0][i].file.filename().string() << ")";
    }
  }
}

TEST(CrashSafeSave, AForeignJournalMovesNoOtherFile) {
  // A shared folder may come with any file in it: a journal naming files that are not the
  // scheme's own, or backups that are not the save's own hidden files, changes nothing.
  TempFolder dir;
  const SchemePaths paths = *SharedPaths(dir / "plan.tbx");
  ASSERT_TRUE(WriteScheme(PlanWith("1"), paths));
  WriteBytes(dir / "notes.txt", "mine");
  WriteBytes(dir / ".tabulix-0123456789.tmp", "attack");
  const auto before = Snapshot(dir.path());
  const std::string journal = std::string("tabulix-save 1\n") + "notes.txt" + '\0' + ".tabulix-0123456789.tmp" + '\0' +
                              ".tabulix-0123456789.tmp" + '\0';
  WriteBytes(JournalPath(paths.scheme), journal);
  EvalFunc eval;
  ASSERT_TRUE(LoadScheme(paths, LoadForm::Full, eval));
  EXPECT_EQ(ReadBytes(dir / "notes.txt"), "mine");
  auto now = Snapshot(dir.path());
  now.erase(JournalPath(paths.scheme).filename().string());
  EXPECT_EQ(now, before);

  const std::string traversal = std::string("tabulix-save 1\n") + "plan.tbx" + '\0' + "../x.tmp" + '\0' + '\0';
  WriteBytes(JournalPath(paths.scheme), traversal);
  ASSERT_TRUE(LoadScheme(paths, LoadForm::Full, eval));
  EXPECT_EQ(ReadBytes(paths.scheme), before.at("plan.tbx"));
}

// One file replaced on its own (WriteFileAtomically: a scheme to share): a failure at each of its
// steps leaves the old file and no temporary one; once the new content has taken the name the
// write has taken effect, and a failed folder sync after it changes nothing.
TEST(CrashSafeSave, OneFileOnItsOwnAtEveryWritePoint) {
  FaultyFileSystem probe;
  {
    TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(probe, PendingFile{dir / "one", {"new"}}));
  }
  std::vector<Step> kinds;
  for (const StepRecord& s : probe.steps) kinds.push_back(s.kind);
  ASSERT_EQ(kinds, (std::vector<Step>{Step::Open, Step::Write, Step::Flush, Step::Sync, Step::Close, Step::Rename,
                                      Step::SyncFolder}));
  for (int at = 0; at < static_cast<int>(kinds.size()); ++at) {
    SCOPED_TRACE(StepName(kinds[static_cast<size_t>(at)]));
    TempFolder dir;
    WriteBytes(dir / "one", "old");
    FaultyFileSystem faulty({.at = at, .partial = true});
    const Status written = WriteFileAtomically(faulty, PendingFile{dir / "one", {"new"}});
    const bool takesEffect = kinds[static_cast<size_t>(at)] == Step::SyncFolder;
    EXPECT_EQ(written.ok(), takesEffect) << written.reason;
    if (!takesEffect) {
      EXPECT_TRUE(written.reason.starts_with((dir / "one").string() + ": cannot write: ")) << written.reason;
    }
    EXPECT_EQ(Snapshot(dir.path()), (std::map<std::string, std::string>{{"one", takesEffect ? "new" : "old"}}));
  }
}

TEST(CrashSafeSave, KeepsThePermissionsOfTheFileItReplaces) {
  TempFolder dir;
  const SchemePaths paths = *SharedPaths(dir / "plan.tbx");
  ASSERT_TRUE(WriteScheme(PlanWith("1"), paths));
  fs::permissions(paths.scheme, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteScheme(PlanWith("2"), paths));
  EXPECT_EQ(fs::status(paths.scheme).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(ReadBytes(paths.scheme).starts_with("2,"));
  for (const auto& name : Entries(dir.path())) EXPECT_FALSE(IsSaveScratch(name)) << name;
}

}  // namespace
}  // namespace tabulix::persistence
