// The installation folder: where the program finds the files it ships and never writes (the
// sample schemes, the tips file, the user manual).
//
// - Installed (`cmake --install`): <prefix>/share/tabulix, found as ../share/tabulix beside the
//   folder of the executable.
// - Run from a build tree: the source tree's data/install folder (its path is compiled in).
#pragma once

#include <QString>

namespace tabulix {

// The folder with a trailing "/" so that file names can be appended as they are.
QString InstallationFolder();

// Overrides the folder (tests); an empty text restores the lookup above.
void SetInstallationFolderForTesting(const QString& folder);

}  // namespace tabulix
