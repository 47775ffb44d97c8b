/*
 * Turns a Scheme into CSV, an HTML table and JSON, and reads that JSON back into a Scheme. CSV and
 * HTML both come from SchemeTable: one header row, then a row per label, input and answer in use,
 * so their columns match. The two writers differ only in separators, decimal mark and escaping.
 * The JSON dump holds every box, used or not, in fixed-size arrays. JsonReader parses it, and
 * JsonFields::Read walks the same shape and throws Bad at the first bad field, which Read turns
 * into a failed Result that names the file.
 */
#include "persistence/export_formats.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/numeric_text.h"
#include "persistence/file_system.h"
#include "persistence/texts.h"

namespace tabulix::persistence {
namespace {

using nlohmann::json;

// ---- CSV ----

// One CSV field (RFC 4180): quoted when it holds the separator, a quote, a line break or blanks
// at either end (which some readers would drop), with quotes doubled.
void AppendField(std::string& line, std::string_view field, char separator) {
  // The trailing '\0' ends the list, so find_first_of searches only for the separator, the quote
  // and the two line-break characters.
  const char special[] = {separator, '"', '\r', '\n', '\0'};
  const bool quote = field.find_first_of(special) != std::string_view::npos ||
                     (!field.empty() && (field.front() == ' ' || field.back() == ' '));
  if (!quote) {
    line.append(field);
    return;
  }
  // Example with ';' as the separator: the field say "hi"; now becomes "say ""hi""; now", quoted
  // and with each quote doubled.
  line.push_back('"');
  for (const char c : field) {
    if (c == '"') line.push_back('"');
    line.push_back(c);
  }
  line.push_back('"');
}

// The number a box holds as plain decimal text: for an input the number its text begins with,
// as formulas read it; for an answer its number. Empty for an empty box and for an answer that
// shows an error text.
std::string ValueColumn(std::string_view text, bool input) {
  // This also catches an empty text, since it then has no character other than a blank.
  if (text.find_first_not_of(' ') == std::string_view::npos) return {};
  if (!input && !IsNumericText(text)) return {};
  return NumberText(ValueOf(text));
}

// ---- JSON ----

// Whole twips as JSON integers, anything else as a JSON number.
json Number(double value) {
  // The 9e15 bound keeps the value inside the range where doubles hold every whole number exactly,
  // and where the int64 cast cannot overflow. So 1440.0 is written as 1440, while 1440.5 and 1e16
  // stay doubles.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9e15) {
    return json(static_cast<int64_t>(value));
  }
  return json(value);
}

const char* AlignWord(Align align) {
  switch (align) {
    case Align::Left: return "left";
    case Align::Right: return "right";
    // Center, and any value outside the three, falls out of the switch to "center".
    case Align::Center: break;
  }
  return "center";
}

// Two blanks of indent; invalid UTF-8 becomes U+FFFD instead of failing the whole text.
template <class Json>
std::string Dumped(const Json& j) {
  // Uses an indent of 2 and keeps non-ASCII characters as UTF-8 rather than escaping them, then
  // adds a newline after the closing bracket.
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

// Reads the dump's shape back into a scheme; the first field that is missing or of the wrong
// kind ends the reading with a message naming it as a JSON pointer (/inputs/3/left).
class JsonFields {
 public:
  // Thrown with the finished message; JsonReader::Read catches it.
  struct Bad {
    std::string what;
  };

  // Where box n of a pool ("inputs") stands in the text, and its record there, which must carry
  // its number.
  static std::string BoxAt(const char* pool, int n) { return "/" + std::string(pool) + "/" + std::to_string(n - 1); }
  static const json& BoxRecord(const json& pool, const std::string& at, int n) {
    // The index is in range because Array has already required the pool to hold exactly one entry
    // per box.
    const json& o = Object(pool[static_cast<size_t>(n - 1)], at);
    CheckN(o, at, n);
    return o;
  }
  // The fields every box has, in the order they are checked.
  template <class Box>
  static void TextAndPlace(const json& o, const std::string& at, Box& b) {
    b.text = Text(o, at, "text");
    b.left = Num(o, at, "left");
    b.top = Num(o, at, "top");
  }

  // Checks run in document order: inputs, answers, labels, heading, group boxes, pie, then
  // counters. A file with several faults therefore reports the first of them in that order.
  static Scheme Read(const json& root) {
    Scheme s;
    const json& inputs = Array(root, "", "inputs", Scheme::kInputs);
    for (int n = 1; n <= Scheme::kInputs; ++n) {
      const std::string at = BoxAt("inputs", n);
      const json& o = BoxRecord(inputs, at, n);
      s.EditInput(n, [&](InputBox& b) {
        TextAndPlace(o, at, b);
        b.inUse = Flag(o, at, "shown");
      });
    }
    const json& answers = Array(root, "", "answers", Scheme::kAnswers);
    for (int n = 1; n <= Scheme::kAnswers; ++n) {
      const std::string at = BoxAt("answers", n);
      const json& o = BoxRecord(answers, at, n);
      s.EditAnswer(n, [&](AnswerBox& b) {
        TextAndPlace(o, at, b);
        b.inUse = Flag(o, at, "shown");
      });
      s.SetFormula(n, Text(o, at, "formula"));
    }
    const json& labels = Array(root, "", "labels", Scheme::kLabels);
    for (int n = 1; n <= Scheme::kLabels; ++n) {
      const std::string at = BoxAt("labels", n);
      const json& o = BoxRecord(labels, at, n);
      s.EditLabel(n, [&](LabelBox& b) {
        TextAndPlace(o, at, b);
        b.width = Num(o, at, "width");
        b.height = Num(o, at, "height");
        b.inUse = Flag(o, at, "shown");
        b.border = Flag(o, at, "border");
        b.bold = Flag(o, at, "bold");
        b.graphical = Flag(o, at, "graphical");
        // The back colour is not stored in the JSON; it follows from the graphical flag.
        b.back = b.graphical ? tabulix::colours::kGraphicalLabel : tabulix::colours::kWhite;
        const std::string align = Text(o, at, "align");
        // Only the exact lowercase words that AlignWord writes are accepted, so "Left" is
        // rejected.
        if (align == "left") b.align = Align::Left;
        else if (align == "right") b.align = Align::Right;
        else if (align == "center") b.align = Align::Center;
        else throw Bad{Tr(texts::kExpectedAlign, {at + "/align"})};
      });
    }
    const json& heading = Object(Member(root, "", "heading"), "/heading");
    s.EditHeading([&](HeadingBox& h) {
      h.shown = Flag(heading, "/heading", "shown");
      h.text = Text(heading, "/heading", "text");
    });
    const json& groups = Array(root, "", "groupBoxes", Scheme::kGroupBoxes);
    for (int g = 1; g <= Scheme::kGroupBoxes; ++g) {
      const std::string at = "/groupBoxes/" + std::to_string(g - 1);
      // Group boxes carry no "n" field, so the only check on each entry is that it is an object.
      const json& o = Object(groups[static_cast<size_t>(g - 1)], at);
      s.EditGroup(g, [&](GroupBox& b) {
        b.left = Num(o, at, "left");
        b.top = Num(o, at, "top");
        b.width = Num(o, at, "width");
        b.height = Num(o, at, "height");
        b.shown = Flag(o, at, "shown");
      });
    }
    const json& pie = Object(Member(root, "", "pie"), "/pie");
    const json& sections = Array(pie, "/pie", "sections", Scheme::kPieSections);
    const json& legend = Array(pie, "/pie", "legend", Scheme::kPieSections);
    for (size_t k = 0; k < Scheme::kPieSections; ++k) {
      const std::string at = "/pie/sections/" + std::to_string(k);
      // Sections are bare strings in an array, not members of an object, so they are checked here
      // rather than through Text.
      if (!sections[k].is_string()) throw Bad{Tr(texts::kExpectedText, {at})};
      // Written through Formulas() before EditPie. Both arrays were size-checked above, so both k
      // loops stay in range.
      s.Formulas().sections[k] = sections[k].get<std::string>();
    }
    s.EditPie([&](PlacedPie& p) {
      p.shown = Flag(pie, "/pie", "shown");
      p.left = Num(pie, "/pie", "left");
      p.top = Num(pie, "/pie", "top");
      for (size_t k = 0; k < Scheme::kPieSections; ++k) {
        const std::string at = "/pie/legend/" + std::to_string(k);
        const json& o = Object(legend[k], at);
        p.legendNames[k] = Text(o, at, "name");
        p.legendValues[k] = Text(o, at, "value");
      }
    });
    const json& counters = Object(Member(root, "", "counters"), "/counters");
    // Counters must be JSON integers within int range, so 3.0 or 5000000000 is rejected.
    s.nextInput = Int(counters, "/counters", "NextInput");
    s.nextAnswer = Int(counters, "/counters", "NextAnswer");
    s.nextLabel = Int(counters, "/counters", "NextLabel");
    s.nextGroupBox = Int(counters, "/counters", "NextGroupBox");
    return s;
  }

 private:
  static const json& Member(const json& o, const std::string& at, const char* key) {
    const auto it = o.find(key);
    if (it == o.end()) throw Bad{Tr(texts::kMissing, {at + "/" + key})};
    return *it;
  }
  static const json& Object(const json& v, const std::string& at) {
    if (!v.is_object()) throw Bad{Tr(texts::kExpectedObject, {at.empty() ? "/" : at})};
    return v;
  }
  static const json& Array(const json& o, const std::string& at, const char* key, size_t size) {
    const json& v = Member(o, at, key);
    if (!v.is_array() || v.size() != size) {
      throw Bad{Tr(texts::kExpectedArrayOf, {at + "/" + key, std::to_string(size)})};
    }
    return v;
  }
  static std::string Text(const json& o, const std::string& at, const char* key) {
    const json& v = Member(o, at, key);
    if (!v.is_string()) throw Bad{Tr(texts::kExpectedText, {at + "/" + key})};
    return v.get<std::string>();
  }
  static double Num(const json& o, const std::string& at, const char* key) {
    const json& v = Member(o, at, key);
    if (!v.is_number()) throw Bad{Tr(texts::kExpectedNumber, {at + "/" + key})};
    return v.get<double>();
  }
  static int Int(const json& o, const std::string& at, const char* key) {
    const json& v = Member(o, at, key);
    // The bounds are those of a 32-bit signed integer, so the cast below keeps the value.
    if (!v.is_number_integer() || v.get<int64_t>() < -2147483648LL || v.get<int64_t>() > 2147483647LL) {
      throw Bad{Tr(texts::kExpectedWholeNumber, {at + "/" + key})};
    }
    return static_cast<int>(v.get<int64_t>());
  }
  static bool Flag(const json& o, const std::string& at, const char* key) {
    const json& v = Member(o, at, key);
    if (!v.is_boolean()) throw Bad{Tr(texts::kExpectedFlag, {at + "/" + key})};
    return v.get<bool>();
  }
  static void CheckN(const json& o, const std::string& at, int n) {
    const json& v = Member(o, at, "n");
    // The "n" must be an integer equal to the box's number, so a reordered array is refused.
    if (!v.is_number_integer() || v.get<int64_t>() != n) throw Bad{Tr(texts::kExpectedN, {at + "/n", std::to_string(n)})};
  }
};

}  // namespace

std::vector<TableRow> SchemeTable(const Scheme& s) {
  std::vector<TableRow> rows;
  auto text = [](std::string t) { return TableCell{std::move(t), false}; };
  auto number = [](std::string t) { return TableCell{std::move(t), true}; };
  // The header row comes first, with seven columns: kind, n, text, value, formula, left, top. Its
  // cells are text, so CsvWriter never changes a decimal mark in them.
  rows.push_back({text("kind"), text("n"), text("text"), text("value"), text("formula"), text("left"), text("top")});
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    const LabelBox& b = s.Label(n);
    if (!b.inUse) continue;
    // Labels hold no value or formula. The empty value cell is still marked as a number, and
    // SchemeTableHtml writes it as a plain empty cell.
    rows.push_back({text("label"), number(std::to_string(n)), text(b.text), number(""), text(""), number(NumberText(b.left)),
                    number(NumberText(b.top))});
  }
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    const InputBox& b = s.Input(n);
    if (!b.inUse) continue;
    rows.push_back({text("input"), number(std::to_string(n)), text(b.text), number(ValueColumn(b.text, true)), text(""),
                    number(NumberText(b.left)), number(NumberText(b.top))});
  }
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    const AnswerBox& b = s.Answer(n);
    if (!BoxShown(b)) continue;  // a discarded answer keeps only its option button
    rows.push_back({text("answer"), number(std::to_string(n)), text(b.text), number(ValueColumn(b.text, false)),
                    text(s.Formula(n)), number(NumberText(b.left)), number(NumberText(b.top))});
  }
  return rows;
}

