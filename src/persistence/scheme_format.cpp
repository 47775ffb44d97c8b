/*
 * Turns a scheme into the bytes of its three files and reads those bytes back. Two files are
 * comma-separated lines of numbers: the scheme file and the percentage file. The third is the
 * record file, 87 fixed-width records. Writers build each file in memory and stop at the first
 * value that would not read back, naming it. Readers parse first, then check each value against
 * the range of its type. The record side keeps one 481-byte-per-record buffer: RecordWriter fills
 * it field by field, and RecordFile slices fields out of it through the same layout table. The
 * number helpers underneath decide what text a value gets and whether that text parses back to a
 * usable value.
 */
#include "persistence/scheme_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

#include "core/numeric_text.h"
#include "persistence/code_page.h"
#include "persistence/texts.h"

namespace tabulix::persistence {
namespace {

// Offset and width of each field inside a record, indexed by RecordField order. The fields lie
// back to back: Text ends at 200 where Left starts, and Align at 480 with width 1 ends at 481, the
// record length.
constexpr std::array<FieldLayout, 14> kLayout = {{
    {0, 200}, {200, 15}, {215, 15}, {230, 15}, {245, 4}, {249, 30}, {279, 150},
    {429, 4}, {433, 30}, {463, 5}, {468, 1}, {469, 4}, {473, 7}, {480, 1}}};
// Same order as RecordField and kLayout, so one index serves all three.
constexpr std::array<std::string_view, 14> kFieldNames = {
    "Text", "Left", "Top", "Width", "Visible", "Heading", "Formula", "GraphShown", "GraphText",
    "Height", "Border", "Bold", "BackColor", "Align"};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Removes spaces and tabs only; zero bytes stay, which TrimField handles.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A byte of field padding, a blank or a zero byte: no bit but 0x20 set.
bool IsPad(char c) { return (static_cast<unsigned char>(c) & ~0x20u) == 0; }
// N words of padding at once.
template <size_t N>
bool IsPadWords(const char* at) {
  // memcpy reads the words without alignment or aliasing trouble.
  uint64_t words[N];
  std::memcpy(words, at, sizeof words);
  uint64_t any = 0;
  for (uint64_t w : words) any |= w;
  // OR-ing the words keeps every bit set in any byte position, so the mask leaves zero only when
  // each byte is 0x00 or 0x20.
  return (any & 0xDFDFDFDFDFDFDFDFull) == 0;
}

// Blanks and zero bytes (the padding of foreign files) around a record field. Most of a field
// is padding (a label's 200-byte text field holds a few words or a grouping box's height), so
// it is skipped 32 bytes, then 8 bytes at a time.
std::string_view TrimField(std::string_view s) {
  // The front is trimmed first and the back only down to `begin`, so the two passes never cross.
  size_t begin = 0;
  size_t end = s.size();
  while (end - begin >= 32 && IsPadWords<4>(s.data() + begin)) begin += 32;
  while (end - begin >= 8 && IsPadWords<1>(s.data() + begin)) begin += 8;
  while (begin < end && IsPad(s[begin])) ++begin;
  while (end - begin >= 32 && IsPadWords<4>(s.data() + end - 32)) end -= 32;
  while (end - begin >= 8 && IsPadWords<1>(s.data() + end - 8)) end -= 8;
  while (begin < end && IsPad(s[end - 1])) --end;
  // Empty when the whole field is padding.
  return s.substr(begin, end - begin);
}

// A short, printable quotation of a bad value for a message.
std::string Quote(std::string_view text) {
  // At most 24 bytes are quoted, so a long field cannot flood a message.
  std::string out = "\"";
  for (size_t i = 0; i < text.size() && i < 24; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Control bytes and bytes of multi-byte characters show as '?'.
    out.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
  }
  if (text.size() > 24) out += "...";
  out += "\"";
  return out;
}

// What item k (1-based) of the scheme file holds, for messages.
std::string SchemeItemName(int k) {
  static constexpr std::array<std::string_view, 3> kParts = {"value", "left", "top"};
  // Items run in threes. Item 4 gives (4-1)%3 = 0, "value", of input (4-1)/3+1 = 2. Item 182 gives
  // (182-181)%3 = 1, "left of answer 1".
  if (k <= 180) {
    return std::string(kParts[static_cast<size_t>((k - 1) % 3)]) + " of input " + std::to_string((k - 1) / 3 + 1);
  }
  if (k <= 216) {
    return std::string(kParts[static_cast<size_t>((k - 181) % 3)]) + " of answer " + std::to_string((k - 181) / 3 + 1);
  }
  if (k == 217) return "heading option";
  // Any item past 218 is named the pie's top.
  return k == 218 ? "left of the pie" : "top of the pie";
}

// Record 58 gives "record 58 (grouping box 2)", since GroupFirstRecord(1) is 53 and (58-53)/5+1 =
// 2. Records outside both ranges get their number only.
std::string RecordName(int record) {
  std::string name = "record " + std::to_string(record);
  if (record >= 1 && record <= Scheme::kLabels) {
    name += " (label " + std::to_string(record) + ")";
  } else if (record >= GroupFirstRecord(1) && record <= kRecordCount) {
    name += " (grouping box " + std::to_string((record - GroupFirstRecord(1)) / 5 + 1) + ")";
  }
  return name;
}

// A comma goes before every value but the first of the line.
void AppendValue(std::string& line, const std::string& text) {
  if (!line.empty()) line.push_back(',');
  line += text;
}

// Builds the record file in one buffer. It starts as all zero bytes, so any field no Set call
// touches stays zero, as the format wants for unused fields. Records are 1-based.
class RecordWriter {
 public:
  RecordWriter() : bytes_(kRecordFileSize, '\0') {}
  void Set(int record, RecordField field, std::string_view text) {
    const FieldLayout layout = LayoutOf(field);
    // Record 2, field Left: (2-1)*481 + 200 = byte 681.
    char* at = bytes_.data() + static_cast<size_t>(record - 1) * kRecordLength + layout.offset;
    // Zero bytes and blanks that end up at the end of the field once it is cut to its width
    // are written as blank padding (readers take both off), so that the field reads back as it
    // was written and a second save writes the same bytes.
    text = text.substr(0, layout.width);
    while (!text.empty() && (text.back() == '\0' || text.back() == ' ')) text.remove_suffix(1);
    // The kept text, then blanks, fill exactly `width` bytes, so the neighbouring field is never
    // touched.
    std::memcpy(at, text.data(), text.size());
    std::memset(at + text.size(), ' ', layout.width - text.size());
  }
  // Labels and other texts arrive as UTF-8 and are stored in the file's code page.
  void SetText(int record, RecordField field, std::string_view utf8) { Set(record, field, EncodeTextField(utf8)); }
  // Both words are 4 bytes, the width of each flag field.
  void SetFlag(int record, RecordField field, bool on) { Set(record, field, on ? kTrue : kFalse); }
  // False when the value does not fit its field (OutOfRange gives the reason).
  bool SetNumber(int record, RecordField field, double value) {
    // Nothing is written on failure, so the field stays zero bytes.
    const auto text = FitNumberText(value, LayoutOf(field).width);
    if (text) Set(record, field, *text);
    return text.has_value();
  }
  // Moves the buffer out; the writer is empty afterwards.
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Why a number was not written: "left of label 3 (1E+20) is out of range".
std::string OutOfRange(std::string_view what, std::string_view owner, int n, double value) {
  // The value is shown through NumberText, the same way it would have been written.
  return Tr(texts::kBoxValueOutOfRange, {what, owner, std::to_string(n), NumberText(value)});
}

}  // namespace

FieldLayout LayoutOf(RecordField field) { return kLayout[static_cast<size_t>(field)]; }
std::string_view FieldName(RecordField field) { return kFieldNames[static_cast<size_t>(field)]; }

// Whole numbers are tried first with PlainWholeNumber; only other texts go through the full parse
// below.
std::optional<double> ParseNumber(std::string_view text) {
  // Most values of the files are whole numbers (places, sizes, flags, 0 in every unused box).
  if (const auto whole = PlainWholeNumber(text)) return whole;
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  // from_chars reads the rest of the form (digits with at most one ".", an exponent "E" with
  // sign and digits) and stops where the text leaves it. It reads a "-" but no "+", and "inf"
  // and "nan", which the first character rules out; an exponent "D" it stops at, and reads
  // again as an "e".
  const bool negative = text.front() == '-';
  // A leading '+' is dropped because from_chars refuses it, while a '-' stays for from_chars to
  // read.
  std::string_view number = text.front() == '+' ? text.substr(1) : text;
  const size_t first = negative ? 1 : 0;
  // After the sign there must be a digit or '.'. This refuses empty text, "inf", "nan" and "+-5",
  // which becomes "-5" with no sign expected.
  if (number.size() <= first || !(IsDigit(number[first]) || number[first] == '.')) return std::nullopt;
  double value = 0;
  std::from_chars_result read = std::from_chars(number.data(), number.data() + number.size(), value);
  std::string withE;
  // "1.5D3" stops at 'D'. The copy becomes "1.5e3" and reads as 1500.
  if (read.ptr != number.data() + number.size() && (*read.ptr == 'D' || *read.ptr == 'd')) {
    withE.assign(number);
    withE[static_cast<size_t>(read.ptr - number.data())] = 'e';
    number = withE;
    read = std::from_chars(number.data(), number.data() + number.size(), value);
  }
  // The whole text must be taken; "12abc" and a second '.' are refused.
  if (read.ptr != number.data() + number.size()) return std::nullopt;
  const std::errc ec = read.ec;
  if (ec == std::errc::result_out_of_range) {
    // Too small to hold reads as zero (a negative exponent, or no digit but zeros before the
    // exponent); too large is refused.
    const size_t e = number.find_first_of("eE");
    const std::string_view digits = number.substr(0, e);
    const bool negativeExponent = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
    // "1E-400" and "0.00E999" read as 0, keeping a '-' sign as -0.0, while "1E400" is refused.
    if (negativeExponent || digits.find_first_not_of("-0.") == std::string_view::npos) return negative ? -0.0 : 0.0;
    return std::nullopt;
  }
  // Refuses any other error from from_chars and any value that is not finite.
  if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int32_t> ToLong(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Under the default rounding mode halves go to even: 2.5 gives 2 and 3.5 gives 4. The range
  // check runs on the rounded value, so 2147483647.4 is taken.
  const double r = std::nearbyint(value);
  if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
  return static_cast<int32_t>(r);
}

// Same as ToLong for the 16-bit range.
std::optional<int16_t> ToInteger(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double r = std::nearbyint(value);
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<int16_t>(r);
}

std::optional<std::string> FitNumberText(double value, size_t width) {
  if (!std::isfinite(value)) return std::nullopt;
  // Near the largest double the 15-digit text rounds past it and would not read back.
  // Every text of a value below 1E+308 reads back: only nearer the limit is it read to see.
  auto fits = [&](const std::string& text) {
    // Below 1E+308 every text reads back, so ParseNumber runs only for values beyond it.
    return text.size() <= width && (std::fabs(value) < 1e308 || ParseNumber(text).has_value());
  };
  std::string text = NumberText(value);
  if (fits(text)) return text;
  // Fewer decimals are tried until one fits, so the text kept is the most precise that fits. For
  // 3.14159 at width 4, 2 decimals give round(314.159)/100 = 3.14.
  for (int decimals = 14; decimals >= 0; --decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // For huge values, scaling by 10^decimals can overflow; those counts are skipped, down to 0
    // decimals, the whole number.
    if (!std::isfinite(scaled)) continue;
    text = NumberText(std::nearbyint(scaled) / scale);
    if (fits(text)) return text;
  }
  return std::nullopt;
}

bool NumberFits(double value, size_t width) {
  // A value that rounds to a whole number of fewer than `width` digits (and no more than 14)
  // fits at the latest as that whole number; most values of a record file are such.
  static constexpr std::array<double, 15> kBelow = {0, 9, 99, 999, 9999, 99999, 999999, 9999999, 99999999, 999999999,
                                                    9999999999.0, 99999999999.0, 999999999999.0, 9999999999999.0,
                                                    99999999999999.0};
  // kBelow[w-1] is 10^(w-1)-1, so a value below it has at most w-1 whole digits, leaving room for
  // a sign. At width 4, |value| < 999 fits. Widths above 15 use the 14-digit bound; width 0 goes
  // to FitNumberText.
  if (width > 0 && std::fabs(value) < kBelow[std::min(width, kBelow.size()) - 1]) return true;
  return FitNumberText(value, width).has_value();
}

bool ValueRoundTrips(double value) {
  if (!std::isfinite(value)) return false;
  if (std::fabs(value) < 1e308) return true;  // its 15-digit text stays below the largest double
  // Applies the load and save path the header describes: the loader's SignText, then the value of
  // that text.
  const double shown = ValueOf(SignText(value));
  return std::isfinite(shown) && ParseNumber(NumberText(shown)).has_value();
}

Result<std::vector<double>> ParseValueList(std::string_view bytes, int count) {
  using R = Result<std::vector<double>>;
  std::vector<double> values;
  values.reserve(static_cast<size_t>(count));
  size_t pos = 0;
  // Reading stops once `count` values are taken, whatever follows.
  while (static_cast<int>(values.size()) < count && pos < bytes.size()) {
    size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    // After the last line `pos` passes the end, which ends the loop.
    pos = end + 1;
    // Takes off a CR, so CR LF and LF lines read the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (TrimBlanks(line).empty()) continue;  // blank lines hold no values
    size_t start = 0;
    while (static_cast<int>(values.size()) < count) {
      const size_t comma = line.find(',', start);
      const std::string_view token = line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
      const auto value = ParseNumber(token);
      // Items are numbered 1-based across all lines, matching SchemeItemName's numbering.
      const int item = static_cast<int>(values.size()) + 1;
      if (!value) {
        return R::Fail(Tr(texts::kValueNotANumber, {std::to_string(item), Quote(TrimBlanks(token))}));
      }
      values.push_back(*value);
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  }
  // The reason gives the count wanted and the count found.
  if (static_cast<int>(values.size()) < count) {
    return R::Fail(Tr(texts::kTooFewValues, {std::to_string(count), std::to_string(values.size())}));
  }
  return R::Ok(std::move(values));
}

// Writes items in the order ParseSchemeFile reads them: inputs, answers, heading option, pie left,
// pie top.
Result<std::string> SchemeFileBytes(const Scheme& scheme) {
  using R = Result<std::string>;
  std::string line;
  line.reserve(4096);
  auto appendWhole = [&](int32_t value) {
    // 16 characters hold any 32-bit number, at most 11 with the sign.
    char digits[16];
    // Always a comma, since a box's value is written before its left and top.
    line.push_back(',');
    line.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  };
  auto addBox = [&](std::string_view kind, int n, std::string_view text, double left, double top) -> Status {
    const double value = ValueOf(text);
    const auto l = ToLong(left);
    const auto t = ToLong(top);
    // Names the first field of the box that fails: value, then left, then top.
    const char* bad = !ValueRoundTrips(value) ? "value" : !l ? "left" : !t ? "top" : nullptr;
    if (bad) {
      return Status::Fail(Tr(texts::kBoxFieldOutOfRange, {bad, kind, std::to_string(n)}));
    }
    if (!line.empty()) line.push_back(',');
    AppendNumberText(line, value);
    appendWhole(*l);
    appendWhole(*t);
    return Status::Ok();
  };
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    const InputBox& box = scheme.Input(n);
    if (Status s = addBox("input", n, box.text, box.left, box.top); !s) return R::Fail(s.reason);
  }
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    const AnswerBox& box = scheme.Answer(n);
    if (Status s = addBox("answer", n, box.text, box.left, box.top); !s) return R::Fail(s.reason);
  }
  // Only 0 or 1 is written, whatever the heading held.
  AppendValue(line, scheme.Heading().shown ? "1" : "0");
  const auto pieLeft = ToLong(scheme.Pie().left);
  const auto pieTop = ToLong(scheme.Pie().top);
  if (!pieLeft) return R::Fail(Tr(texts::kPieLeftOutOfRange));
  if (!pieTop) return R::Fail(Tr(texts::kPieTopOutOfRange));
  AppendValue(line, std::to_string(*pieLeft));
  AppendValue(line, std::to_string(*pieTop));
  // CR LF ends the one line.
  line += "\r\n";
  return R::Ok(std::move(line));
}

Result<SchemeFileValues> ParseSchemeFile(std::string_view bytes) {
  using R = Result<SchemeFileValues>;
  auto list = ParseValueList(bytes, kSchemeValueCount);
  if (!list) return R::Fail(list.reason);
  const std::vector<double>& v = *list;
  auto outOfRange = [](int item) {
    return R::Fail(Tr(texts::kValueOutOfRange, {std::to_string(item), SchemeItemName(item)}));
  };
  SchemeFileValues out;
  // `first` is the 1-based item of the box's value, and left and top follow it. Input 2 has first
  // = 4 and reads v[3], v[4], v[5]. The result is 0 on success, else the 1-based item that failed.
  auto readBox = [&](int first, BoxValues& box) -> int {
    box.value = v[static_cast<size_t>(first - 1)];
    if (!ValueRoundTrips(box.value)) return first;
    const auto l = ToLong(v[static_cast<size_t>(first)]);
    if (!l) return first + 1;
    const auto t = ToLong(v[static_cast<size_t>(first + 1)]);
    if (!t) return first + 2;
    box.left = *l;
    box.top = *t;
    return 0;
  };
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    if (const int bad = readBox(3 * n - 2, out.inputs[static_cast<size_t>(n - 1)])) return outOfRange(bad);
  }
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    // Answer items start after the 180 input items: answer 1 is items 181 to 183.
    if (const int bad = readBox(180 + 3 * n - 2, out.answers[static_cast<size_t>(n - 1)])) return outOfRange(bad);
  }
  // v[216] is item 217, the heading option; it must fit 16 bits.
  const auto heading = ToInteger(v[216]);
  if (!heading) return outOfRange(217);
  const auto pieLeft = ToLong(v[217]);
  if (!pieLeft) return outOfRange(218);
  const auto pieTop = ToLong(v[218]);
  if (!pieTop) return outOfRange(219);
  out.heading = *heading;
  out.pieLeft = *pieLeft;
  out.pieTop = *pieTop;
  return R::Ok(out);
}

