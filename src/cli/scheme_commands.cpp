// tabulix-cli solve, dump and write: scheme files without a window.
#include <ostream>

#include "cli.h"

namespace tabulix::cli {

int RunSolve(const std::vector<std::string>&, Streams io) {
  io.err << "tabulix-cli: solve is not available yet\n";
  return kExitFailure;
}

int RunDump(const std::vector<std::string>&, Streams io) {
  io.err << "tabulix-cli: dump is not available yet\n";
  return kExitFailure;
}

int RunWrite(const std::vector<std::string>&, Streams io) {
  io.err << "tabulix-cli: write is not available yet\n";
  return kExitFailure;
}

}  // namespace tabulix::cli
