// tabulix-cli write on an arbitrary JSON text: the scheme files or a refusal with a reason on
// standard error. Whatever the command writes must load again.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "cli/cli.h"
#include "core/evaluator.h"
#include "fuzz_support.h"
#include "persistence/file_names.h"
#include "persistence/scheme_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulix;
  static EvalFunc eval;
  const auto jsonFile = fuzz::Scratch() / "scheme.json";
  const auto schemeFile = fuzz::Scratch() / "written.tbx";
  fuzz::WriteFile(jsonFile, std::string_view(reinterpret_cast<const char*>(data), size));
  std::istringstream in;
  std::ostringstream out, err;
  const int rc = cli::RunWrite({jsonFile.string(), schemeFile.string()}, cli::Streams{in, out, err});
  if (rc != 0) {
    fuzz::Require(!err.str().empty(), "a refused JSON file has a reason");
    return 0;
  }
  auto loaded = persistence::LoadScheme(*persistence::SharedPaths(schemeFile), persistence::LoadForm::Full, eval);
  if (!loaded) std::fprintf(stderr, "%s\n", loaded.reason.c_str());
  fuzz::Require(loaded.ok(), "a scheme that tabulix-cli write wrote loads");
  return 0;
}
