// Texts of the platform layer that the user may see.
#pragma once

namespace tabulix::texts {

inline constexpr char kFolderNotDetected[] = "The folder path could not be detected";

}  // namespace tabulix::texts