Result<std::string> PercentageFileBytes(const Scheme& scheme) {
  using R = Result<std::string>;
  std::string line;
  // Each section value is written as the NumberText of its text's value.
  for (int k = 0; k < Scheme::kPieSections; ++k) {
    const double value = ValueOf(scheme.Formulas().sections[static_cast<size_t>(k)]);
    if (!ValueRoundTrips(value)) {
      return R::Fail(Tr(texts::kSectionOutOfRange, {kSectionFieldNames[static_cast<size_t>(k)]}));
    }
    AppendValue(line, NumberText(value));
  }
  line += "\r\n";
  return R::Ok(std::move(line));
}

Result<std::array<double, Scheme::kPieSections>> ParsePercentageFile(std::string_view bytes) {
  using R = Result<std::array<double, Scheme::kPieSections>>;
  auto list = ParseValueList(bytes, kPercentageValueCount);
  if (!list) return R::Fail(list.reason);
  std::array<double, Scheme::kPieSections> out{};
  for (size_t k = 0; k < out.size(); ++k) {
    out[k] = (*list)[k];
    // Refusal names the 1-based item and the section.
    if (!ValueRoundTrips(out[k])) {
      return R::Fail(Tr(texts::kValueOutOfRange, {std::to_string(k + 1), kSectionFieldNames[k]}));
    }
  }
  return R::Ok(out);
}

