// An interrupted save: a failure at every single step of writing a scheme's files (each open,
// each write, flush, sync, close, rename) leaves every previous file whole and no temporary
// file behind.
#include <gtest/gtest.h>

#include <cerrno>

#include "persistence/file_names.h"
#include "persistence/file_system.h"
#include "persistence/scheme_io.h"
#include "test_support.h"

namespace tabulix::persistence {
namespace {

using namespace testing_support;

// The real file system, failing the step numbered `failAt` (counted over all steps); -1 never.
// A failing write first writes half of its bytes, as a full disk does. Syncs are counted but
// not made, to keep the test quick.
class FailingFileSystem : public FileSystem {
 public:
  explicit FailingFileSystem(int failAt) : failAt_(failAt) {}
  int steps = 0;
  std::string failedStep;

  std::error_code CreateTemp(TempFile& f) override { return Step("open") ? Error() : FileSystem::CreateTemp(f); }
  std::error_code Write(TempFile& f, std::string_view bytes) override {
    if (Step("write")) {
      FileSystem::Write(f, bytes.substr(0, bytes.size() / 2));
      return Error();
    }
    return FileSystem::Write(f, bytes);
  }
  std::error_code Flush(TempFile& f) override { return Step("flush") ? Error() : FileSystem::Flush(f); }
  std::error_code Sync(TempFile&) override { return Step("sync") ? Error() : std::error_code(); }
  std::error_code SyncFolder(const fs::path&) override { return {}; }
  std::error_code Close(TempFile& f) override {
    if (!f.stream) return FileSystem::Close(f);
    if (Step("close")) {
      FileSystem::Close(f);
      return Error();
    }
    return FileSystem::Close(f);
  }
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    return Step("rename") ? Error() : FileSystem::Rename(from, to);
  }

 private:
  bool Step(const char* name) {
    if (steps++ != failAt_) return false;
    failedStep = name;
    return true;
  }
  static std::error_code Error() { return std::make_error_code(std::errc::no_space_on_device); }
  int failAt_;
};

Scheme WithInput(const std::string& text) {
  Scheme s = PlanScheme();
  s.SetInputText(1, text);
  s.SetFormula(4, "(I1 + " + text + ")");
  return s;
}

bool NoTemporaryFiles(const fs::path& folder) {
  for (const auto& name : Entries(folder)) {
    if (name.starts_with(".")) return false;
  }
  return true;
}

TEST(AtomicSave, AFailureAtAnyStepLeavesThePreviousFilesWhole) {
  const Scheme oldScheme = WithInput("1");
  const Scheme newScheme = WithInput("2");
  // Count the steps of one save, and note the new files' bytes.
  TempFolder probe;
  const DataFolders probeFolders(probe.path());
  fs::create_directories(probeFolders.Resource());
  FailingFileSystem counter(-1);
  ASSERT_TRUE(WriteScheme(newScheme, *SaveDialogPaths(probeFolders, "Plan", "", true), counter));
  const int steps = counter.steps;
  EXPECT_EQ(steps, 4 * 4 + 89 + 4);  // open, flush, sync, close of 4 files; 89 writes; 4 renames
  const SchemePaths probePaths = *SaveDialogPaths(probeFolders, "Plan", "", true);
  const std::array<std::string, 3> newBytes = {ReadBytes(probePaths.scheme), ReadBytes(probePaths.percentage),
                                               ReadBytes(probePaths.record)};

  std::set<std::string> stepsSeen;
  for (int failAt = 0; failAt < steps; ++failAt) {
    TempFolder base;
    const DataFolders folders(base.path());
    fs::create_directories(folders.Resource());
    const SchemePaths paths = *SaveDialogPaths(folders, "Plan", "", true);
    FailingFileSystem noFailure(-1);
    ASSERT_TRUE(WriteScheme(oldScheme, paths, noFailure));
    fs::remove(paths.graphMarker);
    const std::array<std::string, 3> oldBytes = {ReadBytes(paths.scheme), ReadBytes(paths.percentage),
                                                 ReadBytes(paths.record)};

    FailingFileSystem failing(failAt);
    const Status status = WriteScheme(newScheme, paths, failing);
    ASSERT_FALSE(status) << "step " << failAt;
    stepsSeen.insert(failing.failedStep);
    EXPECT_NE(status.reason.find("/Tabulix/"), std::string::npos) << status.reason;
    EXPECT_NE(status.reason.find("No space left on device"), std::string::npos) << status.reason;
    EXPECT_TRUE(NoTemporaryFiles(folders.Data())) << "step " << failAt;
    EXPECT_TRUE(NoTemporaryFiles(folders.Resource())) << "step " << failAt;

    const std::array<std::string, 3> now = {ReadBytes(paths.scheme), ReadBytes(paths.percentage),
                                            ReadBytes(paths.record)};
    if (failing.failedStep != "rename") {
      EXPECT_EQ(now, oldBytes) << "step " << failAt << " (" << failing.failedStep << ")";
      EXPECT_FALSE(fs::exists(paths.graphMarker));
    } else {
      // Past the point where every new file is complete: each file is whole, old or new.
      for (size_t i = 0; i < now.size(); ++i) {
        EXPECT_TRUE(now[i] == oldBytes[i] || now[i] == newBytes[i]) << "step " << failAt << " file " << i;
      }
    }
  }
  EXPECT_EQ(stepsSeen, (std::set<std::string>{"open", "write", "flush", "sync", "close", "rename"}));
}

TEST(AtomicSave, AFailedFirstSaveCreatesNoFile) {
  TempFolder base;
  const DataFolders folders(base.path());
  fs::create_directories(folders.Resource());
  FailingFileSystem failing(30);  // a write of the record file
  ASSERT_FALSE(WriteScheme(WithInput("3"), *SaveDialogPaths(folders, "New", "", false), failing));
  EXPECT_EQ(Entries(folders.Data()), (std::set<std::string>{"resource"}));
  EXPECT_TRUE(Entries(folders.Resource()).empty());
}

TEST(AtomicSave, KeepsThePermissionsOfTheFileItReplaces) {
  TempFolder dir;
  const SchemePaths paths = *SharedPaths(dir / "plan.tbx");
  ASSERT_TRUE(WriteScheme(WithInput("1"), paths));
  fs::permissions(paths.scheme, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteScheme(WithInput("2"), paths));
  EXPECT_EQ(fs::status(paths.scheme).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(ReadBytes(paths.scheme).starts_with("2,"));
}

}  // namespace
}  // namespace tabulix::persistence
