// Texts of the persistence layer that reach the user: failure reasons, and the names of the
// file formats. A reason names the file first: "/home/u/Plan.Tbx: value 17 is not a number: "x"".
// Reasons are patterns marked for translation, so the window shows them in the user's language;
// the command-line tool installs no translation and writes them in English. The names of the
// files' parts (record, value and field numbers, "left", "label", JSON paths) are the format's
// own and stay as they are in every language.
#pragma once

#include <string_view>

#include "core/ui_text.h"

namespace tabulix::persistence::texts {

//: A reason about a file: %1 the file, %2 what is wrong with it.
inline constexpr UiText kInFile = TBX_TR("Files", "%1: %2");
//: %1 the file, %2 the system's reason ("No such file or directory").
inline constexpr UiText kCannotRead = TBX_TR("Files", "%1: cannot read: %2");
inline constexpr UiText kCannotWrite = TBX_TR("Files", "%1: cannot write: %2");
inline constexpr UiText kCannotUndoSave = TBX_TR("Files", "%1: an interrupted save could not be undone: %2");
inline constexpr UiText kIsFolder = TBX_TR("Files", "%1: is a folder, not a file");
inline constexpr UiText kTooLarge = TBX_TR("Files", "%1: is too large");
inline constexpr UiText kNoPercentageFile = TBX_TR("Files", "cannot read: no percentage file given");
inline constexpr UiText kNoFolder = TBX_TR("Files", "the data folder could not be detected");
//: %1 the name given for a scheme.
inline constexpr UiText kInvalidName = TBX_TR("Files", "%1: is not a valid file name");
inline constexpr UiText kNoSchemeFile = TBX_TR("Files", "no scheme file given");
// For a format that only writes (or only reads); %1 the file.
inline constexpr UiText kFormatWritesOnly = TBX_TR("Files", "%1: schemes are written in this format, not read from it");
inline constexpr UiText kFormatReadsOnly = TBX_TR("Files", "%1: schemes are read from this format, not written in it");

// The values of a scheme file and a percentage file (comma-separated numbers).
//: %1 how many values the file must hold, %2 how many it holds.
inline constexpr UiText kTooFewValues = TBX_TR("Files", "holds too few values: expected %1, found %2");
//: %1 the value's number in the file, %2 the text found there, in quotes.
inline constexpr UiText kValueNotANumber = TBX_TR("Files", "value %1 is not a number: %2");
//: %1 the value's number in the file, %2 its field name in the format (kept in English).
inline constexpr UiText kValueOutOfRange = TBX_TR("Files", "value %1 (%2) is out of range");
//: %1 the field name of the pie section in the format (kept in English).
inline constexpr UiText kSectionOutOfRange = TBX_TR("Files", "pie section value %1 is out of range");
//: Writing: %1 "value", "left" or "top", %2 "input", "answer" or "label", %3 its number.
inline constexpr UiText kBoxFieldOutOfRange = TBX_TR("Files", "%1 of %2 %3 is out of range");
//: Writing: as before, %4 the number that cannot be written.
inline constexpr UiText kBoxValueOutOfRange = TBX_TR("Files", "%1 of %2 %3 (%4) is out of range");
inline constexpr UiText kPieLeftOutOfRange = TBX_TR("Files", "left of the pie is out of range");
inline constexpr UiText kPieTopOutOfRange = TBX_TR("Files", "top of the pie is out of range");

// The record file (87 records of 481 bytes).
//: %1 the file's length in bytes.
inline constexpr UiText kBadRecordLength =
    TBX_TR("Files", "bad record length: a record file holds 87 records of 481 bytes (41847 bytes), this one has %1");
//: %1 "record 3 (label 3)", %2 the field's name in the format (kept in English), %3 the text found, in quotes.
inline constexpr UiText kFieldNotANumber = TBX_TR("Files", "%1: %2 is not a number: %3");
//: %1 the record's number, %2 the field's name in the format (kept in English).
inline constexpr UiText kFieldOutOfRange = TBX_TR("Files", "record %1: %2 is out of range");

// A text a scheme's files cannot keep: %1 where it is (kBoxLabel, kBoxHeading, kBoxFormula), %2
// the character.
inline constexpr UiText kUnencodable = TBX_TR(
    "Files", "%1 holds \"%2\", a character scheme files cannot keep (they keep only Western European characters)");
inline constexpr UiText kBoxLabel = TBX_TR("Files", "label %1");
inline constexpr UiText kBoxHeading = TBX_TR("Files", "the heading");
inline constexpr UiText kBoxFormula = TBX_TR("Files", "the formula of answer %1");

// Reading a scheme from JSON: "<file>: /labels/4/bold: expected true or false"; %1 the JSON path.
//: %1 the JSON parser's own message (in English).
inline constexpr UiText kBadJson = TBX_TR("Files", "bad JSON: %1");
inline constexpr UiText kMissing = TBX_TR("Files", "%1: missing");
inline constexpr UiText kExpectedObject = TBX_TR("Files", "%1: expected an object");
//: %2 how many entries the array must have.
inline constexpr UiText kExpectedArrayOf = TBX_TR("Files", "%1: expected an array of %2");
inline constexpr UiText kExpectedText = TBX_TR("Files", "%1: expected a text");
inline constexpr UiText kExpectedNumber = TBX_TR("Files", "%1: expected a number");
inline constexpr UiText kExpectedWholeNumber = TBX_TR("Files", "%1: expected a whole number");
inline constexpr UiText kExpectedFlag = TBX_TR("Files", "%1: expected true or false");
inline constexpr UiText kExpectedAlign = TBX_TR("Files", "%1: expected \"left\", \"center\" or \"right\"");
//: %2 the number the entry must have.
inline constexpr UiText kExpectedN = TBX_TR("Files", "%1: expected %2");

// A scheme to share in one file (shared_container.h): %1 the file.
inline constexpr UiText kNotSharedScheme = TBX_TR("Files", "%1: is not a Tabulix shared scheme");
//: %2 the archive library's own reason (in English): "CRC error".
inline constexpr UiText kContainerDamaged = TBX_TR("Files", "%1: the file is damaged: %2");
//: %1 the archive library's own reason (in English).
inline constexpr UiText kCannotPack = TBX_TR("Files", "cannot pack the scheme's files: %1");
//: Why a shared scheme is damaged: its end, where a zip lists its entries, is missing.
inline constexpr UiText kContainerCutShort = TBX_TR("Files", "it ends before the list of its entries");
//: %2 the entry's name inside the file, kept as it is: "scheme.tbx2".
inline constexpr UiText kEntryMissing = TBX_TR("Files", "%1: an entry is missing: %2");
//: %2 the entry's name inside the file, %3 the most it may hold, in bytes.
inline constexpr UiText kEntryTooLarge = TBX_TR("Files", "%1: the entry %2 is too large (more than %3 bytes)");
//: %2 the most the entries may hold together, in bytes.
inline constexpr UiText kEntriesTooLarge = TBX_TR("Files", "%1: the entries are too large together (more than %2 bytes)");

// The file formats' names (format_registry.h). A file dialog shows each followed by its pattern:
// "Tabulix scheme (*.tbx)".
//: A scheme's file with its two companion files beside it, as shared with others.
inline constexpr UiText kSharedFormatName = TBX_TR("Files", "Tabulix scheme");
//: A scheme's file in the program's data folder, its companions in the folder "resource" there.
inline constexpr UiText kDataFolderFormatName = TBX_TR("Files", "Tabulix scheme in a data folder");
inline constexpr UiText kJsonFormatName = TBX_TR("Files", "Tabulix scheme as JSON");
//: The scheme's three files packed into one file, to send to someone.
inline constexpr UiText kSharedContainerFormatName = TBX_TR("Files", "Tabulix scheme to share");
//: The shown boxes as a table for spreadsheets.
inline constexpr UiText kCsvFormatName = TBX_TR("Files", "CSV table");

}  // namespace tabulix::persistence::texts
