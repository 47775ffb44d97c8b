/*
 * Turns a command's words into a loaded scheme, and saves schemes into the data folders.
 * ParseSchemeArgs reads SCHEME and its options, and ResolveScheme maps SCHEME to a file path.
 * LoadForCli reads that file in its format, opens it as a document and types each --set value into
 * it. ParseAndLoad chains these steps and reports any failure through Fail or Usage, with the exit
 * status set. SaveUnderName checks the folders and any existing scheme of that name before it
 * writes the data-folder layout.
 */
#include "cli/scheme_access.h"

#include <ostream>
#include <system_error>

#include "cli/texts.h"
#include "core/recalc.h"
#include "core/scheme_editor.h"
#include "document/scheme_document.h"
#include "core/texts.h"
#include "persistence/file_names.h"
#include "persistence/file_system.h"
#include "persistence/format_registry.h"
#include "persistence/scheme_files.h"
#include "persistence/scheme_io.h"
#include "persistence/texts.h"

namespace tabulix::cli {
namespace {

namespace ps = persistence;

// "I<n>=TEXT" with n = 1..60: the input number and the text; nullopt otherwise.
std::optional<std::pair<int, std::string>> ParseSet(const std::string& value) {
  const size_t eq = value.find('=');
  // The shortest accepted form is "I1=": at least one digit must stand between 'I' and '=', so eq
  // is 2 or more, and the text after '=' may be empty.
  if (value.size() < 3 || value[0] != 'I' || eq == std::string::npos || eq < 2) return std::nullopt;
  int n = 0;
  for (size_t k = 1; k < eq; ++k) {
    // Stopping once n is past kInputs keeps a long digit run from overflowing int. For "I6000=x",
    // n reaches 600 and the next digit returns at once; "I600=x" ends the loop and then fails
    // ValidInput.
    if (value[k] < '0' || value[k] > '9' || n > Scheme::kInputs) return std::nullopt;
    n = n * 10 + (value[k] - '0');
  }
  // Leading zeros pass, so "I07=2.5" gives (7, "2.5").
  if (!Scheme::ValidInput(n)) return std::nullopt;
  return std::make_pair(n, value.substr(eq + 1));
}

}  // namespace

int Fail(Streams io, const std::string& reason) {
  io.err << texts::kPrefix << reason << '\n';
  return kExitFailure;
}

int Usage(Streams io) {
  PrintUsage(io.err);
  return kExitUsage;
}

ps::DataFolders CliDataFolders(const std::optional<std::string>& data) {
  if (data) return ps::DataFolders::AtDataFolder(*data);
  return ps::DataFolders(ps::BaseFolder());
}

ps::Result<std::filesystem::path> ResolveScheme(const std::string& arg, const std::optional<std::string>& data) {
  using R = ps::Result<std::filesystem::path>;
  if (arg.empty()) return R::Fail(Tr(ps::texts::kNoSchemeFile));
  std::error_code ec;
  // symlink_status counts a link as present even when its target is missing. The error_code
  // overloads turn a failed lookup into false instead of a throw.
  const bool existingFile =
      std::filesystem::exists(std::filesystem::symlink_status(arg, ec)) && !std::filesystem::is_directory(arg, ec);
  // A path holding "/" is taken as written, with no check here that it exists.
  if (arg.find('/') != std::string::npos || existingFile) {
    return R::Ok(arg);
  }
  const ps::DataFolders folders = CliDataFolders(data);
  // An empty name back means the data folder lists no scheme called arg. The reason then names the
  // folder that was searched.
  const std::string listed = ps::FindListedScheme(folders, arg);
  if (listed.empty()) return R::Fail(arg + ": " + std::string(texts::kNoSuchScheme) + ps::PathText(folders.Data()));
  return R::Ok(folders.DataFile(listed));
}

std::optional<SchemeArgs> ParseSchemeArgs(const std::vector<std::string>& args, bool withValues, Streams io,
                                          int& exit) {
  SchemeArgs parsed;
  bool haveScheme = false;
  auto usage = [&] {
    exit = Usage(io);
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // Without withValues, --angle and --set fall through to the last branch and end in the usage.
    const bool takesValue = word == "--data" || (withValues && (word == "--angle" || word == "--set"));
    if (takesValue) {
      if (i + 1 >= args.size()) return usage();
      const std::string& value = args[++i];
      if (word == "--data") {
        parsed.data = value;
      } else if (word == "--angle") {
        const auto units = ParseAngle(value);
        if (!units) return usage();
        parsed.units = *units;
      } else {
        auto set = ParseSet(value);
        if (!set) return usage();
        // A comma in the text is refused with the failure status and its own reason, not with the
        // usage.
        if (set->second.find(',') != std::string::npos) {
          exit = Fail(io, "--set " + value + ": " + Tr(tabulix::texts::kNoComma));
          return std::nullopt;
        }
        parsed.sets.push_back(std::move(*set));
      }
    } else if (!haveScheme && !word.starts_with("--")) {
      parsed.scheme = word;
      haveScheme = true;
    } else {
      return usage();
    }
  }
  if (!haveScheme) return usage();
  return parsed;
}

ps::Result<Scheme> LoadForCli(const SchemeArgs& args, EvalFunc& eval) {
  auto file = ResolveScheme(args.scheme, args.data);
  if (!file) return ps::Result<Scheme>::Fail(file.reason);
  const ps::FileFormat& format = ps::SchemeFormatOf(*file);
  auto loaded = format.Read(*file, eval);
  if (!loaded) return loaded;
  // The scheme opens as a document, as in the program; each value is typed into its input (no
  // window: no box is widened). A container's scheme is a copy with no files of its own.
  DocumentFile kept;
  // A shared container keeps a default DocumentFile, so the opened document is tied to no files of
  // its own.
  if (format.Id() != ps::kSharedContainerFormat) {
    const ps::SchemePaths paths = ps::LocateSchemeFiles(*file);
    kept = {DocumentFile::Kind::Shared, paths.scheme.filename().string(), paths};
  }
  SchemeDocument document(&eval);
  document.Open(std::move(*loaded), std::move(kept));
  // Values are typed in the order given, so two --set values for the same input leave the later
  // text.
  for (const auto& [n, text] : args.sets) document.SetInputValue(n, text);
  return ps::Result<Scheme>::Ok(document.scheme());
}

ps::Status SaveUnderName(const Scheme& scheme, const std::string& name, const std::optional<std::string>& data,
                         bool replace) {
  const ps::DataFolders folders = CliDataFolders(data);
  // Both the data folder and its resource folder must exist before the name is checked or any file
  // is written.
  for (const auto& folder : {folders.Data(), folders.Resource()}) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
      return ps::Status::Fail(ps::PathText(folder) + ": " + std::string(texts::kNoDataFolder));
    }
  }
  const auto paths = ps::SaveDialogPaths(folders, name, "", scheme.Pie().shown);
  // SaveDialogPaths gives nothing for a name it refuses, which becomes the invalid-name reason.
  if (!paths) return ps::Status::Fail(Tr(ps::texts::kInvalidName, {name}));
  // The save replaces a scheme file whose name differs only in letter case: that one is there.
  std::error_code ec;
  const std::filesystem::path existing = ps::FindCompanion(paths->scheme);
  // With replace, no check is made here. A failed lookup leaves ec set and counts as no existing
  // file.
  if (!replace && std::filesystem::exists(std::filesystem::symlink_status(existing, ec))) {
    return ps::Status::Fail(ps::PathText(existing) + ": " + std::string(texts::kSchemeExists));
  }
  const ps::WriteOptions options{.graphMarker = scheme.Pie().shown};
  return ps::FindFormat(ps::kDataFolderFormat)->Write(scheme, paths->scheme, options);
}

std::optional<Scheme> ParseAndLoad(const std::vector<std::string>& args, bool withValues, Streams io, int& exit) {
  const auto parsed = ParseSchemeArgs(args, withValues, io, exit);
  if (!parsed) return std::nullopt;
  const AngleUnits units = parsed->units;
  // The angle source captures the unit by value, so it does not refer into parsed.
  EvalFunc eval([units] { return units; });
  auto loaded = LoadForCli(*parsed, eval);
  if (!loaded) {
    exit = Fail(io, loaded.reason);
    return std::nullopt;
  }
  return std::move(*loaded);
}

}  // namespace tabulix::cli
