// tabulix-cli pack and unpack: a scheme in one file to share (persistence's shared_container.h).
//
//   pack SCHEME OUT.tbxz [--data DIR]                    load as solve does, write the container
//   unpack FILE.tbxz --name NAME [--replace] [--data DIR]
//                                                        the container's scheme into the data
//                                                        folders, as the save dialog saves
//
// unpack reads and checks the whole container before it writes anything, and refuses to replace
// a scheme of the data folder unless told to. Every failure prints "tabulix-cli: " and a reason
// naming the file on standard error, exits with 2 and writes nothing.
#include <optional>
#include <string>
#include <vector>

#include "cli.h"
#include "cli/scheme_access.h"
#include "persistence/format_registry.h"
#include "persistence/shared_container.h"

namespace tabulix::cli {

namespace ps = persistence;

int RunPack(const std::vector<std::string>& args, Streams io) {
  SchemeArgs source;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data") {
      if (i + 1 >= args.size()) return Usage(io);
      source.data = args[++i];
    } else if (!args[i].starts_with("--")) {
      files.push_back(args[i]);
    } else {
      return Usage(io);
    }
  }
  if (files.size() != 2) return Usage(io);
  source.scheme = files[0];
  EvalFunc eval;
  auto loaded = LoadForCli(source, eval);
  if (!loaded) return Fail(io, loaded.reason);
  if (ps::Status s = ps::FindFormat(ps::kSharedContainerFormat)->Write(*loaded, files[1]); !s) {
    return Fail(io, s.reason);
  }
  return 0;
}

int RunUnpack(const std::vector<std::string>& args, Streams io) {
  std::optional<std::string> file, name, data;
  bool replace = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--name" || args[i] == "--data") {
      if (i + 1 >= args.size()) return Usage(io);
      (args[i] == "--name" ? name : data) = args[i + 1];
      ++i;
    } else if (args[i] == "--replace") {
      replace = true;
    } else if (!args[i].starts_with("--") && !file) {
      file = args[i];
    } else {
      return Usage(io);
    }
  }
  if (!file || !name) return Usage(io);
  EvalFunc eval;
  auto loaded = ps::LoadSharedContainer(*file, eval);
  if (!loaded) return Fail(io, loaded.reason);
  if (ps::Status s = SaveUnderName(*loaded, *name, data, replace); !s) return Fail(io, s.reason);
  return 0;
}

}  // namespace tabulix::cli
