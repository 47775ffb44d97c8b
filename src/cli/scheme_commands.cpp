// tabulix-cli solve, dump and write: scheme files without a window.
//
//   solve SCHEME [--set I<n>=TEXT]... [--angle U]   load, type, recalculate, print answers
//   dump SCHEME                                     load, print the scheme as JSON
//   write JSONFILE SCHEMEFILE                       JSON of the dump's shape -> the files
//   write JSONFILE --name NAME                      ... -> the data folders, as the save dialog
//
// How a SCHEME is found and loaded: scheme_access.h. The formats are persistence's
// (format_registry.h): dump prints the JSON format's text; write reads a JSON file and writes the
// shared layout, or with --name the data-folder layout. Every failure prints "tabulix-cli: " and
// a reason naming the file on standard error, exits with 2 and writes nothing.
#include <cstdint>
#include <filesystem>
#include <ostream>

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
#include "persistence/format_registry.h"
#include "persistence/scheme_files.h"
#include "persistence/scheme_format.h"
#include "persistence/scheme_io.h"
#include "persistence/texts.h"

namespace tabulix::cli {

namespace ps = persistence;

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
  io.out << ps::FindFormat(ps::kJsonFormat)->TextWriter()->Write(*loaded);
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
  EvalFunc unused;  // JSON holds the answers as written: nothing is recalculated
  auto read = ps::FindFormat(ps::kJsonFormat)->Read(jsonFile, unused);
  if (!read) return Fail(io, read.reason);
  const Scheme& scheme = *read;
  if (ps::Status s = ps::CheckEncodable(scheme); !s) return Fail(io, jsonFile + ": " + s.reason);

  if (name) {
    // The save dialog's save under a new name, replacing a scheme of that name as the dialog does.
    if (ps::Status s = SaveUnderName(scheme, *name, data, true); !s) return Fail(io, s.reason);
  } else if (ps::Status s = ps::FindFormat(ps::kSharedFormat)->Write(scheme, files[1]); !s) {
    return Fail(io, s.reason);
  }
  return 0;
}

}  // namespace tabulix::cli
