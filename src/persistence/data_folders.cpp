#include "persistence/data_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

namespace tabulix::persistence {
namespace {

// Opens `path` for output (emptying it) and closes it again.
void CreateEmptyFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd >= 0) ::close(fd);
}

}  // namespace

DataFolders DataFolders::AtDataFolder(const std::filesystem::path& dataFolder) {
  if (dataFolder.empty()) return DataFolders({});
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::absolute(dataFolder, ec);
  if (ec) folder = dataFolder;
  folder = folder.lexically_normal();
  // "/x/Tabulix/" normalises to "/x/Tabulix/" (an empty last element): drop it.
  const std::filesystem::path data = folder.has_filename() ? folder : folder.parent_path();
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
    if (entry.is_regular_file(typeError)) return true;
  }
  return false;
}

void FirstRunSetup(const std::filesystem::path& base, const SeedBitmapWriter& writeSeed) {
  if (base.empty()) return;
  const DataFolders folders(base);
  std::error_code ec;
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
