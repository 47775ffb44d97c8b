// Which files each way of saving and opening uses. Pure functions of the names; no file is
// touched.
//
//   save dialog, new name N      data/N.Tbx      resource/N.tbx2   resource/N.Tbx3  [resource/N.Grf]
//   save dialog, list entry L    data/L          resource/L2       resource/L3
//   start page open, entry L     data/L          resource/L2       resource/L3
//   autosave                     data/LastSession.tbx, resource/LastSession.tbx2, .tbx3 [.Grf]
//   shared save or open, path P  P               P2                P3
//   sample S in folder D         D/S.Tbx         D/S.Tbx2          (none)
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/ui_text.h"
#include "persistence/data_folders.h"

namespace tabulix::persistence {

struct SchemePaths {
  std::filesystem::path scheme;      // the scheme file (219 values)
  std::filesystem::path record;      // the record file (87 records)
  std::filesystem::path percentage;  // the percentage file (9 values); empty for samples
  std::filesystem::path graphMarker; // the graph marker to write; empty when none is due
  // The files lie in the data folders, where names are matched without regard to case: a
  // save replaces an existing file whose name differs only in case instead of adding one.
  bool inDataFolders = false;
};

inline constexpr std::string_view kLastSession = "LastSession";
// The recovery copy of the open scheme: three files in a folder of the data folder's own, so
// the lists of schemes never show it.
inline constexpr std::string_view kRecoveryFolder = "recovery";
inline constexpr std::string_view kRecoveryName = "Recovered.tbx";
// The save dialog's name field text before it is first clicked; saved as given.
//: Grey text in the save dialog's name field until it is clicked; keep the leading blanks.
inline constexpr UiText kNameFieldHint = TBX_TR("Files", "     Do not use an extension");

// True when `name` can be one file name: not empty, no "/" and no NUL, not "." or "..".
bool IsValidFileName(std::string_view name);

// The save dialog's "Save Template": `name` is the name field's text, `selectedEntry` the
// list's selected file name ("" when none). A name different from the entry is a new name
// (extensions appended, and the graph marker resource/name.Grf when `graphPending`); a name
// equal to the entry (case-sensitive) reuses the listed file name with "2" and "3" for the
// companions and never writes a marker. nullopt when the name is empty or not a valid file
// name: the dialog's failure path ("Please select a file."). The caller clears the graph
// pending flag after a successful save whose paths had a marker.
std::optional<SchemePaths> SaveDialogPaths(const DataFolders& folders, std::string_view name,
                                           std::string_view selectedEntry, bool graphPending);

// The start page's "Open" of the listed file name L; nullopt when L is empty or not valid.
std::optional<SchemePaths> OpenPaths(const DataFolders& folders, std::string_view listedName);

// The autosave's files; the marker LastSession.Grf is due when the graph pending flag is NOT
// set (the flag then stays set for the next save). A second copy of the program autosaves under
// another `name` ("LastSession 2", ...).
SchemePaths LastSessionPaths(const DataFolders& folders, bool graphPending, std::string_view name = kLastSession);

// The recovery copy's files: recovery/Recovered.tbx, .tbx2 and .tbx3 in the data folder, no
// marker. Empty paths when the folders are not valid.
SchemePaths RecoveryPaths(const DataFolders& folders);

// A shared scheme at the path P chosen in a file dialog, used exactly as given: P, P+"2",
// P+"3", no marker. nullopt for an empty P (a cancelled dialog).
std::optional<SchemePaths> SharedPaths(const std::filesystem::path& chosen);

// A scheme file P of a data folder F, with the companions in F/resource: P, F/resource/<P's
// name>2 and ...3, names matched without regard to case; no marker. The start page opens the
// listed entry L as DataFolderPaths(F/L).
SchemePaths DataFolderPaths(const std::filesystem::path& schemeFile);

// The files a save into the data folder F writes for the scheme file P = F/L: when L is N + ".Tbx"
// (exact case), those of the save dialog's save under the new name N (F/resource/N.tbx2 and
// N.Tbx3, and the graph marker F/resource/N.Grf when `graphMarker`); any other L is saved as over
// the listed entry L (DataFolderPaths, never a marker).
SchemePaths DataFolderSavePaths(const std::filesystem::path& schemeFile, bool graphMarker);

// A shipped sample: folder/name.Tbx and folder/name.Tbx2, no percentage file.
SchemePaths SamplePaths(const std::filesystem::path& installFolder, std::string_view sampleName);

// The record file that the graph-data dialog reads for a marker: every "Grf" replaced by
// "Tbx2" (exact case): Plan.Grf -> Plan.Tbx2.
std::string RecordNameForMarker(std::string_view markerName);
// The marker that deleting a listed scheme removes: every "Tbx" replaced by "Grf".
std::string MarkerNameForDeletion(std::string_view listedName);

// Every occurrence of `from` in `text` replaced by `to`, left to right, exact case.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace tabulix::persistence
