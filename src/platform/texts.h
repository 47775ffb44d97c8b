// Texts of the platform layer that the user may see, marked for translation.
#pragma once

#include "core/ui_text.h"

namespace tabulix::texts {

inline constexpr UiText kFolderNotDetected = TBX_TR("Platform", "The folder path could not be detected");
//: A character refused in a field whose text goes into scheme files; %1 is the character.
inline constexpr UiText kUnkeepable =
    TBX_TR("Platform", "The character \"%1\" cannot be kept: scheme files keep only Western European characters.");

//: Tool tip of the close button of the program's own windows.
inline constexpr UiText kCloseDialog = TBX_TR("Platform", "Close dialog");

// Titles of the message boxes.
//: Title of result and prompt messages: the product's name, usually kept.
inline constexpr UiText kMessageTitle = TBX_TR("Platform", "Tabulix");
inline constexpr UiText kHelpTitle = TBX_TR("Platform", "Tabulix Help");
//: Title of limit warnings: the maker's name, usually kept.
inline constexpr UiText kWarningTitle = TBX_TR("Platform", "Kestrelworks");

}  // namespace tabulix::texts
