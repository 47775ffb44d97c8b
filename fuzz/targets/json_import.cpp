// A scheme read from an arbitrary JSON text, as tabulix-cli write reads it (the JSON format of
// the format registry): a scheme or a refusal with a reason. A scheme the scheme files can keep
// is written in the shared layout, and what is written must load again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "core/evaluator.h"
#include "fuzz_support.h"
#include "persistence/file_names.h"
#include "persistence/format_registry.h"
#include "persistence/scheme_format.h"
#include "persistence/scheme_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulix;
  namespace ps = persistence;
  static EvalFunc eval;
  const auto jsonFile = fuzz::Scratch() / "scheme.json";
  const auto schemeFile = fuzz::Scratch() / "written.tbx";
  fuzz::WriteFile(jsonFile, std::string_view(reinterpret_cast<const char*>(data), size));
  const auto read = ps::FindFormat(ps::kJsonFormat)->Read(jsonFile, eval);
  if (!read) {
    fuzz::Require(!read.reason.empty(), "a refused JSON file has a reason");
    return 0;
  }
  if (const ps::Status fits = ps::CheckEncodable(*read); !fits) {
    fuzz::Require(!fits.reason.empty(), "a scheme the files cannot keep has a reason");
    return 0;
  }
  const ps::Status written = ps::FindFormat(ps::kSharedFormat)->Write(*read, schemeFile);
  if (!written) std::fprintf(stderr, "%s\n", written.reason.c_str());
  fuzz::Require(written.ok(), "a scheme the files can keep is written");
  auto loaded = ps::LoadScheme(*ps::SharedPaths(schemeFile), ps::LoadForm::Full, eval);
  if (!loaded) std::fprintf(stderr, "%s\n", loaded.reason.c_str());
  fuzz::Require(loaded.ok(), "a written scheme loads");
  return 0;
}
