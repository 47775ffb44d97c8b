// tabulix-cli list and csv: the data folder's schemes, and a scheme as a table.
//
//   list [--data DIR] [--json]                        one scheme name a line, start-page order
//   csv SCHEME [--set I<n>=TEXT]... [--angle U] [--data DIR]
//                                                     shown labels, inputs, answers as CSV
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli.h"
#include "cli/scheme_access.h"
#include "cli/texts.h"
#include "core/numeric_text.h"
#include "core/scheme.h"
#include "persistence/file_system.h"
#include "persistence/scheme_files.h"
#include "persistence/texts.h"

namespace tabulix::cli {
namespace {

namespace ps = persistence;

// Modification time as UTC, "2026-12-13T14:05:09Z"; empty when the file cannot be asked.
std::string ModifiedText(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {};
  std::tm utc{};
  if (::gmtime_r(&info.st_mtim.tv_sec, &utc) == nullptr) return {};
  char text[32];
  const size_t size = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return std::string(text, size);
}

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

}  // namespace

int RunList(const std::vector<std::string>& args, Streams io) {
  std::optional<std::string> data;
  bool asJson = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--json") {
      asJson = true;
    } else if (args[i] == "--data" && i + 1 < args.size()) {
      data = args[++i];
    } else {
      return Usage(io);
    }
  }
  const ps::DataFolders folders = CliDataFolders(data);
  const std::filesystem::path folder = folders.Data();
  std::error_code ec;
  const auto status = std::filesystem::status(folder, ec);
  if (!std::filesystem::exists(status)) {
    const std::string why = ec && ec != std::errc::no_such_file_or_directory ? ec.message() : std::strerror(ENOENT);
    return Fail(io, ps::PathText(folder) + ": " + std::string(ps::texts::kCannotRead) + why);
  }
  if (!std::filesystem::is_directory(status)) return Fail(io, ps::PathText(folder) + ": " + std::string(texts::kNotAFolder));
  if (std::filesystem::directory_iterator probe(folder, ec); ec) {
    return Fail(io, ps::PathText(folder) + ": " + std::string(texts::kCannotList) + ec.message());
  }

  const std::vector<std::string> listed = ps::ListSchemes(folders);
  if (!asJson) {
    for (const std::string& file : listed) io.out << ps::SchemeNameOf(file) << '\n';
    return 0;
  }
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const std::string& file : listed) {
    const std::filesystem::path path = folders.DataFile(file);
    entries.push_back({{"name", ps::SchemeNameOf(file)}, {"path", ps::PathText(path)}, {"modified", ModifiedText(path)}});
  }
  io.out << entries.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  return 0;
}

int RunCsv(const std::vector<std::string>& args, Streams io) {
  int exit = 0;
  const auto loaded = ParseAndLoad(args, true, io, exit);
  if (!loaded) return exit;
  const Scheme& s = *loaded;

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
    if (!b.inUse) continue;
    AppendRow(out, {"answer", std::to_string(n), b.text, ValueColumn(b.text, false), s.Formula(n), NumberText(b.left),
                    NumberText(b.top)});
  }
  io.out << out;
  return 0;
}

}  // namespace tabulix::cli
