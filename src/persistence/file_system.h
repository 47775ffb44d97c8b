// Atomic file writing.
//
// Every file the program saves is written as: create a temporary file in the target's folder,
// write, flush, fsync, close, rename over the target, fsync the folder. A failure at any point
// removes the temporary file and leaves the target exactly as it was. A set of files (the files
// of one scheme) is written by preparing every temporary file first and renaming only when all
// of them were written completely, so an interrupted save leaves the previous files whole.
//
// `FileSystem` is the real implementation of each of these steps. Its members are virtual so
// that a test can derive from it and make any one step (an open, a write, the flush, the sync,
// the close, a rename) fail, as a full disk or a crash would.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "persistence/status.h"

namespace tabulix::persistence {

// A temporary file being written.
struct TempFile {
  std::FILE* stream = nullptr;
  std::filesystem::path path;    // the temporary file
  std::filesystem::path target;  // the file it will replace
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Creates a new, empty, hidden temporary file in the folder of `file.target` and opens it
  // for writing. Keeps the target's permission bits when the target exists.
  virtual std::error_code CreateTemp(TempFile& file);
  virtual std::error_code Write(TempFile& file, std::string_view bytes);
  virtual std::error_code Flush(TempFile& file);
  virtual std::error_code Sync(TempFile& file);
  // Closes the stream (also after a failure; the stream is gone afterwards either way).
  virtual std::error_code Close(TempFile& file);
  virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual std::error_code Remove(const std::filesystem::path& path);
  // Makes a finished rename durable.
  virtual std::error_code SyncFolder(const std::filesystem::path& folder);

  // The process-wide real file system.
  static FileSystem& Real();
};

// One file of a set to write: its target and its content as the write calls that produce it.
struct PendingFile {
  std::filesystem::path target;
  std::vector<std::string> pieces;  // each piece is one write call; none for an empty file
};

// Writes every file of `files`, each atomically, renaming only after all temporary files are
// complete. On failure no temporary file is left behind; the reason names the file.
Status WriteFilesAtomically(FileSystem& fs, const std::vector<PendingFile>& files);

// Reads a whole file of at most `limit` bytes. Never creates the file.
Result<std::string> ReadWholeFile(const std::filesystem::path& path, size_t limit = 1 << 20);

// The path as text for messages.
std::string PathText(const std::filesystem::path& path);

}  // namespace tabulix::persistence
