// A scheme in one file to share: NAME.tbxz, a zip archive holding the scheme's three files.
//
//   entry         stored as            holds
//   mimetype      first, uncompressed  application/x-tabulix-shared-scheme (no line end)
//   scheme.Tbx    deflated             the scheme file      (SchemeFileBytes)
//   scheme.tbx2   deflated             the record file      (RecordFileBytes)
//   scheme.Tbx3   deflated             the percentage file  (PercentageFileBytes)
//
// The three files are the bytes a save writes, Windows-1252 text untouched, under these fixed
// names whatever the scheme is called (the names are those of a data-folder save, so unzipping
// one gives a scheme the program opens). The mimetype entry comes first, stored with no extra
// field, so its text starts at byte 38 of the file (30 bytes of local header and the 8 of its
// name): the desktop tells the file type from that without unzipping (data/desktop).
//
// Reading is all or nothing and never writes: the whole container is checked and the three
// files are parsed into a scheme (LoadSchemeFrom) before anything is returned. Only the fixed
// names are looked at; what else the archive holds is ignored, and no name from the archive is
// ever used as a path. Each of the three files may hold at most kContainerEntryLimit bytes,
// checked by the size the archive declares and again while inflating (in chunks, stopping past
// the limit), and together at most kContainerTotalLimit. A refusal names the file and one cause:
// not a shared scheme (not a zip, no or another mimetype), damaged (a zip error, a CRC
// mismatch, an archive cut short), an entry missing, or too large.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/evaluator.h"
#include "core/scheme.h"
#include "persistence/file_system.h"
#include "persistence/scheme_io.h"
#include "persistence/status.h"

namespace tabulix::persistence {

inline constexpr std::string_view kSharedContainerExtension = "tbxz";
inline constexpr std::string_view kSharedContainerMimeType = "application/x-tabulix-shared-scheme";
inline constexpr std::string_view kContainerMimeEntry = "mimetype";
inline constexpr std::string_view kContainerSchemeEntry = "scheme.Tbx";
inline constexpr std::string_view kContainerRecordEntry = "scheme.tbx2";
inline constexpr std::string_view kContainerPercentageEntry = "scheme.Tbx3";
// Where the mimetype's text starts in the file.
inline constexpr size_t kContainerMimeOffset = 38;

// A scheme's files are a few KB (the record file 41,847 bytes): the limits leave room and keep
// a hostile archive from filling the memory.
inline constexpr size_t kContainerEntryLimit = size_t{1} << 20;
inline constexpr size_t kContainerTotalLimit = size_t{2} << 20;
// The container file itself (its other entries are never inflated, but the file is read whole).
inline constexpr size_t kContainerFileLimit = size_t{4} << 20;

// The container of the scheme's files as a save writes them (for a file, or the clipboard). The
// reason of a failure names no file.
Result<std::string> SharedContainerBytes(const Scheme& scheme);

// Writes the scheme's container to `file`, replacing what was there as a whole (one file on its
// own: WriteFileAtomically, file_system.h); a failure names the file and leaves it as it was.
Status WriteSharedContainer(const Scheme& scheme, const std::filesystem::path& file,
                            FileSystem& fs = FileSystem::Real());

// The three files a container's `bytes` hold, checked as above; `file` names the container in
// the reasons. Does not parse the files.
Result<SchemeContents> UnpackSharedContainer(std::string_view bytes, const std::filesystem::path& file);

// The scheme a container's `bytes` hold: UnpackSharedContainer, then LoadSchemeFrom (full form)
// with each file named "<file>/<entry>" in its reasons. `eval` recalculates the answers.
Result<Scheme> LoadSharedContainerFrom(std::string_view bytes, const std::filesystem::path& file, EvalFunc& eval);

// LoadSharedContainerFrom of the file's bytes (at most kContainerFileLimit). Only reads.
Result<Scheme> LoadSharedContainer(const std::filesystem::path& file, EvalFunc& eval);

}  // namespace tabulix::persistence