Status CheckTextsEncodable(const Scheme& scheme) {
  // `name` is a callable, so a box's name is built only when the box fails.
  auto check = [](std::string_view text, auto&& name) -> Status {
    const std::optional<char32_t> c = FirstUnencodable(text);
    if (!c) return Status::Ok();
    return Status::Fail(Tr(texts::kUnencodable, {name(), Utf8Of(*c)}));
  };
  // Checks run labels, heading, formulas, then each legend row's name and value; the first failure
  // is returned.
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    if (Status s = check(scheme.Label(n).text, [n] { return Tr(texts::kBoxLabel, {std::to_string(n)}); }); !s) return s;
  }
  if (Status s = check(scheme.Heading().text, [] { return Tr(texts::kBoxHeading); }); !s) return s;
  for (int k = 1; k <= Scheme::kAnswers; ++k) {
    if (Status s = check(scheme.Formula(k), [k] { return Tr(texts::kBoxFormula, {std::to_string(k)}); }); !s) return s;
  }
  for (int k = 1; k <= Scheme::kPieSections; ++k) {
    const size_t i = static_cast<size_t>(k - 1);
    if (Status s = check(scheme.Pie().legendNames[i], [k] { return "the name of graph row " + std::to_string(k); }); !s)
      return s;
    if (Status s = check(scheme.Pie().legendValues[i], [k] { return "the value of graph row " + std::to_string(k); }); !s)
      return s;
  }
  return Status::Ok();
}

