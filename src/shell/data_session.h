// The desktop's use of the data folders: the first-run set-up at start-up (with the pie-graph
// tool picture as the seed of the two bitmaps) and the last-scheme autosave when a canvas
// closes. Both find the per-user base folder anew on every call and fail silently.
#pragma once

#include <filesystem>

namespace tabulix {

class Scheme;

// Runs the first-run set-up of the data folders under the per-user base folder.
void SetUpDataFolders();

// Writes the picture of the pie-graph tool as a Windows bitmap at `path`; false on failure.
bool WriteSeedBitmap(const std::filesystem::path& path);

// The autosave of the closing scheme ("LastSession" files), when input 1 is in use.
void AutosaveLastScheme(const Scheme& scheme, bool graphPending);

}  // namespace tabulix
