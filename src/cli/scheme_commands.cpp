// tabulix-cli solve, dump and write: scheme files without a window.
//
//   solve SCHEME [--set I<n>=TEXT]... [--angle U]   load, type, recalculate, print answers
//   dump SCHEME                                     load, print the scheme as JSON
//   write JSONFILE SCHEMEFILE                       JSON of the dump's shape -> the files
//   write JSONFILE --name NAME                      ... -> the data folders, as the save dialog
//
// How a SCHEME is found and loaded: scheme_access.h. dump prints persistence's JsonWriter; write
// reads that shape back here. Every failure prints "tabulix-cli: " and a reason naming the file
// on standard error, exits with 2 and writes nothing.
#include <cstdint>
#include <filesystem>
#include <ostream>

#include <nlohmann/json.hpp>

#include "cli.h"
#include "cli/scheme_access.h"
#include "cli/texts.h"
#include "core/numeric_text.h"
#include "core/recalc.h"
#include "core/scheme.h"
#include "core/texts.h"
#include "persistence/export_formats.h"
#include "persistence/file_names.h"
#include "persistence/file_system.h"
#include "persistence/scheme_files.h"
#include "persistence/scheme_format.h"
#include "persistence/scheme_io.h"
#include "persistence/texts.h"

namespace tabulix::cli {
namespace {

using nlohmann::json;
namespace ps = persistence;

// Reads the dump's shape back into a scheme; the first field that is missing or of the wrong
// kind ends the reading with a message naming it as a JSON pointer (/inputs/3/left).
class JsonReader {
 public:
  struct Bad {
    std::string what;
  };

