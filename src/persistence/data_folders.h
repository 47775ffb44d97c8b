// The per-user data folders and their first-run set-up.
//
// Everything the program writes lives under one per-user base folder (BaseFolder below:
// `$XDG_DATA_HOME`, else `~/.local/share`), which the desktop program and tabulix-cli both find
// here and pass in:
//
//   base/Tabulix/            data folder: scheme files (*.Tbx), LastSession.tbx, the two pie
//                            bitmaps, the marker MRK.txt
//   base/Tabulix/resource/   resource folder: record files (*.tbx2), percentage files (*.Tbx3),
//                            graph markers (*.Grf), the LastSession companions, the marker MRL.txt
//
// File names in both folders are matched without regard to letter case (see scheme_files.h).
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace tabulix::persistence {

inline constexpr std::string_view kDataFolderName = "Tabulix";
inline constexpr std::string_view kResourceFolderName = "resource";
inline constexpr std::string_view kDataMarker = "MRK.txt";
inline constexpr std::string_view kResourceMarker = "MRL.txt";
// Bitmap of the last pie drawn in the graph window.
inline constexpr std::string_view kGraphBitmap = "image1964.bmp";
// Bitmap of the pie placed on the canvas.
inline constexpr std::string_view kPlacedPieBitmap = "image196401.bmp";

class DataFolders {
 public:
  // `base` is the per-user data folder; empty when it could not be found.
  explicit DataFolders(std::filesystem::path base) : base_(std::move(base)) {}
  // The folders of a data folder given as such (`dataFolder` and `dataFolder`/resource), for a
  // data folder kept somewhere other than under the per-user base. Base() is its parent.
  static DataFolders AtDataFolder(const std::filesystem::path& dataFolder);

  // False when no base folder was found: every path below is then empty, and every save or
  // load through these folders fails.
  bool Valid() const { return !base_.empty(); }
  const std::filesystem::path& Base() const { return base_; }
  // base/Tabulix
  std::filesystem::path Data() const;
  // base/Tabulix/resource
  std::filesystem::path Resource() const;
  std::filesystem::path DataFile(std::string_view name) const;
  std::filesystem::path ResourceFile(std::string_view name) const;

 private:
  std::filesystem::path base_;
  std::filesystem::path data_;  // set by AtDataFolder; else base/Tabulix
};

// The per-user base folder from the two variables' values (nullptr: not set), without a
// trailing separator:
//  - `xdgDataHome` when it is set and not empty, taken as it is;
//  - else `home` + "/.local/share", the home made plain first ("//" as "/", no "." parts, a ".."
//    taking back the part before it) and an unset or empty home standing for "/"; the root
//    gives "/.local/share".
// Never empty.
std::filesystem::path BaseFolderFrom(const char* xdgDataHome, const char* home);
// BaseFolderFrom this process's XDG_DATA_HOME and HOME, read on every call (never cached).
std::filesystem::path BaseFolder();

// Writes the seed picture of one pie bitmap to the given path (called for image1964.bmp and
// for image196401.bmp). It reports its own failures and does not throw: a seed bitmap that
// cannot be written is left out and start-up goes on.
using SeedBitmapWriter = std::function<void(const std::filesystem::path& bitmap)>;

// First-run set-up, run at every start before the start page shows. All errors are ignored:
//  1. when the data folder holds at least one plain (regular, not hidden) file, go to 5;
//  2. create the data folder (and the base folder when missing);
//  3. create the empty MRK.txt;
//  4. write both bitmaps through `writeSeed`;
//  5. when the resource folder holds a plain file, stop;
//  6. create the resource folder and the empty MRL.txt.
// A data folder holding only subfolders (just "resource") counts as not set up. An empty
// base writes nothing.
void FirstRunSetup(const std::filesystem::path& base, const SeedBitmapWriter& writeSeed);

// True when `folder` holds at least one regular file whose name does not begin with ".".
bool HoldsPlainFile(const std::filesystem::path& folder);

}  // namespace tabulix::persistence
