/*
 * Passes the arguments after the program name to Run, with the standard streams, and returns its
 * exit code.
 */
#include <iostream>

#include "cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  return tabulix::cli::Run(args, {std::cin, std::cout, std::cerr});
}
