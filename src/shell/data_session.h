// The desktop's use of the data folders: the first-run set-up at start-up (with the pie-graph
// tool picture as the seed of the two bitmaps) and the last-scheme autosave when a canvas
// closes. Both find the per-user base folder anew on every call and fail silently.
#pragma once

#include <QStringList>
#include <filesystem>

#include "persistence/data_folders.h"

namespace tabulix {

class Scheme;

// The per-user data folders, looked up anew (invalid when there is no per-user folder).
// The per-user base folder (empty when the platform gives none: every step then fails quietly,
// and the graph window offers no data files).
std::filesystem::path BaseFolder();
persistence::DataFolders UserDataFolders();

// The schemes of the data folder as the lists show them: file names with their extension,
// sorted without regard to case.
QStringList SchemeNames(const persistence::DataFolders& folders);

// Runs the first-run set-up of the data folders under the per-user base folder.
void SetUpDataFolders();

// Writes the picture of the pie-graph tool as a Windows bitmap at `path`; false on failure.
bool WriteSeedBitmap(const std::filesystem::path& path);


}  // namespace tabulix
