// tabulix-cli: the headless face of the formula engine and the scheme files.
//
//   tabulix-cli eval [--angle degrees|gradians|radians] [EXPRESSION]
//   tabulix-cli solve SCHEME [--set I<n>=TEXT]... [--angle ...] [--data DIR]
//   tabulix-cli dump SCHEME [--data DIR]
//   tabulix-cli csv SCHEME [--set I<n>=TEXT]... [--angle ...] [--data DIR]
//   tabulix-cli list [--data DIR] [--json]
//   tabulix-cli write JSONFILE SCHEMEFILE
//   tabulix-cli write JSONFILE --name NAME [--data DIR]
//   tabulix-cli pack SCHEME OUT.tbxz [--data DIR]
//   tabulix-cli unpack FILE.tbxz --name NAME [--replace] [--data DIR]
//
// SCHEME is a scheme file's path (a .tbxz too) or the name of a scheme in the data folder
// (scheme_access.h).
//
// Standard output carries results only; messages go to standard error. Bad arguments print the
// usage on standard error and exit with 2.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/evaluator.h"

namespace tabulix::cli {

inline constexpr int kExitUsage = 2;
inline constexpr int kExitFailure = 2;

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

int Run(const std::vector<std::string>& args, Streams io);

// Parses "degrees", "gradians" or "radians".
std::optional<AngleUnits> ParseAngle(std::string_view word);
void PrintUsage(std::ostream& err);

int RunEval(const std::vector<std::string>& args, Streams io);
int RunSolve(const std::vector<std::string>& args, Streams io);
int RunDump(const std::vector<std::string>& args, Streams io);
int RunWrite(const std::vector<std::string>& args, Streams io);
int RunList(const std::vector<std::string>& args, Streams io);
int RunCsv(const std::vector<std::string>& args, Streams io);
// pack and unpack: a scheme in one file to share (share_commands.cpp).
int RunPack(const std::vector<std::string>& args, Streams io);
int RunUnpack(const std::vector<std::string>& args, Streams io);
// export FORMAT SCHEME ...: the scheme in any format of the registry that gives a text (csv, json).
int RunExport(const std::vector<std::string>& args, Streams io);

}  // namespace tabulix::cli
