// A file system for the crash-safety tests: the real one, recording every step of a save (with
// the file it concerns and how far the save had come) and failing the steps a test chooses.
#pragma once

#include <signal.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "persistence/file_system.h"
#include "test_support.h"

namespace tabulix::persistence::testing_support {

enum class Step { Open, Write, Flush, Sync, Close, Link, Rename, Remove, SyncFolder };

inline const char* StepName(Step s) {
  static constexpr const char* kNames[] = {"open", "write", "flush", "sync", "close", "link", "rename", "remove",
                                           "folder sync"};
  return kNames[static_cast<int>(s)];
}

// How far a save had come when a step ran: preparing (temporary files and backups), journal
// written, targets renamed, journal removed (the save has taken effect).
enum class Phase { Prepare, Journal, Renamed, Done };

struct StepRecord {
  Step kind;
  fs::path file;  // the target, the journal, the backup or the folder concerned
  Phase phase;
  bool copy = false;  // a step of writing a backup as a copy (where a hard link was refused)
  bool journal() const { return file.filename().string().ends_with(".tabulix-save"); }
};

class FaultyFileSystem : public FileSystem {
 public:
  struct Fault {
    int at = -1;                                        // index of the step that fails; -1 none
    std::errc error = std::errc::no_space_on_device;
    bool partial = false;  // a failing write first writes half of its bytes (a short write)
    bool sticky = false;   // every later step fails too: the disk is gone
  };
  // Called before every step with its index; a test may end the process there.
  std::function<void(int)> beforeStep;
  // Sync and SyncFolder really sync only when set: a killed process loses nothing that sync
  // protects, and the tests stay quick.
  bool realSync = false;
  // Refuses every hard link, as file systems without them do.
  bool noHardLinks = false;

  FaultyFileSystem() = default;
  explicit FaultyFileSystem(Fault fault) : fault_(fault) {}

  std::vector<StepRecord> steps;
  std::optional<Step> firstError;  // the first step that failed, injected or real

  std::error_code CreateTemp(TempFile& f) override {
    return Run(Step::Open, f.target, [&] { return FileSystem::CreateTemp(f); });
  }
  std::error_code Write(TempFile& f, std::string_view bytes) override {
    return Run(Step::Write, f.target, [&] { return FileSystem::Write(f, bytes); },
               [&] { FileSystem::Write(f, bytes.substr(0, bytes.size() / 2)); });
  }
  std::error_code Flush(TempFile& f) override {
    return Run(Step::Flush, f.target, [&] { return FileSystem::Flush(f); });
  }
  std::error_code Sync(TempFile& f) override {
    return Run(Step::Sync, f.target, [&] { return realSync ? FileSystem::Sync(f) : std::error_code(); });
  }
  std::error_code Close(TempFile& f) override {
    if (!f.stream) return {};  // the close after a failure: nothing left to close
    return Run(Step::Close, f.target, [&] { return FileSystem::Close(f); }, [&] { FileSystem::Close(f); });
  }
  std::error_code Link(const fs::path& from, const fs::path& to) override {
    const std::error_code ec = Run(Step::Link, from, [&] {
      return noHardLinks ? std::make_error_code(std::errc::operation_not_permitted) : FileSystem::Link(from, to);
    });
    if (ec) linkRefused_ = true;
    return ec;
  }
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    const std::error_code ec = Run(Step::Rename, to, [&] { return FileSystem::Rename(from, to); });
    if (!ec && to.filename().string().ends_with(".tabulix-save")) phase_ = Phase::Journal;
    else if (!ec && phase_ == Phase::Journal) phase_ = Phase::Renamed;
    return ec;
  }
  std::error_code Remove(const fs::path& path) override {
    const std::error_code ec = Run(Step::Remove, path, [&] { return FileSystem::Remove(path); });
    if (!ec && path.filename().string().ends_with(".tabulix-save")) phase_ = Phase::Done;
    return ec;
  }
  std::error_code SyncFolder(const fs::path& folder) override {
    return Run(Step::SyncFolder, folder, [&] { return realSync ? FileSystem::SyncFolder(folder) : std::error_code(); });
  }

 private:
  template <class Real, class Partial = void (*)()>
  std::error_code Run(Step kind, const fs::path& file, Real real, Partial partial = [] {}) {
    const int index = static_cast<int>(steps.size());
    if (beforeStep) beforeStep(index);
    const bool copy = linkRefused_ && phase_ == Phase::Prepare && kind <= Step::Close &&
                      !file.filename().string().ends_with(".tabulix-save");
    steps.push_back({kind, file, phase_, copy});
    std::error_code ec;
    if (fault_.at >= 0 && (index == fault_.at || (fault_.sticky && index > fault_.at))) {
      // A short write writes half; a failed close has still closed the stream.
      if (fault_.partial || kind == Step::Close) partial();
      ec = std::make_error_code(fault_.error);
    } else {
      ec = real();
    }
    if (ec && !firstError) firstError = kind;
    return ec;
  }

  Fault fault_;
  Phase phase_ = Phase::Prepare;
  bool linkRefused_ = false;
};

// Every file under `folder` (recursively, hidden ones too) by its path relative to `folder`,
// with its bytes.
inline std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = ReadBytes(e.path());
  }
  return files;
}

// True for the hidden files a save makes for itself: temporary files, backups, journals.
inline bool IsSaveScratch(const std::string& relativePath) {
  const std::string name = fs::path(relativePath).filename().string();
  return name.starts_with(".tabulix-") || name.ends_with(".tabulix-save");
}

// The scheme with input 1 and a formula varied, so that all three files differ between two
// saves.
inline Scheme PlanWith(const std::string& text) {
  Scheme s = PlanScheme();
  s.SetInputText(1, text);
  s.SetFormula(4, "(I1 + " + text + ")");
  s.Formulas().sections[3] = text;
  return s;
}

}  // namespace tabulix::persistence::testing_support
