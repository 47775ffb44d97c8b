// Texts of tabulix-cli's scheme commands that the user sees (the evaluator's own are in
// core/texts.h). A failure prints kPrefix and a reason naming the file.
#pragma once

#include <string_view>

namespace tabulix::cli::texts {

inline constexpr std::string_view kPrefix = "tabulix-cli: ";
inline constexpr std::string_view kNoSuchScheme = "no such file, nor a scheme of that name in ";
inline constexpr std::string_view kNoDataFolder = "no such folder; start Tabulix once to set up its data folders";
inline constexpr std::string_view kCannotList = "cannot list: ";
inline constexpr std::string_view kNotAFolder = "is not a folder";
inline constexpr std::string_view kSchemeExists = "a scheme of that name is there already; --replace replaces it";

}  // namespace tabulix::cli::texts
