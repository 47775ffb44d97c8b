/*
 * Works out the per-user folders the program keeps its files in, and creates them on first start.
 * BaseFolderFrom turns the environment values into a base path. DataFolders derives the data and
 * resource folders, and the files in them, from that base. FirstRunSetup uses HoldsPlainFile to
 * decide whether each folder still needs its marker and, for the data folder, the seed bitmaps.
 */
#include "persistence/data_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace tabulix::persistence {
namespace {

// Opens `path` for output (emptying it) and closes it again.
void CreateEmptyFile(const std::filesystem::path& path) {
  // Mode 0666 is reduced by the process umask. A failed open is ignored and leaves no file.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd >= 0) ::close(fd);
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// `path` made plain by its text alone (no look at the disk): separators single, no "." parts,
// each ".." taking back the part before it (one with nothing before it stays, "/.." too), no
// trailing separator. An empty relative result is ".".
std::string PlainPath(std::string_view path) {
  const bool absolute = !path.empty() && path.front() == '/';
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const size_t end = path.find('/');
    const std::string_view part = path.substr(0, end);
    path.remove_prefix(end == std::string_view::npos ? path.size() : end + 1);
    if (part.empty() || part == ".") continue;
    // A ".." with nothing to take back is kept, so "../a/.." gives ".." and "/.." stays "/..". For
    // example, "//home/./u/../v/" gives "/home/v".
    if (part == ".." && !parts.empty() && parts.back() != "..") {
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string plain = absolute ? "/" : "";
  for (const std::string_view part : parts) {
    if (!plain.empty() && plain.back() != '/') plain += '/';
    plain += part;
  }
  return plain.empty() ? "." : plain;
}

}  // namespace

std::filesystem::path BaseFolderFrom(const char* xdgDataHome, const char* home) {
  if (xdgDataHome != nullptr && *xdgDataHome != '\0') return WithoutTrailingSlashes(xdgDataHome);
  std::string base = home != nullptr && *home != '\0' ? PlainPath(home) : std::string();
  // A HOME of "/" or "//", or an unset one, all end here as empty and give "/.local/share".
  if (base == "/") base.clear();  // the root: "/.local/share", not "//.local/share"
  return base + "/.local/share";
}

std::filesystem::path BaseFolder() { return BaseFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

DataFolders DataFolders::AtDataFolder(const std::filesystem::path& dataFolder) {
  if (dataFolder.empty()) return DataFolders({});
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::absolute(dataFolder, ec);
  if (ec) folder = dataFolder;
  // A relative path such as "x/Tabulix" is first made absolute against the current directory. If
  // that fails, it is normalised as given.
  folder = folder.lexically_normal();
  // "/x/Tabulix/" normalises to "/x/Tabulix/" (an empty last element): drop it.
  const std::filesystem::path data = folder.has_filename() ? folder : folder.parent_path();
  // The base is the data folder's parent, so "/x/Tabulix" gives the base "/x" and Valid() holds.
  // data_ keeps the folder's own name in place of kDataFolderName.
  DataFolders folders(data.parent_path());
  folders.data_ = data;
  return folders;
}

std::filesystem::path DataFolders::Data() const {
  if (!Valid()) return {};
  if (!data_.empty()) return data_;
  return base_ / kDataFolderName;
}

std::filesystem::path DataFolders::Resource() const {
  if (!Valid()) return {};
  return Data() / kResourceFolderName;
}

std::filesystem::path DataFolders::DataFile(std::string_view name) const {
  if (!Valid()) return {};
  return Data() / name;
}

std::filesystem::path DataFolders::ResourceFile(std::string_view name) const {
  if (!Valid()) return {};
  return Resource() / name;
}

bool HoldsPlainFile(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return false;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    std::error_code typeError;
    // An entry whose type cannot be read is passed over rather than ending the search.
    if (entry.is_regular_file(typeError)) return true;
  }
  return false;
}

void FirstRunSetup(const std::filesystem::path& base, const SeedBitmapWriter& writeSeed) {
  if (base.empty()) return;
  const DataFolders folders(base);
  std::error_code ec;
  // Only a missing data folder, or one without a plain file, is seeded. Once MRK.txt exists, later
  // starts skip the bitmaps.
  if (!HoldsPlainFile(folders.Data())) {
    std::filesystem::create_directories(folders.Data(), ec);
    CreateEmptyFile(folders.DataFile(kDataMarker));
    if (writeSeed) {
      for (const std::string_view bitmap : {kGraphBitmap, kPlacedPieBitmap}) {
        writeSeed(folders.DataFile(bitmap));
      }
    }
  }
  if (HoldsPlainFile(folders.Resource())) return;
  std::filesystem::create_directories(folders.Resource(), ec);
  CreateEmptyFile(folders.ResourceFile(kResourceMarker));
}

}  // namespace tabulix::persistence
