// Texts of the platform layer that the user may see.
#pragma once

namespace tabulix::texts {

inline constexpr char kFolderNotDetected[] = "The folder path could not be detected";
// A character refused in a field whose text goes into scheme files: the character between
// the two parts.
inline constexpr char kUnkeepableBefore[] = "The character \"";
inline constexpr char kUnkeepableAfter[] =
    "\" cannot be kept: scheme files keep only Western European characters.";

}  // namespace tabulix::texts
