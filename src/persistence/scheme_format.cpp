#include "persistence/scheme_format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>

#include "core/numeric_text.h"
#include "persistence/code_page.h"
#include "persistence/texts.h"

namespace tabulix::persistence {
namespace {

constexpr std::array<FieldLayout, 14> kLayout = {{
    {0, 200}, {200, 15}, {215, 15}, {230, 15}, {245, 4}, {249, 30}, {279, 150},
    {429, 4}, {433, 30}, {463, 5}, {468, 1}, {469, 4}, {473, 7}, {480, 1}}};
constexpr std::array<std::string_view, 14> kFieldNames = {
    "Text", "Left", "Top", "Width", "Visible", "Heading", "Formula", "GraphShown", "GraphText",
    "Height", "Border", "Bold", "BackColor", "Align"};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Blanks and zero bytes (the padding of foreign files) around a record field.
std::string_view TrimField(std::string_view s) {
  auto pad = [](char c) { return c == ' ' || c == '\0'; };
  while (!s.empty() && pad(s.front())) s.remove_prefix(1);
  while (!s.empty() && pad(s.back())) s.remove_suffix(1);
  return s;
}

// A short, printable quotation of a bad value for a message.
std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size() && i < 24; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    out.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
  }
  if (text.size() > 24) out += "...";
  out += "\"";
  return out;
}

// What item k (1-based) of the scheme file holds, for messages.
std::string SchemeItemName(int k) {
  static constexpr std::array<std::string_view, 3> kParts = {"value", "left", "top"};
  if (k <= 180) {
    return std::string(kParts[static_cast<size_t>((k - 1) % 3)]) + " of input " + std::to_string((k - 1) / 3 + 1);
  }
  if (k <= 216) {
    return std::string(kParts[static_cast<size_t>((k - 181) % 3)]) + " of answer " + std::to_string((k - 181) / 3 + 1);
  }
  if (k == 217) return "heading option";
  return k == 218 ? "left of the pie" : "top of the pie";
}

std::string RecordName(int record) {
  std::string name = "record " + std::to_string(record);
  if (record >= 1 && record <= Scheme::kLabels) {
    name += " (label " + std::to_string(record) + ")";
  } else if (record >= GroupFirstRecord(1) && record <= kRecordCount) {
    name += " (grouping box " + std::to_string((record - GroupFirstRecord(1)) / 5 + 1) + ")";
  }
  return name;
}

void AppendValue(std::string& line, const std::string& text) {
  if (!line.empty()) line.push_back(',');
  line += text;
}

class RecordWriter {
 public:
  RecordWriter() : bytes_(kRecordFileSize, '\0') {}
  void Set(int record, RecordField field, std::string_view text) {
    const FieldLayout layout = LayoutOf(field);
    char* at = bytes_.data() + static_cast<size_t>(record - 1) * kRecordLength + layout.offset;
    // Zero bytes and blanks that end up at the end of the field once it is cut to its width
    // are written as blank padding (readers take both off), so that the field reads back as it
    // was written and a second save writes the same bytes.
    text = text.substr(0, layout.width);
    while (!text.empty() && (text.back() == '\0' || text.back() == ' ')) text.remove_suffix(1);
    for (size_t i = 0; i < layout.width; ++i) at[i] = i < text.size() ? text[i] : ' ';
  }
  void SetText(int record, RecordField field, std::string_view utf8) { Set(record, field, EncodeTextField(utf8)); }
  void SetFlag(int record, RecordField field, bool on) { Set(record, field, on ? kTrue : kFalse); }
  Status SetNumber(int record, RecordField field, double value, std::string_view what) {
    const auto text = FitNumberText(value, LayoutOf(field).width);
    if (!text) {
      return Status::Fail(std::string(what) + " (" + NumberText(value) + ") " + std::string(texts::kOutOfRange));
    }
    Set(record, field, *text);
    return Status::Ok();
  }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

}  // namespace

FieldLayout LayoutOf(RecordField field) { return kLayout[static_cast<size_t>(field)]; }
std::string_view FieldName(RecordField field) { return kFieldNames[static_cast<size_t>(field)]; }

