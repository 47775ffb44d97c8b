// Atomic file writing.
//
// Every file the program saves is written as: create a temporary file in the target's folder,
// write, flush, fsync, close, rename over the target, fsync the folder. A failure at any point
// removes the temporary file and leaves the target exactly as it was.
//
// A set of files (the files of one scheme) is replaced as a whole:
//   1. every new content is written completely to a temporary file and synced;
//   2. every existing target gets a backup: a hard link to it (a copy where the file system has
//      no hard links), hidden in the same folder;
//   3. a journal naming the targets, temporary files and backups is written (atomically, like
//      any file) next to the first target: ".<first target's name>.tabulix-save";
//   4. the temporary files are renamed over their targets;
//   5. the journal is removed - the moment the save takes effect - and the backups after it.
// A failure before 5 undoes the renames from the backups and reports the save as failed, so
// the previous files stay whole and byte-identical. A process killed between 3 and 5 leaves
// the journal behind; the next save or load of the same files finds it and undoes the
// interrupted save the same way (UndoInterruptedWrite). On disk a scheme is thus always its
// old or its new set of files, never a mix.
//
// `FileSystem` is the real implementation of each of these steps. Its members are virtual so
// that a test can derive from it and make any one step (an open, a write, the flush, the sync,
// the close, a link, a rename, a removal) fail, as a full disk or a crash would.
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
  // A second name (hard link) `to` for the existing file `from`; fails when `to` exists.
  virtual std::error_code Link(const std::filesystem::path& from, const std::filesystem::path& to);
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

// Replaces every file of `files` as one set (steps 1-5 above); first undoes an interrupted save
// of the same set. On failure every target is as it was and no temporary file, backup or
// journal is left behind; the reason names the file.
Status WriteFilesAtomically(FileSystem& fs, const std::vector<PendingFile>& files);

// Replaces one file on its own, as the opening comment's first paragraph says: its new content
// written and synced to a temporary file beside it, renamed over it, the folder synced. One rename
// replaces it whole, so it needs no backup and no journal. On failure the file is as it was, no
// temporary file is left, and the reason names the file.
Status WriteFileAtomically(FileSystem& fs, const PendingFile& file);

// The journal of a save whose first file is `firstTarget`.
std::filesystem::path JournalPath(const std::filesystem::path& firstTarget);

// When a save of a set whose first file is targets[0] was interrupted (its journal is there),
// puts back the previous files of every target the journal names that is one of `targets`
// (matched by name without regard to letter case; the folder is the target's), removes the new
// content's temporary files and then the journal. The journal only ever leads to renames and removals of
// these targets and of hidden temporary files beside them. Nothing happens when there is no
// journal. Fails, naming targets[0], when the files cannot be put back.
Status UndoInterruptedWrite(FileSystem& fs, const std::vector<std::filesystem::path>& targets);

// Reads a whole file of at most `limit` bytes. Never creates the file.
Result<std::string> ReadWholeFile(const std::filesystem::path& path, size_t limit = 1 << 20);

// The path as text for messages.
std::string PathText(const std::filesystem::path& path);

}  // namespace tabulix::persistence
