// A scheme to share in one file (.tbxz) read from arbitrary bytes, as the program and
// tabulix-cli read one: the whole container checked and its three files loaded, or a refusal
// with a reason naming the file.
//
// Properties: a refusal names the file; the files of an accepted container keep within the
// limits; a scheme that loads is packed again, and that container unpacks to the bytes its
// scheme encodes to and loads.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "core/evaluator.h"
#include "fuzz_support.h"
#include "persistence/scheme_format.h"
#include "persistence/shared_container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulix;
  namespace ps = persistence;
  EvalFunc eval;  // afresh for every input, as the load target has it
  const std::filesystem::path file = "/fuzz/in.tbxz";
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const auto contents = ps::UnpackSharedContainer(bytes, file);
  if (contents) {
    size_t total = 0;
    for (const auto* entry : {&contents->scheme, &contents->record, &contents->percentage}) {
      fuzz::Require(entry->has_value() && (*entry)->size() <= ps::kContainerEntryLimit, "every file within its limit");
      total += (*entry)->size();
    }
    fuzz::Require(total <= ps::kContainerTotalLimit, "the files within their limit together");
  }
  auto loaded = ps::LoadSharedContainerFrom(bytes, file, eval);
  if (!loaded) {
    fuzz::Require(loaded.reason.starts_with("/fuzz/in.tbxz"), "a refused container is named in the reason");
    return 0;
  }
  fuzz::Require(contents.ok(), "a container that loads unpacks");

  auto packed = ps::SharedContainerBytes(*loaded);
  if (!packed) std::fprintf(stderr, "%s\n", packed.reason.c_str());
  fuzz::Require(packed.ok(), "a loaded scheme packs");
  const auto again = ps::UnpackSharedContainer(*packed, file);
  fuzz::Require(again.ok() && *again->scheme == *ps::SchemeFileBytes(*loaded) &&
                    *again->record == *ps::RecordFileBytes(*loaded) &&
                    *again->percentage == *ps::PercentageFileBytes(*loaded),
                "a packed scheme unpacks to the files it encodes to");
  fuzz::Require(ps::LoadSharedContainerFrom(*packed, file, eval).ok(), "a packed scheme loads");
  return 0;
}
