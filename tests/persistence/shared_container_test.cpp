// The scheme to share in one file (.tbxz): its layout byte by byte, the round trip of the three
// files, and the refusal of every kind of bad container, each with its reason and nothing written.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/evaluator.h"
#include "persistence/scheme_format.h"
#include "persistence/scheme_io.h"
#include "persistence/shared_container.h"
#include "save_faults.h"
#include "test_support.h"

namespace tabulix::persistence {
namespace {

using namespace testing_support;

const std::string kMime(kSharedContainerMimeType);

// Zeros of any length, made as libzip reads them: an entry that inflates to hundreds of MB is
// built without holding them in memory.
struct Zeros {
  zip_uint64_t size = 0, at = 0;
};
zip_int64_t ReadZeros(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  auto* zeros = static_cast<Zeros*>(state);
  switch (command) {
    case ZIP_SOURCE_OPEN: zeros->at = 0; return 0;
    case ZIP_SOURCE_READ: {
      const zip_uint64_t n = std::min(length, zeros->size - zeros->at);
      std::memset(data, 0, n);
      zeros->at += n;
      return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_STAT: {
      auto* stat = static_cast<zip_stat_t*>(data);
      zip_stat_init(stat);
      stat->size = zeros->size;
      stat->valid |= ZIP_STAT_SIZE;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    case ZIP_SOURCE_ERROR: return 2 * sizeof(int);
    default: return 0;  // close, free
  }
}

// One entry of a zip the test builds: its name, its bytes (or that many zeros), how it is stored.
struct Item {
  std::string name;
  std::string bytes;
  zip_int32_t method = ZIP_CM_DEFLATE;
  zip_uint64_t zeros = 0;  // when set, the entry is this many zero bytes
};

// A zip of `items` in order, written by libzip as any zip tool would.
std::string Zip(const std::vector<Item>& items) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
  EXPECT_NE(archive, nullptr);
  zip_source_keep(out);
  std::vector<Zeros> zeros(items.size());
  for (size_t k = 0; k < items.size(); ++k) {
    const Item& item = items[k];
    zeros[k].size = item.zeros;
    zip_source_t* source = item.zeros ? zip_source_function(archive, ReadZeros, &zeros[k])
                                      : zip_source_buffer(archive, item.bytes.data(), item.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, item.name.c_str(), source, ZIP_FL_ENC_GUESS);
    EXPECT_GE(index, 0) << item.name;
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), item.method, 0);
  }
  EXPECT_EQ(zip_close(archive), 0);
  zip_stat_t stat;
  zip_source_stat(out, &stat);
  std::string bytes(stat.size, '\0');
  zip_source_open(out);
  zip_source_read(out, bytes.data(), bytes.size());
  zip_source_close(out);
  zip_source_free(out);
  zip_error_fini(&error);
  return bytes;
}

// Makes the local header and the central directory of entry `name` declare `size` bytes.
void DeclareSize(std::string& zip, const std::string& name, uint32_t size) {
  auto put = [&](size_t at) { std::memcpy(zip.data() + at, &size, 4); };
  for (size_t at = 0; at + 46 < zip.size(); ++at) {
    if (zip.compare(at, 4, "PK\x03\x04") == 0 && zip.compare(at + 30, name.size(), name) == 0) put(at + 22);
    if (zip.compare(at, 4, "PK\x01\x02") == 0 && zip.compare(at + 46, name.size(), name) == 0) put(at + 24);
  }
}

struct PlanFiles {
  std::string scheme, record, percentage;
};
PlanFiles EncodedPlan() {
  const Scheme plan = PlanScheme();
  return {*SchemeFileBytes(plan), *RecordFileBytes(plan), *PercentageFileBytes(plan)};
}

// The entries of a good container of Plan, to change one at a time.
std::vector<Item> PlanItems() {
  const PlanFiles files = EncodedPlan();
  return {{"mimetype", kMime, ZIP_CM_STORE},
          {"scheme.Tbx", files.scheme},
          {"scheme.tbx2", files.record},
          {"scheme.Tbx3", files.percentage}};
}

TEST(SharedContainer, HoldsTheThreeFilesAsASaveWritesThemAndLoadsTheSameScheme) {
  const Scheme plan = PlanScheme();
  const PlanFiles files = EncodedPlan();
  TempFolder dir;
  const fs::path file = dir / "Plan.tbxz";
  ASSERT_TRUE(WriteSharedContainer(plan, file));
  EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"Plan.tbxz"});  // no temporary file left
  const std::string bytes = ReadBytes(file);

  auto contents = UnpackSharedContainer(bytes, file);
  ASSERT_TRUE(contents) << contents.reason;
  EXPECT_EQ(contents->scheme, files.scheme);
  EXPECT_EQ(contents->record, files.record);
  EXPECT_EQ(contents->percentage, files.percentage);

  EvalFunc eval;
  auto fromContainer = LoadSharedContainer(file, eval);
  ASSERT_TRUE(fromContainer) << fromContainer.reason;
  auto fromFiles = LoadSchemeFrom(*SharedPaths(dir / "Plan.tbx"), {files.scheme, files.record, files.percentage},
                                  LoadForm::Full, eval);
  ASSERT_TRUE(fromFiles) << fromFiles.reason;
  EXPECT_TRUE(*fromContainer == *fromFiles);
  EXPECT_EQ(fromContainer->AnswerText(3), "*ERR-DIV");  // recalculated as a load does
  EXPECT_TRUE(fromContainer->Pie().shown);               // the percentage file was read
}

