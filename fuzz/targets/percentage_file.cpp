// The percentage-file reader on arbitrary bytes: nine values or a refusal with a reason.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "persistence/scheme_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulix::persistence;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto sections = ParsePercentageFile(bytes);
  if (!sections) {
    tabulix::fuzz::Require(!sections.reason.empty(), "a refused percentage file has a reason");
    return 0;
  }
  for (double v : *sections) tabulix::fuzz::Require(std::isfinite(v), "section values are finite");
  return 0;
}
