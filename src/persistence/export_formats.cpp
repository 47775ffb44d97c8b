#include "persistence/export_formats.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/numeric_text.h"
#include "persistence/file_system.h"

namespace tabulix::persistence {
namespace {

using nlohmann::json;

// ---- CSV ----

// One CSV field (RFC 4180): quoted when it holds a comma, a quote, a line break or blanks at
// either end (which some readers would drop), with quotes doubled.
void AppendField(std::string& line, std::string_view field) {
  const bool quote = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!field.empty() && (field.front() == ' ' || field.back() == ' '));
  if (!quote) {
    line.append(field);
    return;
  }
  line.push_back('"');
  for (const char c : field) {
    if (c == '"') line.push_back('"');
    line.push_back(c);
  }
  line.push_back('"');
}

void AppendRow(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (const std::string_view field : fields) {
    if (!first) out.push_back(',');
    first = false;
    AppendField(out, field);
  }
  out.append("\r\n");
}

// The number a box holds as plain decimal text: for an input the number its text begins with,
// as formulas read it; for an answer its number. Empty for an empty box and for an answer that
// shows an error text.
std::string ValueColumn(std::string_view text, bool input) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return {};
  if (!input && !IsNumericText(text)) return {};
  return NumberText(ValueOf(text));
}

// ---- JSON ----

// Whole twips as JSON integers, anything else as a JSON number.
json Number(double value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9e15) {
    return json(static_cast<int64_t>(value));
  }
  return json(value);
}

const char* AlignWord(Align align) {
  switch (align) {
    case Align::Left: return "left";
    case Align::Right: return "right";
    case Align::Center: break;
  }
  return "center";
}

// Two blanks of indent; invalid UTF-8 becomes U+FFFD instead of failing the whole text.
template <class Json>
std::string Dumped(const Json& j) {
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

std::string CsvWriter::Write(const Scheme& s) const {
  std::string out;
  AppendRow(out, {"kind", "n", "text", "value", "formula", "left", "top"});
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    const LabelBox& b = s.Label(n);
    if (!b.inUse) continue;
    AppendRow(out, {"label", std::to_string(n), b.text, "", "", NumberText(b.left), NumberText(b.top)});
  }
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    const InputBox& b = s.Input(n);
    if (!b.inUse) continue;
    AppendRow(out, {"input", std::to_string(n), b.text, ValueColumn(b.text, true), "", NumberText(b.left), NumberText(b.top)});
  }
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    const AnswerBox& b = s.Answer(n);
    if (!BoxShown(b)) continue;  // a discarded answer keeps only its option button
    AppendRow(out, {"answer", std::to_string(n), b.text, ValueColumn(b.text, false), s.Formula(n), NumberText(b.left),
                    NumberText(b.top)});
  }
  return out;
}

std::string JsonWriter::Write(const Scheme& s) const {
  json j;
  json inputs = json::array();
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    const InputBox& b = s.Input(n);
    inputs.push_back({{"n", n}, {"text", b.text}, {"left", Number(b.left)}, {"top", Number(b.top)}, {"shown", b.inUse}});
  }
  json answers = json::array();
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    const AnswerBox& b = s.Answer(n);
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
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const SchemeEntry& e : entries) {
    list.push_back({{"name", e.name}, {"path", PathText(e.path)}, {"modified", e.modified}});
  }
  return Dumped(list);
}

}  // namespace tabulix::persistence