Result<std::string> RecordFileBytes(const Scheme& scheme) {
  using R = Result<std::string>;
  // Texts are checked before anything is written, so a "?" is never silently stored.
  if (Status s = CheckTextsEncodable(scheme); !s) return R::Fail(s.reason);
  RecordWriter w;
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    const LabelBox& label = scheme.Label(n);
    w.SetText(n, RecordField::Text, label.text);
    for (auto [field, value, what] : {std::tuple{RecordField::Left, label.left, "left"},
                                      std::tuple{RecordField::Top, label.top, "top"},
                                      std::tuple{RecordField::Width, label.width, "width"},
                                      std::tuple{RecordField::Height, label.height, "height"}}) {
      // The first field that does not fit fails the whole file, and the buffer is dropped.
      if (!w.SetNumber(n, field, value)) return R::Fail(OutOfRange(what, "label", n, value));
    }
    w.SetFlag(n, RecordField::Visible, label.inUse);
    // Border is stored as "1"/"0", unlike the True/Fals flags.
    w.Set(n, RecordField::Border, label.border ? "1" : "0");
    w.SetFlag(n, RecordField::Bold, label.bold);
    w.Set(n, RecordField::BackColor, std::to_string(label.back.Value()));  // cut to 7 digits
    // Align is stored as its integer value.
    w.Set(n, RecordField::Align, std::to_string(static_cast<int>(label.align)));
  }
  w.SetText(kHeadingRecord, RecordField::Heading, scheme.Heading().text);
  w.SetFlag(kGraphRecord, RecordField::GraphShown, scheme.Pie().shown);
  for (int k = 1; k <= Scheme::kAnswers; ++k) w.SetText(FormulaRecord(k), RecordField::Formula, scheme.Formula(k));
  for (int k = 1; k <= Scheme::kPieSections; ++k) {
    w.SetText(LegendNameRecord(k), RecordField::GraphText, scheme.Pie().legendNames[static_cast<size_t>(k - 1)]);
    w.SetText(LegendValueRecord(k), RecordField::GraphText, scheme.Pie().legendValues[static_cast<size_t>(k - 1)]);
  }
  for (int g = 1; g <= Scheme::kGroupBoxes; ++g) {
    const GroupBox& box = scheme.Group(g);
    const int first = GroupFirstRecord(g);
    // A grouping box keeps its height in the Text field of its first record, then one number per
    // record in the next three.
    for (auto [record, field, value, what] : {std::tuple{first, RecordField::Text, box.height, "height"},
                                              std::tuple{first + 1, RecordField::Left, box.left, "left"},
                                              std::tuple{first + 2, RecordField::Top, box.top, "top"},
                                              std::tuple{first + 3, RecordField::Width, box.width, "width"}}) {
      if (!w.SetNumber(record, field, value)) return R::Fail(OutOfRange(what, "grouping box", g, value));
    }
    // The fifth record of the box holds only the shown flag.
    w.SetFlag(first + 4, RecordField::Visible, box.shown);
  }
  return R::Ok(w.Take());
}

