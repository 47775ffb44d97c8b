// The whole load from a set of three files carved out of one input, and the write-back of
// every scheme that loads.
//
// Input: byte 0 flags (1 sample form, 2 record file as patches, 4 no percentage file, 8 no
// record file), bytes 1-2 the scheme file's length, byte 3 the percentage file's length, then
// the scheme file, the percentage file and the record part. The record part is the record file
// itself, or (flag 2) patches laid over the record file of a small scheme: each patch is a
// two-byte offset, a length byte and that many bytes.
//
// Properties: a refusal has a reason; a scheme that loads can be written back, the written
// files load again, and writing that scheme gives the same bytes (one load and write-back is
// enough to reach the files' fixed point), but for the answer values that recalculation
// derives.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/evaluator.h"
#include "core/scheme.h"
#include "fuzz_support.h"
#include "persistence/file_names.h"
#include "persistence/scheme_format.h"
#include "persistence/scheme_io.h"

namespace {

using namespace tabulix;
using namespace tabulix::persistence;

// A small scheme whose record file the patches start from.
const std::string& BaseRecords() {
  static const std::string bytes = [] {
    Scheme s;
    s.EditLabel(1, [](LabelBox& l) {
      l.text = "Width";
      l.inUse = true;
      l.graphical = true;
      l.back = tabulix::colours::kGraphicalLabel;
    });
    s.EditLabel(2, [](LabelBox& l) {
      l.text = "Total\nsum";
      l.inUse = true;
      l.left = 3250;
      l.top = 3200;
    });
    s.SetFormula(1, "(I1 * I2)");
    s.SetFormula(2, "SQ(A1) + ASIN(I3)");
    s.EditHeading([](HeadingBox& h) { h.shown = true; h.text = "Plan"; });
    s.EditGroup(2, [](GroupBox& g) { g = GroupBox{1700, 1300, 3000, 1000, true}; });
    s.EditPie([](PlacedPie& p) {
      p.shown = true;
      p.legendNames[0] = "Rent";
      p.legendValues[0] = "25";
    });
    return *RecordFileBytes(s);
  }();
  return bytes;
}

struct Encoded {
  std::string scheme, percentage, record;
};

// Two scheme files the same item by item, but for the values of answers that recalculation
// derives: those with a formula (3 characters or more) in either scheme. A formula that refers
// to its own answer changes it on every load; and a save can shorten a formula to no formula
// (stray CRs before a line break are saved as the one line break), so that the first load
// derives the answer and the second reads it as saved.
bool SameButDerivedAnswers(std::string_view a, std::string_view b, const Scheme& sa, const Scheme& sb) {
  std::array<bool, Scheme::kAnswers> derived{};
  for (int k = 1; k <= Scheme::kAnswers; ++k) derived[static_cast<size_t>(k - 1)] = sa.Formula(k).size() > 2 || sb.Formula(k).size() > 2;
  size_t atA = 0, atB = 0;
  for (size_t item = 0;; ++item) {
    const size_t endA = std::min(a.find(',', atA), a.size());
    const size_t endB = std::min(b.find(',', atB), b.size());
    const bool answerValue = item >= 180 && item < 216 && (item - 180) % 3 == 0;
    if (!(answerValue && derived[(item - 180) / 3]) && a.substr(atA, endA - atA) != b.substr(atB, endB - atB)) return false;
    if (endA == a.size() || endB == b.size()) return endA == a.size() && endB == b.size();
    atA = endA + 1;
    atB = endB + 1;
  }
}

Encoded Encode(const Scheme& s) {
  auto scheme = SchemeFileBytes(s);
  auto percentage = PercentageFileBytes(s);
  auto record = RecordFileBytes(s);
  for (const std::string* reason : {&scheme.reason, &percentage.reason, &record.reason}) {
    if (!reason->empty()) std::fprintf(stderr, "%s\n", reason->c_str());
  }
  fuzz::Require(scheme.ok() && percentage.ok() && record.ok(), "a loaded scheme can be written back");
  return {std::move(*scheme), std::move(*percentage), std::move(*record)};
}

// Every input starts afresh: a fresh evaluator (a load recalculates in a workspace of its own,
// gone when the load ends). So an input gives the same run whatever ran before it (a finding
// replays alone), and an input leaves no memory behind: memory kept from one input to the next
// makes libFuzzer run the input a second time to look for a leak.
struct Fresh {
  EvalFunc eval;
};

}  // namespace

// Every input frees all it allocates before the next, at most about 280 KB (measured over the
// corpus; bounded by the input's length): a quarantine of 2 MB keeps every block an input frees
// poisoned until the input ends, and a few inputs longer. A larger one only cycles the record
// files of 42 KB through memory that has left the caches (or was given back to the system):
// 16 MB cost a fifth of the time, the default 256 MB more. Reports show the innermost 10 frames
// of where a block was allocated and freed (the default 30 reach far into libFuzzer, and every
// allocation pays for recording them).
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=2:malloc_context_size=10"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fresh fresh;
  EvalFunc& eval = fresh.eval;
  fuzz::Cursor in(data, size);
  const uint8_t flags = in.Byte();
  const size_t schemeLength = in.Word();
  const size_t percentageLength = in.Byte();
  const std::string_view schemeBytes = in.Take(schemeLength);
  const std::string_view percentageBytes = in.Take(percentageLength);
  std::string recordBytes;
  if (flags & 2) {
    recordBytes = BaseRecords();
    while (!in.Empty()) {
      const size_t at = in.Word() % kRecordFileSize;
      const std::string_view patch = in.Take(in.Byte());
      std::memcpy(recordBytes.data() + at, patch.data(), std::min(patch.size(), kRecordFileSize - at));
    }
  } else {
    recordBytes = std::string(in.Rest());
  }

  // The files live in memory: the load reads them through the same checks as from disk
  // (tests/persistence/load_test.cpp holds the two ways to the same results).
  static const SchemePaths paths = *SharedPaths("/fuzz/load.tbx");
  SchemeContents contents;
  contents.scheme = std::string(schemeBytes);
  if (!(flags & 4)) contents.percentage = std::string(percentageBytes);
  if (!(flags & 8)) contents.record = std::move(recordBytes);

  const LoadForm form = (flags & 1) ? LoadForm::Sample : LoadForm::Full;
  auto loaded = LoadSchemeFrom(paths, std::move(contents), form, eval);
  if (!loaded) {
    fuzz::Require(!loaded.reason.empty(), "a refused load has a reason");
    return 0;
  }
  fuzz::Require(loaded->nextInput <= Scheme::kInputs + 1 && loaded->nextAnswer <= Scheme::kAnswers + 1 &&
                    loaded->nextLabel <= Scheme::kLabels + 1 && loaded->nextGroupBox <= Scheme::kGroupBoxes + 1,
                "the counters stay within the pools");

  // Write back, load again, write again: the same bytes.
  const Encoded first = Encode(*loaded);
  auto reloaded = LoadSchemeFrom(paths, SchemeContents{first.scheme, first.record, first.percentage}, LoadForm::Full, eval);
  fuzz::Require(reloaded.ok(), "a written-back scheme loads");
  const Encoded second = Encode(*reloaded);
  fuzz::Require(second.record == first.record && second.percentage == first.percentage &&
                    SameButDerivedAnswers(first.scheme, second.scheme, *loaded, *reloaded),
                "a written-back scheme writes back to the same bytes");
  return 0;
}