std::optional<double> ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string normal = negative ? "-" : "";
  size_t digits = 0;
  bool nonZeroBeforeExponent = false;
  while (i < text.size() && IsDigit(text[i])) {
    nonZeroBeforeExponent |= text[i] != '0';
    normal.push_back(text[i++]);
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    normal.push_back(text[i++]);
    while (i < text.size() && IsDigit(text[i])) {
      nonZeroBeforeExponent |= text[i] != '0';
      normal.push_back(text[i++]);
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  bool negativeExponent = false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    normal.push_back('e');
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      normal.push_back(text[i++]);
    }
    size_t expDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
      normal.push_back(text[i++]);
      ++expDigits;
    }
    if (expDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (end != normal.data() + normal.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Too small to hold reads as zero; too large is refused.
    if (negativeExponent || !nonZeroBeforeExponent) return negative ? -0.0 : 0.0;
    return std::nullopt;
  }
  if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int32_t> ToLong(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double r = std::nearbyint(value);
  if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
  return static_cast<int32_t>(r);
}

std::optional<int16_t> ToInteger(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double r = std::nearbyint(value);
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<int16_t>(r);
}

std::optional<std::string> FitNumberText(double value, size_t width) {
  if (!std::isfinite(value)) return std::nullopt;
  // Near the largest double the 15-digit text rounds past it and would not read back.
  auto fits = [&](const std::string& text) { return text.size() <= width && ParseNumber(text).has_value(); };
  std::string text = NumberText(value);
  if (fits(text)) return text;
  for (int decimals = 14; decimals >= 0; --decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled)) continue;
    text = NumberText(std::nearbyint(scaled) / scale);
    if (fits(text)) return text;
  }
  return std::nullopt;
}

bool ValueRoundTrips(double value) {
  if (!std::isfinite(value)) return false;
  if (std::fabs(value) < 1e308) return true;  // its 15-digit text stays below the largest double
  const double shown = ValueOf(SignText(value));
  return std::isfinite(shown) && ParseNumber(NumberText(shown)).has_value();
}

