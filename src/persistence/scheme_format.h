// The bytes of a saved scheme.
//
// Scheme file: one line of 219 values separated by commas and ended by CR LF; for input n
// value, left, top at 3n-2..3n, for answer n the same at 180+3n-2..180+3n, then the heading
// option (0/1), the placed pie's left and top. Values are decimal text (NumberText: 15
// significant digits, exponent form when very large or small); positions are whole twips,
// rounded halves to even, within 32 bits; the heading option within 16 bits.
//
// Percentage file: one line of the nine pie section values (per11 .. per24), the same way.
//
// Record file: 87 records of exactly 481 bytes (41,847 bytes), each the `SchemeRecord` layout
// of 14 fields of 8-bit text at fixed offsets, blank-padded on the right and cut to their
// width; flags "True"/"Fals"; fields a record does not use are zero bytes.
//   records 1..20  labels          21 heading       22 pie shown
//   records 23..34 formulas V1..V12
//   records 35..52 legend: name of section k at 33+2k, its value text at 34+2k
//   records 53..87 grouping box g: height (in Text), left, top, width, shown at 48+5g..52+5g
//
// Readers accept LF or CRLF, blanks around values, a leading zero or none, exponent forms
// ("E" or "D"); a value that is not a number, a short file, a value out of its type's range or
// a record file of fewer than 87 records is refused with a reason.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheme.h"
#include "persistence/status.h"

namespace tabulix::persistence {

inline constexpr int kSchemeValueCount = 219;
inline constexpr int kPercentageValueCount = 9;
inline constexpr size_t kRecordLength = 481;
inline constexpr int kRecordCount = 87;
inline constexpr size_t kRecordFileSize = kRecordLength * kRecordCount;  // 41,847

enum class RecordField {
  Text, Left, Top, Width, Visible, Heading, Formula, GraphShown, GraphText, Height, Border, Bold,
  BackColor, Align
};
struct FieldLayout {
  size_t offset;
  size_t width;
};
FieldLayout LayoutOf(RecordField field);
// The field's name as used in messages ("Left").
std::string_view FieldName(RecordField field);

inline constexpr int kHeadingRecord = 21;
inline constexpr int kGraphRecord = 22;
constexpr int FormulaRecord(int answer) { return 22 + answer; }
constexpr int LegendNameRecord(int section) { return 33 + 2 * section; }
constexpr int LegendValueRecord(int section) { return 34 + 2 * section; }
// Grouping box g: height at this record, then left, top, width and shown in the next four.
constexpr int GroupFirstRecord(int g) { return 48 + 5 * g; }

inline constexpr std::string_view kTrue = "True";
inline constexpr std::string_view kFalse = "Fals";
// The one BackColor value a reader looks for: the "Graphical" label green.
inline constexpr int64_t kGraphicalColourValue = 9036437;

// --- numbers ---------------------------------------------------------------------------------

// Reads one number: blanks (spaces, tabs) around it, an optional sign, digits with at most one
// ".", an optional exponent "E"/"D" with sign and digits. nullopt for anything else and for a
// magnitude beyond the double range.
std::optional<double> ParseNumber(std::string_view text);
// A Long (32-bit) and an Integer (16-bit) from a double: rounded halves to even; nullopt when
// outside the type's range.
std::optional<int32_t> ToLong(double value);
std::optional<int16_t> ToInteger(double value);
// The decimal text of a value that must fit in `width` characters: NumberText when it fits,
// else the value rounded to as many decimals as fit; nullopt when even the whole number is
// too wide, or when its text would not read back (the 15-digit text of a value next to the
// largest double rounds beyond it).
std::optional<std::string> FitNumberText(double value, size_t width);
// Whether FitNumberText gives a text for the value (width at least 1), without making it when
// that is plain.
bool NumberFits(double value, size_t width);
// True when a box or section value survives being loaded and saved again: the loader shows
// SignText(value), a save writes NumberText of that text's value, and ParseNumber must read
// it back. Readers refuse, and writers do not write, values for which this is false (only
// values within a rounding of the largest double).
bool ValueRoundTrips(double value);

// A comma-separated value list of a scheme or percentage file: the first `count` values
// (separated by commas or line ends); whatever follows them is not read. The reason does not
// name the file: callers put the path in front.
Result<std::vector<double>> ParseValueList(std::string_view bytes, int count);

// --- scheme file -----------------------------------------------------------------------------

struct BoxValues {
  double value = 0;
  int32_t left = 0, top = 0;
};
struct SchemeFileValues {
  std::array<BoxValues, Scheme::kInputs> inputs{};
  std::array<BoxValues, Scheme::kAnswers> answers{};
  int16_t heading = 0;
  int32_t pieLeft = 0, pieTop = 0;
};

Result<std::string> SchemeFileBytes(const Scheme& scheme);
Result<SchemeFileValues> ParseSchemeFile(std::string_view bytes);

// --- percentage file -------------------------------------------------------------------------

Result<std::string> PercentageFileBytes(const Scheme& scheme);
Result<std::array<double, Scheme::kPieSections>> ParsePercentageFile(std::string_view bytes);

// --- record file -----------------------------------------------------------------------------

Result<std::string> RecordFileBytes(const Scheme& scheme);

// Read access to a record file's bytes: records 1..Count(). Field texts come decoded to UTF-8
// with surrounding blanks (and zero bytes) removed.
class RecordFile {
 public:
  // Refuses fewer than 87 records; bytes beyond the last whole record are ignored.
  static Result<RecordFile> Parse(std::string bytes);

  int Count() const { return static_cast<int>(bytes_.size() / kRecordLength); }
  std::string_view Raw(int record, RecordField field) const;
  std::string Text(int record, RecordField field) const;
  // The field read as a number; the reason names the record and the field.
  Result<double> Number(int record, RecordField field) const;
  // On only when the field reads as the word True.
  bool Flag(int record, RecordField field) const;

 private:
  explicit RecordFile(std::string bytes) : bytes_(std::move(bytes)) {}
  std::string bytes_;
};

// Encodes the three files; fails with a reason (no file named) when a value does not fit its
// type or field: a non-finite box value, a position beyond 32 bits, a label or grouping-box
// number too wide for its field.
Status CheckEncodable(const Scheme& scheme);

// Fails when a text the record file keeps (a label, the heading, a formula, the pie's legend)
// holds a character the code page cannot hold; the reason names the box and the character.
// Writing it would put "?" in its place. Part of CheckEncodable.
Status CheckTextsEncodable(const Scheme& scheme);

}  // namespace tabulix::persistence
