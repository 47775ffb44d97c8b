// tabulix-cli list, csv and export: the data folder's schemes, a scheme as a table, a scheme in
// a text format of the format registry.
//
//   list [--data DIR] [--json]                        one scheme name a line, start-page order
//   csv SCHEME [--set I<n>=TEXT]... [--angle U] [--data DIR]
//                                                     shown labels, inputs, answers as CSV
//   export FORMAT SCHEME [--set I<n>=TEXT]... [--angle U] [--data DIR]
//                                                     the same in any format with a text
//
// The text of list --json is persistence's JsonWriter (export_formats.h), that of csv the CSV
// format's (format_registry.h).
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "cli.h"
#include "cli/scheme_access.h"
#include "cli/texts.h"
#include "persistence/export_formats.h"
#include "persistence/file_system.h"
#include "persistence/format_registry.h"
#include "persistence/scheme_files.h"
#include "persistence/texts.h"

namespace tabulix::cli {

namespace ps = persistence;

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
    return Fail(io, Tr(ps::texts::kCannotRead, {ps::PathText(folder), why}));
  }
  if (!std::filesystem::is_directory(status)) return Fail(io, ps::PathText(folder) + ": " + std::string(texts::kNotAFolder));
  if (std::filesystem::directory_iterator probe(folder, ec); ec) {
    return Fail(io, ps::PathText(folder) + ": " + std::string(texts::kCannotList) + ec.message());
  }

  if (asJson) {
    io.out << ps::JsonWriter().WriteList(ps::ListSchemeEntries(folders));
    return 0;
  }
  for (const std::string& file : ps::ListSchemes(folders)) io.out << ps::SchemeNameOf(file) << '\n';
  return 0;
}

int RunCsv(const std::vector<std::string>& args, Streams io) {
  int exit = 0;
  const auto loaded = ParseAndLoad(args, true, io, exit);
  if (!loaded) return exit;
  io.out << ps::FindFormat(ps::kCsvFormat)->TextWriter()->Write(*loaded);
  return 0;
}

int RunExport(const std::vector<std::string>& args, Streams io) {
  // The format by its id in the registry; one that gives no text (a scheme's three files) is
  // written by `write`, not printed.
  const ps::FileFormat* format = args.empty() ? nullptr : ps::FindFormat(args.front());
  if (!format || !format->TextWriter()) {
    PrintUsage(io.err);
    return kExitUsage;
  }
  int exit = 0;
  const auto loaded = ParseAndLoad(std::vector<std::string>(args.begin() + 1, args.end()), true, io, exit);
  if (!loaded) return exit;
  io.out << format->TextWriter()->Write(*loaded);
  return 0;
}

}  // namespace tabulix::cli
