// The text formats a scheme is handed to other programs in: CSV for spreadsheets and JSON for
// scripts. The command-line tool prints them (csv, dump, list --json) and reads JSON back
// (write); the window can save the same text to a file.
//
//   Scheme ──> SchemeWriter::Write ──> CsvWriter:  the shown boxes as a table (RFC 4180)
//                                  └─> JsonWriter: every box, flags, pie and counters
//   JSON text ──> JsonReader::Read ──> Scheme (the JsonWriter's shape back)
//   ListSchemeEntries (scheme_files.h) ──> JsonWriter::WriteList ──> the data folder's schemes
//
// Each Write returns the whole text, final line break included, ready to print or save. Texts
// are written as the model holds them (UTF-8). CSV passes every byte through as it is; JSON
// writes each byte of invalid UTF-8 as U+FFFD, so that the output is always valid JSON.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/scheme.h"
#include "persistence/scheme_files.h"
#include "persistence/status.h"

namespace tabulix::persistence {

// One text format of a whole scheme.
class SchemeWriter {
 public:
  virtual ~SchemeWriter() = default;
  virtual std::string Write(const Scheme& scheme) const = 0;
};

// What a reader of the form sees, one row per shown box: the header
//   kind,n,text,value,formula,left,top
// then the shown labels, inputs and answers, each by number. `value` is the number the box holds
// as plain decimal text (an input: the number its text begins with, as formulas read it; an
// answer: its number), empty for a label, an empty box and an answer showing an error text.
// Places are NumberText. The number columns (n, value, left, top) are marked, so a writer can
// write them for a reader that takes numbers in its own way.
struct TableCell {
  std::string text;
  bool number = false;  // plain decimal text with a point (or empty)
};
using TableRow = std::vector<TableCell>;
std::vector<TableRow> SchemeTable(const Scheme& scheme);

// How a CSV table is written: the separator between fields and the decimal mark of the number
// columns. The default is RFC 4180 with point decimals, what `tabulix-cli csv` writes; a
// spreadsheet in a language whose decimal mark is a comma reads `;` and `,` (LocalStyle).
struct CsvStyle {
  char separator = ',';
  char decimal = '.';
  // The style a spreadsheet in a language with this decimal mark reads without being told:
  // semicolons and comma decimals where the mark is a comma, else the default.
  static CsvStyle ForDecimalMark(char decimalMark);
};

// SchemeTable as CSV. Records end in CR LF; a field is quoted when it holds the separator, a
// quote, a line break or a blank at either end, its quotes doubled.
class CsvWriter final : public SchemeWriter {
 public:
  CsvWriter() = default;
  explicit CsvWriter(CsvStyle style) : style_(style) {}
  std::string Write(const Scheme& scheme) const override;

 private:
  CsvStyle style_;
};

// SchemeTable as an HTML table for the clipboard, one <tr> per row. A number cell carries its
// exact value in `sdval` with `sdnum` naming English number format (language 1033), so a
// spreadsheet takes it as a number with a point decimal in any locale; its shown text is the
// same digits. Texts are escaped (& < > ").
std::string SchemeTableHtml(const Scheme& scheme);

// The scheme as one JSON object, indented by two blanks, keys in alphabetical order:
// "answers", "counters", "groupBoxes", "heading", "inputs", "labels", "pie" (the shape is in the
// README under `dump`). Every box is written, shown or not, with its "shown" flag. Whole places
// and sizes are JSON integers (1850), others JSON decimals (10.5), from 9e15 on in exponent form;
// one that is not a finite number is null.
class JsonWriter final : public SchemeWriter {
 public:
  std::string Write(const Scheme& scheme) const override;
  // The schemes as one JSON array of {"name", "path", "modified"}, keys in that order.
  std::string WriteList(const std::vector<SchemeEntry>& entries) const;
};

// Reads the JsonWriter's shape back into a scheme: every box with its text, place and "shown"
// flag, the answers' formulas, the labels' size, border, bold, alignment and "graphical" flag
// (which sets the label's back colour), heading, grouping boxes, pie and counters. Keys it does
// not know are ignored. The first field that is missing or of the wrong kind ends the reading:
// the reason is `name`, ": " and the field as a JSON pointer ("plan.json: /labels/4/bold:
// expected true or false"); a text that is not JSON is "plan.json: bad JSON: " and the parser's
// words. The scheme is as written: whether the scheme files can keep it is CheckEncodable's
// question (scheme_format.h).
class JsonReader {
 public:
  Result<Scheme> Read(std::string_view text, std::string_view name) const;
};

}  // namespace tabulix::persistence
