// The scheme-file reader on arbitrary bytes: 219 values or a refusal with a reason.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "persistence/scheme_format.h"

// The parser must either give a reason for refusing the bytes or give values that are all finite.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulix::persistence;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto values = ParseSchemeFile(bytes);
  if (!values) {
    tabulix::fuzz::Require(!values.reason.empty(), "a refused scheme file has a reason");
    return 0;
  }
  // Only the input and answer boxes' values are checked; any other values the parser returns are
  // not examined here.
  for (const auto& box : values->inputs) tabulix::fuzz::Require(std::isfinite(box.value), "input values are finite");
  for (const auto& box : values->answers) tabulix::fuzz::Require(std::isfinite(box.value), "answer values are finite");
  return 0;
}
