// How tabulix-cli finds and loads the scheme a command names, shared by solve, dump, csv, list,
// write, pack and unpack.
//
//   SCHEME argument ──> a path (it holds "/" or names an existing file, not a folder)
//                   └─> else a scheme of the data folder, by name: Plan -> <data>/Plan.Tbx
//   scheme file ──> its format (persistence's SchemeFormatOf): a shared container by its
//                   extension .tbxz; else the shared layout when its companions are beside it,
//                   the data folder's when they are in resource/ beside it
//               ──> the format's Read: a container whole or not at all (LoadSharedContainer); a
//                   layout by LoadScheme, full form when the percentage file exists, else the
//                   samples' form
//
// The data folder is --data DIR when given, else the program's own: $XDG_DATA_HOME/Tabulix, or
// ~/.local/share/Tabulix when XDG_DATA_HOME is not set.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli.h"
#include "core/evaluator.h"
#include "core/scheme.h"
#include "persistence/data_folders.h"
#include "persistence/status.h"

namespace tabulix::cli {

// Prints "tabulix-cli: " and the reason on standard error; returns the failure exit status.
int Fail(Streams io, const std::string& reason);
// Prints the usage on standard error; returns the usage exit status.
int Usage(Streams io);

// The data folders a command works on: the folder `data` names (the data folder itself, the one
// holding the *.Tbx files), else the program's own, under persistence::BaseFolder() as the
// desktop program finds it.
persistence::DataFolders CliDataFolders(const std::optional<std::string>& data);

// The scheme file that the SCHEME argument `arg` denotes: `arg` itself when it holds "/" or
// names an existing file (not a folder); else the data folder's listed scheme of that name.
// Fails naming `arg` when neither is there.
persistence::Result<std::filesystem::path> ResolveScheme(const std::string& arg, const std::optional<std::string>& data);

// The arguments of solve, dump and csv: SCHEME [--set I<n>=TEXT]... [--angle U] [--data DIR].
struct SchemeArgs {
  std::string scheme;
  std::optional<std::string> data;
  AngleUnits units;
  std::vector<std::pair<int, std::string>> sets;  // input number, new value text, in order
};

// Parses the arguments; `withValues` allows --set and --angle. On bad arguments prints the
// usage (or, for a value holding a comma, the refusal) and returns nullopt with `exit` set.
std::optional<SchemeArgs> ParseSchemeArgs(const std::vector<std::string>& args, bool withValues, Streams io, int& exit);

// Resolves and loads the scheme, then types every --set value in order, recalculating after
// each as typing would.
persistence::Result<Scheme> LoadForCli(const SchemeArgs& args, EvalFunc& eval);

// Saves `scheme` into the data folders as the save dialog saves under the new name `name`
// (write --name, unpack): <data>/NAME.Tbx, resource/NAME.tbx2 and resource/NAME.Tbx3 as one set,
// and the empty graph marker resource/NAME.Grf when the scheme shows its pie (it counts as one
// with a pie placed since the last save). The data folder and its resource/ folder must exist.
// An existing scheme of that name (any letter case) is replaced when `replace`, else refused.
persistence::Status SaveUnderName(const Scheme& scheme, const std::string& name, const std::optional<std::string>& data,
                                  bool replace);

// ParseSchemeArgs, then LoadForCli in the angle unit given. On failure prints the usage or the
// reason and returns nullopt with `exit` set.
std::optional<Scheme> ParseAndLoad(const std::vector<std::string>& args, bool withValues, Streams io, int& exit);

}  // namespace tabulix::cli