// The mimetype entry's text lies uncompressed at byte 38, where the desktop looks for it: a
// local header (30 bytes) with method 0 and no extra field, and the name "mimetype".
TEST(SharedContainer, StartsWithTheMimetypeStoredAtByte38) {
  const std::string bytes = *SharedContainerBytes(PlanScheme());
  ASSERT_GT(bytes.size(), kContainerMimeOffset + kMime.size());
  EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));
  EXPECT_EQ(bytes.substr(8, 2), std::string("\0\0", 2)) << "stored, not compressed";
  EXPECT_EQ(bytes.substr(26, 2), std::string("\x08\0", 2)) << "a name of 8 bytes";
  EXPECT_EQ(bytes.substr(28, 2), std::string("\0\0", 2)) << "no extra field";
  EXPECT_EQ(bytes.substr(30, 8), "mimetype");
  EXPECT_EQ(bytes.substr(kContainerMimeOffset, kMime.size()), kMime);

  // Then the three files in their order, and nothing else.
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  ASSERT_NE(archive, nullptr);
  std::vector<std::string> names;
  for (zip_int64_t k = 0; k < zip_get_num_entries(archive, 0); ++k) names.push_back(zip_get_name(archive, k, 0));
  zip_discard(archive);
  EXPECT_EQ(names, (std::vector<std::string>{"mimetype", "scheme.Tbx", "scheme.tbx2", "scheme.Tbx3"}));
}

