// Texts of the persistence layer that reach the user: the parts of failure reasons, and the
// names of the file formats. A reason reads "<file>: <what>", for example "/home/u/Plan.Tbx:
// value 17 is not a number"; reasons are not translated, format names are (they show in the
// window's file dialogs).
#pragma once

#include <string_view>

#include "core/ui_text.h"

namespace tabulix::persistence::texts {

inline constexpr std::string_view kCannotRead = "cannot read: ";
inline constexpr std::string_view kCannotWrite = "cannot write: ";
inline constexpr std::string_view kIsFolder = "is a folder, not a file";
inline constexpr std::string_view kTooLarge = "is too large";
inline constexpr std::string_view kTooFewValues = "holds too few values: expected ";
inline constexpr std::string_view kNotANumber = "is not a number";
inline constexpr std::string_view kOutOfRange = "is out of range";
inline constexpr std::string_view kBadRecordLength = "bad record length: a record file holds 87 records of 481 bytes (41847 bytes), this one has ";
inline constexpr std::string_view kNoFolder = "the data folder could not be detected";
inline constexpr std::string_view kCannotUndoSave = "an interrupted save could not be undone: ";
inline constexpr std::string_view kInvalidName = "is not a valid file name";
inline constexpr std::string_view kNoSchemeFile = "no scheme file given";
// "<file>: " then one of these, for a format that only writes (or only reads).
inline constexpr std::string_view kFormatWritesOnly = "schemes are written in this format, not read from it";
inline constexpr std::string_view kFormatReadsOnly = "schemes are read from this format, not written in it";
// "<box> holds "ż", " then this.
inline constexpr std::string_view kUnencodable =
    "a character scheme files cannot keep (they keep only Western European characters)";

// Reading a scheme from JSON: "<file>: /labels/4/bold: expected true or false".
inline constexpr std::string_view kBadJson = "bad JSON: ";
inline constexpr std::string_view kMissing = ": missing";
inline constexpr std::string_view kExpectedObject = ": expected an object";
inline constexpr std::string_view kExpectedArrayOf = ": expected an array of ";
inline constexpr std::string_view kExpectedText = ": expected a text";
inline constexpr std::string_view kExpectedNumber = ": expected a number";
inline constexpr std::string_view kExpectedWholeNumber = ": expected a whole number";
inline constexpr std::string_view kExpectedFlag = ": expected true or false";
inline constexpr std::string_view kExpectedAlign = ": expected \"left\", \"center\" or \"right\"";
inline constexpr std::string_view kExpected = ": expected ";

// The file formats' names (format_registry.h). A file dialog shows each followed by its pattern:
// "Tabulix scheme (*.tbx)".
//: A scheme's file with its two companion files beside it, as shared with others.
inline constexpr UiText kSharedFormatName = TBX_TR("Files", "Tabulix scheme");
//: A scheme's file in the program's data folder, its companions in the folder "resource" there.
inline constexpr UiText kDataFolderFormatName = TBX_TR("Files", "Tabulix scheme in a data folder");
inline constexpr UiText kJsonFormatName = TBX_TR("Files", "Tabulix scheme as JSON");
//: The shown boxes as a table for spreadsheets.
inline constexpr UiText kCsvFormatName = TBX_TR("Files", "CSV table");

}  // namespace tabulix::persistence::texts
