#include "persistence/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <set>

#include "persistence/scheme_files.h"
#include "persistence/texts.h"

namespace tabulix::persistence {
namespace {

std::error_code LastError() { return std::error_code(errno ? errno : EIO, std::generic_category()); }

std::string TempName() {
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  std::mt19937 mix(seed ^ (static_cast<unsigned>(getpid()) << 16) ^ counter.fetch_add(1));
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = ".tabulix-";
  for (int i = 0; i < 10; ++i) name.push_back(kHex[mix() % 16]);
  name += ".tmp";
  return name;
}

std::string Reason(const std::filesystem::path& file, const UiText& what, const std::error_code& ec) {
  return Tr(what, {PathText(file), ec.message()});
}

}  // namespace

std::string PathText(const std::filesystem::path& path) { return path.string(); }

std::error_code FileSystem::CreateTemp(TempFile& file) {
  std::filesystem::path folder = file.target.parent_path();
  if (folder.empty()) folder = ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate = folder / TempName();
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return LastError();
    }
    struct stat old{};
    if (::stat(file.target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
      (void)::fchmod(fd, old.st_mode & 07777);
    }
    file.stream = ::fdopen(fd, "wb");
    if (!file.stream) {
      const std::error_code ec = LastError();
      ::close(fd);
      ::unlink(candidate.c_str());
      return ec;
    }
    file.path = candidate;
    return {};
  }
  return std::make_error_code(std::errc::file_exists);
}

std::error_code FileSystem::Write(TempFile& file, std::string_view bytes) {
  errno = 0;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.stream) != bytes.size()) {
    return LastError();
  }
  return {};
}

std::error_code FileSystem::Flush(TempFile& file) {
  errno = 0;
  if (std::fflush(file.stream) != 0) return LastError();
  return {};
}

std::error_code FileSystem::Sync(TempFile& file) {
  if (::fsync(::fileno(file.stream)) != 0) return LastError();
  return {};
}

std::error_code FileSystem::Close(TempFile& file) {
  if (!file.stream) return {};
  errno = 0;
  const int rc = std::fclose(file.stream);
  file.stream = nullptr;
  if (rc != 0) return LastError();
  return {};
}

std::error_code FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
  return {};
}

std::error_code FileSystem::Link(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::link(from.c_str(), to.c_str()) != 0) return LastError();
  return {};
}

std::error_code FileSystem::Remove(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0) return LastError();
  return {};
}

std::error_code FileSystem::SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code ec;
  if (::fsync(fd) != 0 && errno != EINVAL) ec = LastError();
  ::close(fd);
  return ec;
}

FileSystem& FileSystem::Real() {
  static FileSystem real;
  return real;
}