CsvStyle CsvStyle::ForDecimalMark(char decimalMark) {
  // A comma decimal mark would clash with a comma separator, so the separator becomes ';'. Any
  // other mark keeps the default style.
  if (decimalMark == ',') return CsvStyle{';', ','};
  return CsvStyle{};
}

std::string CsvWriter::Write(const Scheme& s) const {
  std::string out;
  for (const TableRow& row : SchemeTable(s)) {
    bool first = true;
    for (const TableCell& cell : row) {
      if (!first) out.push_back(style_.separator);
      first = false;
      // Only number cells get the local mark. With the comma style from ForDecimalMark, "1.5"
      // becomes "1,5" and needs no quotes, since ';' is the separator. Text cells keep their dots.
      if (cell.number && style_.decimal != '.') {
        std::string local = cell.text;
        for (char& c : local)
          if (c == '.') c = style_.decimal;
        AppendField(out, local, style_.separator);
      } else {
        AppendField(out, cell.text, style_.separator);
      }
    }
    // Each row, the last one included, ends in CR LF as RFC 4180 lines do.
    out.append("\r\n");
  }
  return out;
}

std::string SchemeTableHtml(const Scheme& s) {
  auto escaped = [](std::string_view text) {
    std::string out;
    for (const char c : text) {
      switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out.push_back(c);
      }
    }
    return out;
  };
  std::string out = "<table>\n";
  bool header = true;
  for (const TableRow& row : SchemeTable(s)) {
    out += "<tr>";
    for (const TableCell& cell : row) {
      // The first row from SchemeTable is the header and becomes <th> cells.
      if (header) {
        out += "<th>" + escaped(cell.text) + "</th>";
      } else if (cell.number && !cell.text.empty()) {
        // sdval: the exact value; sdnum: read in English number format (1033), general form.
        out += "<td sdval=\"" + cell.text + "\" sdnum=\"1033;0;General\">" + cell.text + "</td>";
      } else {
        // Text cells and empty number cells are escaped, so an empty value gives "<td></td>".
        out += "<td>" + escaped(cell.text) + "</td>";
      }
    }
    out += "</tr>\n";
    header = false;
  }
  out += "</table>\n";
  return out;
}