Result<RecordFile> RecordFile::Parse(std::string bytes) {
  // A longer file is taken, and Count counts only whole records.
  if (bytes.size() < kRecordFileSize) {
    return Result<RecordFile>::Fail(Tr(texts::kBadRecordLength, {std::to_string(bytes.size())}));
  }
  return Result<RecordFile>::Ok(RecordFile(std::move(bytes)));
}

std::string_view RecordFile::Raw(int record, RecordField field) const {
  const FieldLayout layout = LayoutOf(field);
  // Records are 1-based; the view points into the file's own bytes.
  return std::string_view(bytes_).substr(static_cast<size_t>(record - 1) * kRecordLength + layout.offset, layout.width);
}

// Padding is trimmed before decoding, so blanks and zero bytes never reach the text.
std::string RecordFile::Text(int record, RecordField field) const { return DecodeTextField(TrimField(Raw(record, field))); }

Result<double> RecordFile::Number(int record, RecordField field) const {
  const std::string_view raw = TrimField(Raw(record, field));
  if (const auto value = ParseNumber(raw)) return Result<double>::Ok(*value);
  // The message quotes the trimmed field, not its padding.
  return Result<double>::Fail(Tr(texts::kFieldNotANumber, {RecordName(record), FieldName(field), Quote(raw)}));
}

// On only for exactly "True" after trimming; "Fals", other words and all-padding fields read as
// off.
bool RecordFile::Flag(int record, RecordField field) const { return TrimField(Raw(record, field)) == kTrue; }

// Runs the three writers in the same order as a save and drops their bytes; the first failure's
// reason is returned.
Status CheckEncodable(const Scheme& scheme) {
  if (auto r = SchemeFileBytes(scheme); !r) return Status::Fail(r.reason);
  if (auto r = PercentageFileBytes(scheme); !r) return Status::Fail(r.reason);
  if (auto r = RecordFileBytes(scheme); !r) return Status::Fail(r.reason);
  return Status::Ok();
}

}  // namespace tabulix::persistence