Result<std::vector<double>> ParseValueList(std::string_view bytes, int count) {
  using R = Result<std::vector<double>>;
  std::vector<double> values;
  values.reserve(static_cast<size_t>(count));
  size_t pos = 0;
  while (static_cast<int>(values.size()) < count && pos < bytes.size()) {
    size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (TrimBlanks(line).empty()) continue;  // blank lines hold no values
    size_t start = 0;
    while (static_cast<int>(values.size()) < count) {
      const size_t comma = line.find(',', start);
      const std::string_view token = line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
      const auto value = ParseNumber(token);
      const int item = static_cast<int>(values.size()) + 1;
      if (!value) {
        return R::Fail("value " + std::to_string(item) + " " + std::string(texts::kNotANumber) + ": " + Quote(TrimBlanks(token)));
      }
      values.push_back(*value);
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  }
  if (static_cast<int>(values.size()) < count) {
    return R::Fail(std::string(texts::kTooFewValues) + std::to_string(count) + ", found " + std::to_string(values.size()));
  }
  return R::Ok(std::move(values));
}

Result<std::string> SchemeFileBytes(const Scheme& scheme) {
  using R = Result<std::string>;
  std::string line;
  line.reserve(4096);
  auto addBox = [&](std::string_view kind, int n, std::string_view text, double left, double top) -> Status {
    const double value = ValueOf(text);
    const std::string box = std::string(kind) + " " + std::to_string(n);
    if (!ValueRoundTrips(value)) return Status::Fail("value of " + box + " " + std::string(texts::kOutOfRange));
    const auto l = ToLong(left);
    const auto t = ToLong(top);
    if (!l) return Status::Fail("left of " + box + " " + std::string(texts::kOutOfRange));
    if (!t) return Status::Fail("top of " + box + " " + std::string(texts::kOutOfRange));
    AppendValue(line, NumberText(value));
    AppendValue(line, std::to_string(*l));
    AppendValue(line, std::to_string(*t));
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
  AppendValue(line, scheme.Heading().shown ? "1" : "0");
  const auto pieLeft = ToLong(scheme.Pie().left);
  const auto pieTop = ToLong(scheme.Pie().top);
  if (!pieLeft) return R::Fail("left of the pie " + std::string(texts::kOutOfRange));
  if (!pieTop) return R::Fail("top of the pie " + std::string(texts::kOutOfRange));
  AppendValue(line, std::to_string(*pieLeft));
  AppendValue(line, std::to_string(*pieTop));
  line += "\r\n";
  return R::Ok(std::move(line));
}

Result<SchemeFileValues> ParseSchemeFile(std::string_view bytes) {
  using R = Result<SchemeFileValues>;
  auto list = ParseValueList(bytes, kSchemeValueCount);
  if (!list) return R::Fail(list.reason);
  const std::vector<double>& v = *list;
  auto outOfRange = [](int item) {
    return R::Fail("value " + std::to_string(item) + " (" + SchemeItemName(item) + ") " + std::string(texts::kOutOfRange));
  };
  SchemeFileValues out;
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
    if (const int bad = readBox(180 + 3 * n - 2, out.answers[static_cast<size_t>(n - 1)])) return outOfRange(bad);
  }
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
  for (int k = 0; k < Scheme::kPieSections; ++k) {
    const double value = ValueOf(scheme.Formulas().sections[static_cast<size_t>(k)]);
    if (!ValueRoundTrips(value)) {
      return R::Fail("pie section value " + std::string(kSectionFieldNames[static_cast<size_t>(k)]) + " " +
                     std::string(texts::kOutOfRange));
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
    if (!ValueRoundTrips(out[k])) {
      return R::Fail("value " + std::to_string(k + 1) + " (" + std::string(kSectionFieldNames[k]) + ") " +
                     std::string(texts::kOutOfRange));
    }
  }
  return R::Ok(out);
}

Result<std::string> RecordFileBytes(const Scheme& scheme) {
  using R = Result<std::string>;
  RecordWriter w;
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    const LabelBox& label = scheme.Label(n);
    const std::string name = "label " + std::to_string(n);
    w.SetText(n, RecordField::Text, label.text);
    for (auto [field, value, what] : {std::tuple{RecordField::Left, label.left, "left"},
                                      std::tuple{RecordField::Top, label.top, "top"},
                                      std::tuple{RecordField::Width, label.width, "width"},
                                      std::tuple{RecordField::Height, label.height, "height"}}) {
      if (Status s = w.SetNumber(n, field, value, std::string(what) + " of " + name); !s) return R::Fail(s.reason);
    }
    w.SetFlag(n, RecordField::Visible, label.inUse);
    w.Set(n, RecordField::Border, label.border ? "1" : "0");
    w.SetFlag(n, RecordField::Bold, label.bold);
    w.Set(n, RecordField::BackColor, std::to_string(label.back.Value()));  // cut to 7 digits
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
    const std::string name = "grouping box " + std::to_string(g);
    for (auto [record, field, value, what] : {std::tuple{first, RecordField::Text, box.height, "height"},
                                              std::tuple{first + 1, RecordField::Left, box.left, "left"},
                                              std::tuple{first + 2, RecordField::Top, box.top, "top"},
                                              std::tuple{first + 3, RecordField::Width, box.width, "width"}}) {
      if (Status s = w.SetNumber(record, field, value, std::string(what) + " of " + name); !s) return R::Fail(s.reason);
    }
    w.SetFlag(first + 4, RecordField::Visible, box.shown);
  }
  return R::Ok(w.Take());
}

Result<RecordFile> RecordFile::Parse(std::string bytes) {
  if (bytes.size() < kRecordFileSize) {
    return Result<RecordFile>::Fail(std::string(texts::kBadRecordLength) + std::to_string(bytes.size()));
  }
  return Result<RecordFile>::Ok(RecordFile(std::move(bytes)));
}

std::string_view RecordFile::Raw(int record, RecordField field) const {
  const FieldLayout layout = LayoutOf(field);
  return std::string_view(bytes_).substr(static_cast<size_t>(record - 1) * kRecordLength + layout.offset, layout.width);
}

std::string RecordFile::Text(int record, RecordField field) const { return DecodeTextField(TrimField(Raw(record, field))); }

Result<double> RecordFile::Number(int record, RecordField field) const {
  const std::string_view raw = TrimField(Raw(record, field));
  if (const auto value = ParseNumber(raw)) return Result<double>::Ok(*value);
  return Result<double>::Fail(RecordName(record) + ": " + std::string(FieldName(field)) + " " +
                              std::string(texts::kNotANumber) + ": " + Quote(raw));
}

bool RecordFile::Flag(int record, RecordField field) const { return TrimField(Raw(record, field)) == kTrue; }

Status CheckEncodable(const Scheme& scheme) {
  if (auto r = SchemeFileBytes(scheme); !r) return Status::Fail(r.reason);
  if (auto r = PercentageFileBytes(scheme); !r) return Status::Fail(r.reason);
  if (auto r = RecordFileBytes(scheme); !r) return Status::Fail(r.reason);
  return Status::Ok();
}

}  // namespace tabulix::persistence