namespace {

constexpr std::string_view kJournalHeader = "tabulix-save 1\n";
constexpr std::string_view kJournalSuffix = ".tabulix-save";

bool Exists(const std::filesystem::path& path) {
  struct stat info{};
  return ::lstat(path.c_str(), &info) == 0;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  struct stat x{}, y{};
  return ::lstat(a.c_str(), &x) == 0 && ::lstat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

// The names TempName gives: ".tabulix-", ten hexadecimal digits, ".tmp".
bool IsScratchName(std::string_view name) {
  constexpr std::string_view prefix = ".tabulix-";
  constexpr std::string_view suffix = ".tmp";
  if (name.size() != prefix.size() + 10 + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) {
    return false;
  }
  for (const char c : name.substr(prefix.size(), 10)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// One file of a set being replaced.
struct Replacement {
  std::filesystem::path target;
  std::filesystem::path temp;    // the new content until it is renamed over the target
  std::filesystem::path backup;  // the previous content; empty when the target did not exist
  bool prepared = false;         // backup made, or the target known not to exist
};

// Create, write, flush, sync, close; on failure the temporary file is closed and removed.
std::error_code WriteTemp(FileSystem& fs, TempFile& temp, const std::vector<std::string>& pieces) {
  std::error_code ec = fs.CreateTemp(temp);
  for (size_t i = 0; !ec && i < pieces.size(); ++i) ec = fs.Write(temp, pieces[i]);
  if (!ec) ec = fs.Flush(temp);
  if (!ec) ec = fs.Sync(temp);
  if (!ec) ec = fs.Close(temp);
  if (ec) {
    fs.Close(temp);
    if (!temp.path.empty()) fs.Remove(temp.path);
    temp.path.clear();
  }
  return ec;
}

// A hidden second name for the existing target; a copy where hard links are refused.
std::error_code Backup(FileSystem& fs, Replacement& r) {
  struct stat info{};
  if (::stat(r.target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate = r.target.parent_path() / TempName();
    const std::error_code ec = fs.Link(r.target, candidate);
    if (!ec) {
      r.backup = candidate;
      return {};
    }
    if (ec != std::errc::file_exists) break;
  }
  auto bytes = ReadWholeFile(r.target, 64u << 20);
  if (!bytes) return std::make_error_code(std::errc::io_error);
  TempFile copy{nullptr, {}, r.target};
  if (const std::error_code ec = WriteTemp(fs, copy, {std::move(*bytes)})) return ec;
  r.backup = copy.path;
  return {};
}

// Puts every target back as it was before the set's renames (whichever of them happened):
// removes a new content that was not renamed, renames the backup over its target, removes a
// target that did not exist before. Goes on past failures and returns the first.
std::error_code RollBack(FileSystem& fs, const std::vector<Replacement>& set) {
  std::error_code first;
  auto note = [&](const std::error_code& ec) {
    if (ec && !first) first = ec;
  };
  for (const Replacement& r : set) {
    if (!r.temp.empty() && Exists(r.temp)) note(fs.Remove(r.temp));
    if (!r.prepared) continue;
    if (!r.backup.empty()) {
      if (!Exists(r.backup)) continue;
      // Renaming one name of a file over another name of the same file does nothing.
      note(SameFile(r.backup, r.target) ? fs.Remove(r.backup) : fs.Rename(r.backup, r.target));
    } else if (Exists(r.target)) {
      note(fs.Remove(r.target));
    }
  }
  return first;
}

void SyncFolders(FileSystem& fs, const std::vector<Replacement>& set) {
  std::set<std::filesystem::path> folders;
  for (const Replacement& r : set) folders.insert(r.target.parent_path());
  for (const auto& folder : folders) fs.SyncFolder(folder);
}

std::string JournalBytes(const std::vector<Replacement>& set) {
  std::string bytes(kJournalHeader);
  for (const Replacement& r : set) {
    for (const std::filesystem::path* p : {&r.target, &r.temp, &r.backup}) {
      bytes += p->filename().string();
      bytes.push_back('\0');
    }
  }
  return bytes;
}

// The journal's entries whose target is one of `targets` (by name, any letter case), with the
// paths in that target's folder. False when the journal is not one this program wrote.
bool ParseJournal(std::string_view bytes, const std::vector<std::filesystem::path>& targets,
                  std::vector<Replacement>& set) {
  if (!bytes.starts_with(kJournalHeader)) return false;
  bytes.remove_prefix(kJournalHeader.size());
  std::vector<std::string_view> names;
  while (!bytes.empty()) {
    const size_t end = bytes.find('\0');
    if (end == std::string_view::npos) return false;
    names.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 1);
  }
  if (names.size() % 3 != 0) return false;
  for (size_t i = 0; i < names.size(); i += 3) {
    const std::string_view target = names[i], temp = names[i + 1], backup = names[i + 2];
    if (!IsScratchName(temp) || (!backup.empty() && !IsScratchName(backup))) return false;
    for (const auto& known : targets) {
      if (known.empty() || !SameNameAnyCase(known.filename().string(), target)) continue;
      const std::filesystem::path folder = known.parent_path();
      set.push_back({folder / std::string(target), folder / std::string(temp),
                     backup.empty() ? std::filesystem::path() : folder / std::string(backup), true});
      break;
    }
  }
  return true;
}

}  // namespace

std::filesystem::path JournalPath(const std::filesystem::path& firstTarget) {
  return firstTarget.parent_path() / ("." + firstTarget.filename().string() + std::string(kJournalSuffix));
}

Status UndoInterruptedWrite(FileSystem& fs, const std::vector<std::filesystem::path>& targets) {
  if (targets.empty()) return Status::Ok();
  const std::filesystem::path journal = JournalPath(targets.front());
  if (!Exists(journal)) return Status::Ok();
  // A journal this program did not write (or cannot read) is left alone: it names nothing to
  // undo, and the next save of the set replaces it.
  auto bytes = ReadWholeFile(journal, 1u << 16);
  std::vector<Replacement> set;
  if (!bytes || !ParseJournal(*bytes, targets, set)) return Status::Ok();
  std::error_code ec = RollBack(fs, set);
  SyncFolders(fs, set);
  if (!ec) ec = fs.Remove(journal);
  if (ec) return Status::Fail(Reason(targets.front(), texts::kCannotUndoSave, ec));
  fs.SyncFolder(journal.parent_path());
  return Status::Ok();
}

Status WriteFilesAtomically(FileSystem& fs, const std::vector<PendingFile>& files) {
  if (files.empty()) return Status::Ok();
  std::vector<std::filesystem::path> targets;
  for (const PendingFile& file : files) targets.push_back(file.target);
  if (Status s = UndoInterruptedWrite(fs, targets); !s) return s;

  const std::filesystem::path journal = JournalPath(files.front().target);
  std::vector<Replacement> set;
  set.reserve(files.size());
  // Any failure before the journal is gone: every target back as it was, then no journal.
  // When the targets cannot be put back the journal stays, for the next save or load.
  auto undo = [&](const std::filesystem::path& file, const std::error_code& ec) {
    const std::error_code rolledBack = RollBack(fs, set);
    SyncFolders(fs, set);
    if (!rolledBack && Exists(journal)) fs.Remove(journal);
    return Status::Fail(Reason(file, texts::kCannotWrite, ec));
  };

  // 1. Every new content complete and on disk.
  for (const PendingFile& file : files) {
    TempFile temp{nullptr, {}, file.target};
    if (const std::error_code ec = WriteTemp(fs, temp, file.pieces)) return undo(file.target, ec);
    set.push_back({file.target, temp.path, {}});
  }
  // 2. A backup of every existing target, durable before the journal names it.
  for (Replacement& r : set) {
    if (Exists(r.target)) {
      if (const std::error_code ec = Backup(fs, r)) return undo(r.target, ec);
    }
    r.prepared = true;
  }
  std::set<std::filesystem::path> folders;
  for (const Replacement& r : set) folders.insert(r.target.parent_path());
  for (const auto& folder : folders) {
    if (const std::error_code ec = fs.SyncFolder(folder)) return undo(set.front().target, ec);
  }
  // 3. The journal.
  {
    TempFile temp{nullptr, {}, journal};
    std::error_code ec = WriteTemp(fs, temp, {JournalBytes(set)});
    if (!ec) {
      ec = fs.Rename(temp.path, journal);
      if (ec) fs.Remove(temp.path);
    }
    if (!ec) ec = fs.SyncFolder(journal.parent_path());
    if (ec) return undo(set.front().target, ec);
  }
  // 4. The new contents take the targets' names.
  for (const Replacement& r : set) {
    if (const std::error_code ec = fs.Rename(r.temp, r.target)) return undo(r.target, ec);
  }
  for (const auto& folder : folders) {
    if (const std::error_code ec = fs.SyncFolder(folder)) return undo(set.front().target, ec);
  }
  // 5. The save takes effect when the journal is gone; the backups are then of no use.
  if (const std::error_code ec = fs.Remove(journal)) return undo(set.front().target, ec);
  fs.SyncFolder(journal.parent_path());
  for (const Replacement& r : set) {
    if (!r.backup.empty()) fs.Remove(r.backup);
  }
  return Status::Ok();
}

Status WriteFileAtomically(FileSystem& fs, const PendingFile& file) {
  TempFile temp{nullptr, {}, file.target};
  std::error_code ec = WriteTemp(fs, temp, file.pieces);
  if (!ec) {
    ec = fs.Rename(temp.path, file.target);
    if (ec) fs.Remove(temp.path);
  }
  if (ec) return Status::Fail(Reason(file.target, texts::kCannotWrite, ec));
  // The new content has taken the name: the save has taken effect, as when a set's journal is
  // gone (a failed folder sync changes nothing the caller could undo).
  fs.SyncFolder(file.target.parent_path());
  return Status::Ok();
}

Result<std::string> ReadWholeFile(const std::filesystem::path& path, size_t limit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Result<std::string>::Fail(Reason(path, texts::kCannotRead, LastError()));
  struct stat info{};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return Result<std::string>::Fail(Tr(texts::kIsFolder, {PathText(path)}));
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const std::error_code ec = LastError();
      ::close(fd);
      return Result<std::string>::Fail(Reason(path, texts::kCannotRead, ec));
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
    if (bytes.size() > limit) {
      ::close(fd);
      return Result<std::string>::Fail(Tr(texts::kTooLarge, {PathText(path)}));
    }
  }
  ::close(fd);
  return Result<std::string>::Ok(std::move(bytes));
}

}  // namespace tabulix::persistence
