#include "persistence/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <set>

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

std::string Reason(const std::filesystem::path& file, std::string_view what, const std::error_code& ec) {
  std::string reason = PathText(file);
  reason += ": ";
  reason += what;
  reason += ec.message();
  return reason;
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

Status WriteFilesAtomically(FileSystem& fs, const std::vector<PendingFile>& files) {
  std::vector<TempFile> temps;
  temps.reserve(files.size());
  auto discardFrom = [&](size_t first) {
    for (size_t i = first; i < temps.size(); ++i) {
      fs.Close(temps[i]);
      if (!temps[i].path.empty()) fs.Remove(temps[i].path);
    }
  };

  // Every temporary file complete and on disk before any target is replaced.
  for (const PendingFile& file : files) {
    temps.push_back(TempFile{nullptr, {}, file.target});
    TempFile& temp = temps.back();
    std::error_code ec = fs.CreateTemp(temp);
    for (size_t i = 0; !ec && i < file.pieces.size(); ++i) ec = fs.Write(temp, file.pieces[i]);
    if (!ec) ec = fs.Flush(temp);
    if (!ec) ec = fs.Sync(temp);
    if (!ec) ec = fs.Close(temp);
    if (ec) {
      discardFrom(0);
      return Status::Fail(Reason(file.target, texts::kCannotWrite, ec));
    }
  }

  std::set<std::filesystem::path> folders;
  for (size_t i = 0; i < temps.size(); ++i) {
    if (const std::error_code ec = fs.Rename(temps[i].path, temps[i].target)) {
      discardFrom(i);
      return Status::Fail(Reason(temps[i].target, texts::kCannotWrite, ec));
    }
    folders.insert(temps[i].target.parent_path());
  }
  // The renames are done; a folder that cannot be synced does not undo them.
  for (const auto& folder : folders) fs.SyncFolder(folder);
  return Status::Ok();
}

Result<std::string> ReadWholeFile(const std::filesystem::path& path, size_t limit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Result<std::string>::Fail(Reason(path, texts::kCannotRead, LastError()));
  struct stat info{};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return Result<std::string>::Fail(PathText(path) + ": " + std::string(texts::kIsFolder));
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
      return Result<std::string>::Fail(PathText(path) + ": " + std::string(texts::kTooLarge));
    }
  }
  ::close(fd);
  return Result<std::string>::Ok(std::move(bytes));
}

}  // namespace tabulix::persistence
