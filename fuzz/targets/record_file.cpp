// The record-file reader on arbitrary bytes. The first byte chooses how the rest becomes a
// record file: as it is (short files, odd lengths), or laid over a record file of 87 blank
// records at an offset given by the next two bytes, so that small inputs reach every record.
// Every field of the records concerned is then read as text, number and flag.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "persistence/scheme_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulix::persistence;
  tabulix::fuzz::Cursor in(data, size);
  const uint8_t mode = in.Byte();
  std::string bytes;
  size_t patchAt = 0, patchLength = 0;
  if ((mode & 1) == 0) {
    bytes = std::string(in.Rest());
  } else {
    const size_t at = in.Word() % kRecordFileSize;
    bytes.assign(kRecordFileSize, (mode & 2) ? '\0' : ' ');
    const std::string_view patch = in.Rest();
    patchAt = at;
    patchLength = patch.size();
    bytes.replace(at, std::min(patch.size(), kRecordFileSize - at), patch.substr(0, kRecordFileSize - at));
    if (mode & 4) bytes += patch;  // longer than 87 records
  }
  auto records = RecordFile::Parse(std::move(bytes));
  if (!records) {
    tabulix::fuzz::Require(!records.reason.empty(), "a refused record file has a reason");
    return 0;
  }
  tabulix::fuzz::Require(records->Count() >= kRecordCount, "a parsed record file holds 87 records");
  // Every record of a file given as it is; the records under the patch otherwise.
  int first = 1, last = records->Count();
  if (mode & 1) {
    first = static_cast<int>(patchAt / kRecordLength) + 1;
    last = std::min(last, static_cast<int>((patchAt + patchLength) / kRecordLength) + 1);
  }
  for (int r = first; r <= last; ++r) {
    for (int f = 0; f <= static_cast<int>(RecordField::Align); ++f) {
      const auto field = static_cast<RecordField>(f);
      (void)records->Text(r, field);
      (void)records->Flag(r, field);
      const auto number = records->Number(r, field);
      if (!number) tabulix::fuzz::Require(!number.reason.empty(), "a field that is not a number has a reason");
    }
  }
  return 0;
}
