// Texts of the persistence layer that reach the user: the parts of failure reasons. A reason
// reads "<file>: <what>", for example "/home/u/Plan.Tbx: value 17 is not a number".
#pragma once

#include <string_view>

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

}  // namespace tabulix::persistence::texts