  static Scheme Read(const json& root) {
    Scheme s;
    const json& inputs = Array(root, "", "inputs", Scheme::kInputs);
    for (int n = 1; n <= Scheme::kInputs; ++n) {
      const std::string at = "/inputs/" + std::to_string(n - 1);
      const json& o = Object(inputs[static_cast<size_t>(n - 1)], at);
      CheckN(o, at, n);
      s.EditInput(n, [&](InputBox& b) {
        b.text = Text(o, at, "text");
        b.left = Num(o, at, "left");
        b.top = Num(o, at, "top");
        b.inUse = Flag(o, at, "shown");
      });
    }
    const json& answers = Array(root, "", "answers", Scheme::kAnswers);
    for (int n = 1; n <= Scheme::kAnswers; ++n) {
      const std::string at = "/answers/" + std::to_string(n - 1);
      const json& o = Object(answers[static_cast<size_t>(n - 1)], at);
      CheckN(o, at, n);
      s.EditAnswer(n, [&](AnswerBox& b) {
        b.text = Text(o, at, "text");
        b.left = Num(o, at, "left");
        b.top = Num(o, at, "top");
        b.inUse = Flag(o, at, "shown");
      });
      s.SetFormula(n, Text(o, at, "formula"));
    }
    const json& labels = Array(root, "", "labels", Scheme::kLabels);
    for (int n = 1; n <= Scheme::kLabels; ++n) {
      const std::string at = "/labels/" + std::to_string(n - 1);
      const json& o = Object(labels[static_cast<size_t>(n - 1)], at);
      CheckN(o, at, n);
      s.EditLabel(n, [&](LabelBox& b) {
        b.text = Text(o, at, "text");
        b.left = Num(o, at, "left");
        b.top = Num(o, at, "top");
        b.width = Num(o, at, "width");
        b.height = Num(o, at, "height");
        b.inUse = Flag(o, at, "shown");
        b.border = Flag(o, at, "border");
        b.bold = Flag(o, at, "bold");
        b.graphical = Flag(o, at, "graphical");
        b.back = b.graphical ? tabulix::colours::kGraphicalLabel : tabulix::colours::kWhite;
        const std::string align = Text(o, at, "align");
        if (align == "left") b.align = Align::Left;
        else if (align == "right") b.align = Align::Right;
        else if (align == "center") b.align = Align::Center;
        else throw Bad{at + "/align" + std::string(cli::texts::kExpectedAlign)};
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
      if (!sections[k].is_string()) throw Bad{at + std::string(cli::texts::kExpectedText)};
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
    s.nextInput = Int(counters, "/counters", "NextInput");
    s.nextAnswer = Int(counters, "/counters", "NextAnswer");
    s.nextLabel = Int(counters, "/counters", "NextLabel");
    s.nextGroupBox = Int(counters, "/counters", "NextGroupBox");
    return s;
  }

 private:
  static const json& Member(const json& o, const std::string& at, const char* key) {
    const auto it = o.find(key);
    if (it == o.end()) throw Bad{at + "/" + key + std::string(cli::texts::kMissing)};
    return *it;
  }
  static const json& Object(const json& v, const std::string& at) {
    if (!v.is_object()) throw Bad{(at.empty() ? "/" : at) + std::string(cli::texts::kExpectedObject)};
    return v;
  }
  static const json& Array(const json& o, const std::string& at, const char* key, size_t size) {
    const json& v = Member(o, at, key);
    if (!v.is_array() || v.size() != size) {
      throw Bad{at + "/" + key + std::string(cli::texts::kExpectedArrayOf) + std::to_string(size)};
    }
    return v;
  }
  static std::string Text(const json& o, const std::string& at, const char* key) {
    const json& v = Member(o, at, key);
    if (!v.is_string()) throw Bad{at + "/" + key + std::string(cli::texts::kExpectedText)};
    return v.get<std::string>();
  }
  static double Num(const json& o, const std::string& at, const char* key) {
    const json& v = Member(o, at, key);
    if (!v.is_number()) throw Bad{at + "/" + key + std::string(cli::texts::kExpectedNumber)};
    return v.get<double>();
  }
  static int Int(const json& o, const std::string& at, const char* key) {
    const json& v = Member(o, at, key);
    if (!v.is_number_integer() || v.get<int64_t>() < -2147483648LL || v.get<int64_t>() > 2147483647LL) {
      throw Bad{at + "/" + key + std::string(cli::texts::kExpectedWholeNumber)};
    }
    return static_cast<int>(v.get<int64_t>());
  }
  static bool Flag(const json& o, const std::string& at, const char* key) {
    const json& v = Member(o, at, key);
    if (!v.is_boolean()) throw Bad{at + "/" + key + std::string(cli::texts::kExpectedFlag)};
    return v.get<bool>();
  }
  static void CheckN(const json& o, const std::string& at, int n) {
    const json& v = Member(o, at, "n");
    if (!v.is_number_integer() || v.get<int64_t>() != n) throw Bad{at + "/n" + std::string(cli::texts::kExpected) + std::to_string(n)};
  }
};

}  // namespace

int RunSolve(const std::vector<std::string>& args, Streams io) {
  int exit = 0;
  const auto loaded = ParseAndLoad(args, true, io, exit);
  if (!loaded) return exit;
  for (int n = 1; n <= Scheme::kAnswers; ++n) io.out << 'A' << n << '=' << loaded->AnswerText(n) << '\n';
  return 0;
}

int RunDump(const std::vector<std::string>& args, Streams io) {
  int exit = 0;
  const auto loaded = ParseAndLoad(args, false, io, exit);
  if (!loaded) return exit;
  io.out << ps::JsonWriter().Write(*loaded);
  return 0;
}

int RunWrite(const std::vector<std::string>& args, Streams io) {
  // JSONFILE SCHEMEFILE, or JSONFILE --name NAME [--data DIR].
  std::vector<std::string> files;
  std::optional<std::string> name, data;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--name" || args[i] == "--data") {
      if (i + 1 >= args.size()) return Usage(io);
      (args[i] == "--name" ? name : data) = args[i + 1];
      ++i;
    } else if (!args[i].starts_with("--")) {
      files.push_back(args[i]);
    } else {
      return Usage(io);
    }
  }
  if (files.size() != (name ? 1u : 2u) || (data && !name)) return Usage(io);
  const std::string& jsonFile = files[0];
  auto text = ps::ReadWholeFile(jsonFile, 16u << 20);
  if (!text) return Fail(io, text.reason);
  json root;
  try {
    root = json::parse(*text);
  } catch (const json::exception& e) {
    return Fail(io, jsonFile + ": " + std::string(cli::texts::kBadJson) + e.what());
  }
  Scheme scheme;
  try {
    if (!root.is_object()) throw JsonReader::Bad{"/" + std::string(cli::texts::kExpectedObject)};
    scheme = JsonReader::Read(root);
  } catch (const JsonReader::Bad& bad) {
    return Fail(io, jsonFile + ": " + bad.what);
  } catch (const json::exception& e) {
    return Fail(io, jsonFile + ": " + std::string(cli::texts::kBadJson) + e.what());
  }
  if (ps::Status s = ps::CheckEncodable(scheme); !s) return Fail(io, jsonFile + ": " + s.reason);

  std::optional<ps::SchemePaths> paths;
  if (name) {
    // The save dialog's save under a new name. Its graph marker is due when a pie was placed
    // since the last save; a scheme written from JSON has a placed pie when it shows one.
    const ps::DataFolders folders = CliDataFolders(data);
    for (const auto& folder : {folders.Data(), folders.Resource()}) {
      std::error_code ec;
      if (!std::filesystem::is_directory(folder, ec)) {
        return Fail(io, ps::PathText(folder) + ": " + std::string(cli::texts::kNoDataFolder));
      }
    }
    paths = ps::SaveDialogPaths(folders, *name, "", scheme.Pie().shown);
    if (!paths) return Fail(io, *name + ": " + std::string(ps::texts::kInvalidName));
  } else {
    paths = ps::SharedPaths(files[1]);
    if (!paths) return Fail(io, std::string(cli::texts::kNoSchemeFile));
  }
  if (ps::Status s = ps::WriteScheme(scheme, *paths); !s) return Fail(io, s.reason);
  return 0;
}

}  // namespace tabulix::cli