std::string JsonWriter::Write(const Scheme& s) const {
  // nlohmann::json keeps object keys sorted, so the dump lists each record's keys alphabetically,
  // not in the order written here.
  json j;
  json inputs = json::array();
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    const InputBox& b = s.Input(n);
    // Every box is written, with inUse under "shown", so a round trip through JsonReader restores
    // unused boxes too.
    inputs.push_back({{"n", n}, {"text", b.text}, {"left", Number(b.left)}, {"top", Number(b.top)}, {"shown", b.inUse}});
  }
  json answers = json::array();
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    const AnswerBox& b = s.Answer(n);
    // An answer's "shown" is BoxShown rather than inUse, and the reader stores it back into inUse.
    answers.push_back({{"n", n}, {"text", b.text}, {"formula", s.Formula(n)}, {"left", Number(b.left)},
                       {"top", Number(b.top)}, {"shown", BoxShown(b)}});
  }
  json labels = json::array();
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    const LabelBox& b = s.Label(n);
    labels.push_back({{"n", n}, {"text", b.text}, {"left", Number(b.left)}, {"top", Number(b.top)},
                      {"width", Number(b.width)}, {"height", Number(b.height)}, {"shown", b.inUse},
                      {"border", b.border}, {"bold", b.bold}, {"graphical", b.graphical}, {"align", AlignWord(b.align)}});
  }
  json groups = json::array();
  for (int g = 1; g <= Scheme::kGroupBoxes; ++g) {
    const GroupBox& b = s.Group(g);
    groups.push_back({{"left", Number(b.left)}, {"top", Number(b.top)}, {"width", Number(b.width)},
                      {"height", Number(b.height)}, {"shown", b.shown}});
  }
  json legend = json::array();
  for (int k = 0; k < Scheme::kPieSections; ++k) {
    legend.push_back({{"name", s.Pie().legendNames[static_cast<size_t>(k)]},
                      {"value", s.Pie().legendValues[static_cast<size_t>(k)]}});
  }
  j["inputs"] = std::move(inputs);
  j["answers"] = std::move(answers);
  j["labels"] = std::move(labels);
  j["heading"] = {{"shown", s.Heading().shown}, {"text", s.Heading().text}};
  j["groupBoxes"] = std::move(groups);
  j["pie"] = {{"shown", s.Pie().shown}, {"left", Number(s.Pie().left)}, {"top", Number(s.Pie().top)},
              {"sections", s.Formulas().sections}, {"legend", std::move(legend)}};
  j["counters"] = {{"NextInput", s.nextInput}, {"NextAnswer", s.nextAnswer}, {"NextLabel", s.nextLabel},
                   {"NextGroupBox", s.nextGroupBox}};
  return Dumped(j);
}

