// Scheme lists, companion lookup and deletion in the data folders.
//
// Names are compared without regard to (ASCII) letter case, as the data folders' files are
// matched on every platform: the scheme listed as Plan.Tbx has the record file Plan.Tbx2 on
// the lists' terms, which is found on disk as Plan.tbx2.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/data_folders.h"
#include "persistence/file_names.h"

namespace tabulix::persistence {

inline constexpr std::string_view kSchemeExtension = "Tbx";
inline constexpr std::string_view kGraphMarkerExtension = "Grf";

// File names (with extension) of the regular, not hidden files in `folder` whose name ends in
// "." + `extension`, letter case ignored; sorted without regard to case. Empty when the
// folder cannot be read.
std::vector<std::string> ListFiles(const std::filesystem::path& folder, std::string_view extension);

// The data folder's schemes ("*.Tbx"): the lists of the save dialog and the start page.
std::vector<std::string> ListSchemes(const DataFolders& folders);
// A scheme of the data folder's list with what a list for scripts shows of it.
struct SchemeEntry {
  std::string name;                // SchemeNameOf the listed file name
  std::filesystem::path path;      // the scheme file
  std::string modified;            // its modification time in UTC, "2026-12-13T14:05:09Z";
                                   // empty when the file cannot be asked
};
// ListSchemes with each scheme's name, path and modification time, in list order.
std::vector<SchemeEntry> ListSchemeEntries(const DataFolders& folders);

// The resource folder's graph markers ("*.Grf"): the graph-data list.
std::vector<std::string> ListGraphMarkers(const DataFolders& folders);

// ASCII case-insensitive equality of two names.
bool SameNameAnyCase(std::string_view a, std::string_view b);

// The existing file that `path` denotes when names are matched without regard to case: `path`
// itself when it exists, else the first (in sorted order) entry of its folder whose name
// differs only in case, else `path` unchanged.
std::filesystem::path FindCompanion(const std::filesystem::path& path);

// The name of a listed scheme: its file name without the ".Tbx" (any case) at its end:
// Plan.Tbx -> Plan, LastSession.tbx -> LastSession.
std::string SchemeNameOf(std::string_view listedName);

// The listed file name (ListSchemes) that `name` denotes: an entry equal to `name` or to
// `name` + ".Tbx", letter case ignored. An entry whose file name or name (SchemeNameOf) is
// `name` exactly wins; else the first in list order. Empty when there is none.
std::string FindListedScheme(const DataFolders& folders, std::string_view name);

// The files of the scheme whose scheme file is `schemeFile`, wherever its companions lie. Two
// layouts are known, for the scheme file P in folder F:
//   beside it        P + "2", P + "3"                           shared schemes
//   in resource/     F/resource/<P's name> + "2", ... + "3"     the data folders
// The layout whose record file exists (any letter case) is taken, the one beside first; when
// neither has one, the paths beside it. No graph marker.
SchemePaths LocateSchemeFiles(const std::filesystem::path& schemeFile);

// Deletes the scheme listed as `listedName` (extension included, as in the lists): the scheme
// file data/L, the record file resource/L+"2", the percentage file resource/L+"3", and the
// graph marker resource/G, where G is L with every "Tbx" replaced by "Grf" (exact case).
// "LastSession.tbx" thus leaves "LastSession.Grf" alone. Missing files are skipped; an empty
// name, or one that is not a plain file name, deletes nothing. Reports nothing.
void DeleteScheme(const DataFolders& folders, std::string_view listedName);

}  // namespace tabulix::persistence