TEST(SharedContainer, BadContainersAreRefusedWithTheirReasonAndNothingIsWritten) {
  const PlanFiles plan = EncodedPlan();
  const std::string good = Zip(PlanItems());
  auto without = [](const std::string& name) {
    std::vector<Item> items = PlanItems();
    std::erase_if(items, [&](const Item& i) { return i.name == name; });
    return items;
  };
  auto with = [](const std::string& name, Item changed) {
    std::vector<Item> items = PlanItems();
    for (Item& i : items) {
      if (i.name == name) i = std::move(changed);
    }
    return items;
  };
  // A stored scheme file with one byte changed after its CRC was taken.
  std::string crc = Zip(with("scheme.Tbx", {"scheme.Tbx", plan.scheme, ZIP_CM_STORE}));
  crc[crc.find(plan.scheme.substr(0, 20)) + 3] ^= 1;
  // Hundreds of MB of zeros, a few hundred KB deflated, declaring the size they have or a small one.
  std::string bomb = Zip(with("scheme.tbx2", {"scheme.tbx2", "", ZIP_CM_DEFLATE, 300u << 20}));
  EXPECT_LT(bomb.size(), 1u << 20);
  std::string lyingBomb = bomb;
  DeclareSize(lyingBomb, "scheme.tbx2", 41847);
  std::vector<Item> escaping = without("scheme.Tbx");
  escaping.push_back({"../escaped.Tbx", plan.scheme});
  escaping.push_back({"/tmp/tabulix-escaped.Tbx", plan.scheme});

  const struct {
    const char* what;
    std::string bytes;
    std::string reason;  // after "<file>: "
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "the file is damaged: it ends before the list of its entries"},
      {"not a zip", "5,1850,1900\r\n", "is not a Tabulix shared scheme"},
      {"empty", "", "is not a Tabulix shared scheme"},
      {"a plain zip without mimetype", Zip(without("mimetype")), "is not a Tabulix shared scheme"},
      {"another mimetype", Zip(with("mimetype", {"mimetype", "application/zip", ZIP_CM_STORE})),
       "is not a Tabulix shared scheme"},
      {"the mimetype with a line end", Zip(with("mimetype", {"mimetype", kMime + "\n", ZIP_CM_STORE})),
       "is not a Tabulix shared scheme"},
      {"a missing entry", Zip(without("scheme.tbx2")), "an entry is missing: scheme.tbx2"},
      {"a name in another letter case", Zip(with("scheme.Tbx3", {"SCHEME.TBX3", plan.percentage})),
       "an entry is missing: scheme.Tbx3"},
      {"a CRC mismatch", crc, "the file is damaged: CRC error"},
      {"hundreds of MB declared", bomb, "the entry scheme.tbx2 is too large (more than 1048576 bytes)"},
      {"hundreds of MB behind a small declared size", lyingBomb,
       "the entry scheme.tbx2 is too large (more than 1048576 bytes)"},
      {"one byte over the limit", Zip(with("scheme.Tbx", {"scheme.Tbx", "", ZIP_CM_DEFLATE, (1u << 20) + 1})),
       "the entry scheme.Tbx is too large (more than 1048576 bytes)"},
      {"too large together",
       Zip({{"mimetype", kMime, ZIP_CM_STORE},
            {"scheme.Tbx", "", ZIP_CM_DEFLATE, 900u << 10},
            {"scheme.tbx2", "", ZIP_CM_DEFLATE, 900u << 10},
            {"scheme.Tbx3", "", ZIP_CM_DEFLATE, 900u << 10}}),
       "the entries are too large together (more than 2097152 bytes)"},
      {"names leading out of the folder stand for no entry", Zip(escaping), "an entry is missing: scheme.Tbx"},
      {"a record file of the wrong length", Zip(with("scheme.tbx2", {"scheme.tbx2", plan.record.substr(1)})),
       "bad record length"},
  };
  EvalFunc eval;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    fs::create_directory(dir / "in");
    const fs::path file = dir / "in" / "s.tbxz";
    WriteBytes(file, c.bytes);
    auto loaded = LoadSharedContainer(file, eval);
    ASSERT_FALSE(loaded);
    const std::string name = c.reason == "bad record length" ? PathText(file / "scheme.tbx2") : PathText(file);
    EXPECT_TRUE(loaded.reason.starts_with(name + ": " + c.reason)) << loaded.reason;
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"in"});
    EXPECT_EQ(Entries(dir / "in"), std::set<std::string>{"s.tbxz"});
    EXPECT_EQ(ReadBytes(file), c.bytes);
  }
  EXPECT_FALSE(fs::exists("/tmp/tabulix-escaped.Tbx"));
}

// Entries of other names are never looked at: one leading out of the folder, or absolute, is
// ignored and the scheme loads.
TEST(SharedContainer, OtherEntriesAreIgnored) {
  std::vector<Item> items = PlanItems();
  items.push_back({"../scheme.Tbx", "not read"});
  items.push_back({"/scheme.tbx2", "not read"});
  items.push_back({"folder/", ""});
  TempFolder dir;
  EvalFunc eval;
  auto loaded = LoadSharedContainerFrom(Zip(items), dir / "s.tbxz", eval);
  ASSERT_TRUE(loaded) << loaded.reason;
  EXPECT_EQ(loaded->AnswerText(1), "12.5");
  EXPECT_TRUE(Entries(dir.path()).empty());
}

// Written as every save is: a disk that fails half-way leaves the previous file whole.
TEST(SharedContainer, AFailedWriteNamesTheFileAndLeavesTheOldOne) {
  TempFolder dir;
  const fs::path file = dir / "Plan.tbxz";
  WriteBytes(file, "old");
  FaultyFileSystem full({.at = 1, .partial = true});  // the write of the new content
  const Status written = WriteSharedContainer(PlanScheme(), file, full);
  ASSERT_FALSE(written);
  EXPECT_TRUE(written.reason.starts_with(PathText(file) + ": cannot write: ")) << written.reason;
  EXPECT_EQ(ReadBytes(file), "old");
  EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"Plan.tbxz"});
}

}  // namespace
}  // namespace tabulix::persistence
