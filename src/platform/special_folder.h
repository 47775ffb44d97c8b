// The per-user base folder under which the data folders live: $XDG_DATA_HOME, or
// ~/.local/share when it is not set, by the rule tabulix-cli follows too
// (persistence::BaseFolder). The persistence layer appends "Tabulix/" and "Tabulix/resource/"
// to it.
#pragma once

#include <QString>
#include <filesystem>
#include <stdexcept>

namespace tabulix {

// Raised when the platform gives no per-user data folder.
class SpecialFolderError : public std::runtime_error {
 public:
  SpecialFolderError();
  static constexpr int kNumber = 513;
};

// The folder's path without a trailing separator; looked up on every call (never cached).
// Throws SpecialFolderError when there is none.
QString SpecialFolder();
std::filesystem::path SpecialFolderPath();

}  // namespace tabulix