std::string JsonWriter::WriteList(const std::vector<SchemeEntry>& entries) const {
  // ordered_json keeps name, path and modified in this order, unlike the sorted keys of Write.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const SchemeEntry& e : entries) {
    list.push_back({{"name", e.name}, {"path", PathText(e.path)}, {"modified", e.modified}});
  }
  return Dumped(list);
}

Result<Scheme> JsonReader::Read(std::string_view text, std::string_view name) const {
  auto fail = [name](const std::string& what) { return Result<Scheme>::Fail(Tr(texts::kInFile, {name, what})); };
  json root;
  try {
    // Syntax errors the library throws are reported as kBadJson. Shape errors come later, from
    // JsonFields, as Bad.
    root = json::parse(text);
  } catch (const json::exception& e) {
    return fail(Tr(texts::kBadJson, {e.what()}));
  }
  try {
    // A root that is valid JSON but not an object is reported at "/", like other shape faults.
    if (!root.is_object()) throw JsonFields::Bad{Tr(texts::kExpectedObject, {"/"})};
    return Result<Scheme>::Ok(JsonFields::Read(root));
  } catch (const JsonFields::Bad& bad) {
    return fail(bad.what);
  } catch (const json::exception& e) {
    return fail(Tr(texts::kBadJson, {e.what()}));
  }
}

}  // namespace tabulix::persistence
