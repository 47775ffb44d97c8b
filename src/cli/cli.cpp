/*
 * Dispatches the first argument to the runner of that subcommand and passes it the remaining
 * arguments. No arguments, or an unknown command, print the usage and return kExitUsage. The usage
 * text lists the export formats found in the format registry when it is printed.
 */
#include "cli.h"

#include <ostream>

#include "persistence/format_registry.h"

namespace tabulix::cli {

void PrintUsage(std::ostream& err) {
  // The formats `export` offers are those of the format registry that give a text.
  std::string formats;
  // Joins the ids of the formats that have a text writer with "|". For example, two text formats
  // csv and json give "csv|json".
  for (const persistence::FileFormat* format : persistence::Formats()) {
    if (!format->TextWriter()) continue;
    if (!formats.empty()) formats += "|";
    formats += format->Id();
  }
  err << "usage: tabulix-cli eval [--angle degrees|gradians|radians] [EXPRESSION]\n"
         "       tabulix-cli solve SCHEME [--set I<n>=TEXT]... [--angle degrees|gradians|radians] [--data DIR]\n"
         "       tabulix-cli dump SCHEME [--data DIR]\n"
         "       tabulix-cli csv SCHEME [--set I<n>=TEXT]... [--angle degrees|gradians|radians] [--data DIR]\n"
         "       tabulix-cli list [--data DIR] [--json]\n"
         "       tabulix-cli write JSONFILE SCHEMEFILE\n"
         "       tabulix-cli write JSONFILE --name NAME [--data DIR]\n"
         "       tabulix-cli export "
      << formats
      << " SCHEME [--set I<n>=TEXT]... [--angle degrees|gradians|radians] [--data DIR]\n"
         "       tabulix-cli pack SCHEME OUT.tbxz [--data DIR]\n"
         "       tabulix-cli unpack FILE.tbxz --name NAME [--replace] [--data DIR]\n"
         "SCHEME is a scheme file (a .tbxz too) or the name of a scheme in the data folder (DIR, else\n"
         "$XDG_DATA_HOME/Tabulix or ~/.local/share/Tabulix).\n";
}

// Matching is exact and case-sensitive; each word sets exactly one of the three flags. "Degrees"
// gives nullopt.
std::optional<AngleUnits> ParseAngle(std::string_view word) {
  if (word == "degrees") return AngleUnits{true, false, false};
  if (word == "gradians") return AngleUnits{false, true, false};
  if (word == "radians") return AngleUnits{false, false, true};
  return std::nullopt;
}

int Run(const std::vector<std::string>& args, Streams io) {
  if (args.empty()) {
    PrintUsage(io.err);
    return kExitUsage;
  }
  // The command word is dropped. For example, ["solve","a.tbx","--data","d"] gives the runner
  // ["a.tbx","--data","d"].
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  const std::string& command = args.front();
  if (command == "eval") return RunEval(rest, io);
  if (command == "solve") return RunSolve(rest, io);
  if (command == "dump") return RunDump(rest, io);
  if (command == "write") return RunWrite(rest, io);
  if (command == "list") return RunList(rest, io);
  if (command == "csv") return RunCsv(rest, io);
  if (command == "export") return RunExport(rest, io);
  if (command == "pack") return RunPack(rest, io);
  if (command == "unpack") return RunUnpack(rest, io);
  PrintUsage(io.err);
  return kExitUsage;
}

}  // namespace tabulix::cli
