// A corruption sweep over a small saved scheme's three files: every truncation length and
// every single-bit flip of each file is either refused with a reason naming the file, or loads
// as a valid scheme - one that can be written back, whose written-back files load again and
// write back to the very same bytes (but for the answers that recalculation derives: a formula
// that refers to its own answer changes it on every load). Run under the sanitizers too (scripts/test), where
// nothing may crash or read out of bounds.
//
// The record file holds 41,847 bytes, most of them the zero bytes of fields a record does not
// use and the blanks that pad the fields it does. Every truncation is tried (by the record
// reader, and by the whole load around every record boundary); bit flips are tried one at a time in every byte that carries content and at the edges of the padding, and
// in all other padding and unused bytes at once (PlanRecordFlips). That keeps the sweep to a
// few seconds under the sanitizers.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <unordered_set>

#include "core/evaluator.h"
#include "persistence/file_names.h"
#include "persistence/scheme_format.h"
#include "persistence/scheme_io.h"
#include "test_support.h"

namespace tabulix::persistence {
namespace {

using namespace testing_support;

struct Encoded {
  std::string scheme, percentage, record;
  bool operator==(const Encoded&) const = default;
  size_t Hash() const {
    const std::hash<std::string> h;
    return h(scheme) ^ (h(percentage) * 31) ^ (h(record) * 131);
  }
};

std::optional<Encoded> Encode(const Scheme& s) {
  auto scheme = SchemeFileBytes(s);
  auto percentage = PercentageFileBytes(s);
  auto record = RecordFileBytes(s);
  if (!scheme || !percentage || !record) return std::nullopt;
  return Encoded{*scheme, *percentage, *record};
}

// The scheme file's line with the values of the answers that recalculation derives (those
// with a formula) blanked: a formula that refers to its own answer, directly or through
// others, gives a new value on every recalculation, and so on every load.
Encoded WithoutRecalculatedAnswers(Encoded e, const Scheme& s) {
  std::vector<std::string> items(1);
  for (const char c : e.scheme) {
    if (c == ',') items.emplace_back();
    else items.back().push_back(c);
  }
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    const size_t item = static_cast<size_t>(180 + 3 * (n - 1));
    if (s.Formula(n).size() > 2 && item < items.size()) items[item] = "*";
  }
  e.scheme.clear();
  for (const auto& item : items) e.scheme += item + ",";
  return e;
}

void WriteFiles(const SchemePaths& paths, const Encoded& e) {
  WriteBytes(paths.scheme, e.scheme);
  WriteBytes(paths.percentage, e.percentage);
  WriteBytes(paths.record, e.record);
}

// The Plan scheme with inputs 1..59 in use, so that a load recalculates once (for input 60)
// rather than once for every empty input; saved, loaded and saved again, so that its files are
// what the program writes for a loaded scheme.
Encoded SweepFiles() {
  Scheme s = PlanScheme();
  for (int n = 4; n < Scheme::kInputs; ++n) s.SetInputText(n, "1");
  TempFolder dir;
  const SchemePaths paths = *SharedPaths(dir / "sweep.tbx");
  WriteFiles(paths, *Encode(s));
  EvalFunc eval;
  auto loaded = LoadScheme(paths, LoadForm::Full, eval);
  EXPECT_TRUE(loaded) << loaded.reason;
  return *Encode(*loaded);
}

// The sweep's folder, where files change tens of thousands of times: in memory when the
// system has a memory file system for it, else the test's temporary folder.
class SweepFolder {
 public:
  SweepFolder() {
    std::error_code ec;
    const bool memory = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0;
    std::string pattern = ((memory ? fs::path("/dev/shm") : fs::path(::testing::TempDir())) / "tabulix-sweep-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~SweepFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

// Loads the files at `paths` after each change of one file's bytes and checks the outcome.
class Sweep {
 public:
  explicit Sweep(const Encoded& files) : pristine_(files) {
    paths_ = *SharedPaths(dir_ / "sweep.tbx");
    again_ = *SharedPaths(dir_ / "again.tbx");
    WriteFiles(paths_, pristine_);
  }

  const SchemePaths& paths() const { return paths_; }
  int refused = 0, loaded = 0, problems = 0;

  // Loads the files as they are on disk now; `what` names the change for messages.
  void Check(const std::function<std::string()>& what, std::optional<Encoded>* result = nullptr) {
    auto r = LoadScheme(paths_, LoadForm::Full, eval_);
    if (!r) {
      ++refused;
      if (r.reason.find(dir_.path().string()) == std::string::npos) Problem(what(), "refused without naming the file: " + r.reason);
      return;
    }
    ++loaded;
    const auto written = Encode(*r);
    if (!written) return Problem(what(), "loads, but cannot be written back");
    if (result) *result = written;
    if (!proven_.insert(written->Hash()).second) return;
    WriteFiles(again_, *written);
    auto reloaded = LoadScheme(again_, LoadForm::Full, eval_);
    if (!reloaded) return Problem(what(), "written back, does not load: " + reloaded.reason);
    const auto again = Encode(*reloaded);
    if (!again || WithoutRecalculatedAnswers(*again, *reloaded) != WithoutRecalculatedAnswers(*written, *r)) {
      Problem(what(), "written back and loaded, writes different bytes");
    }
  }

 private:
  void Problem(const std::string& what, const std::string& message) {
    if (++problems <= 10) ADD_FAILURE() << what << ": " << message;
  }

  SweepFolder dir_;
  Encoded pristine_;
  SchemePaths paths_, again_;
  EvalFunc eval_;
  std::unordered_set<size_t> proven_;
};

// A file opened for changing bytes in place; put back whole when done.
class InPlace {
 public:
  InPlace(const fs::path& path, std::string bytes) : path_(path), bytes_(std::move(bytes)) {
    fd_ = ::open(path.c_str(), O_RDWR);
  }
  ~InPlace() {
    Put(0, bytes_);
    (void)::ftruncate(fd_, static_cast<off_t>(bytes_.size()));
    ::close(fd_);
  }
  void Put(size_t at, std::string_view part) { (void)::pwrite(fd_, part.data(), part.size(), static_cast<off_t>(at)); }
  void Truncate(size_t length) { (void)::ftruncate(fd_, static_cast<off_t>(length)); }
  const std::string& bytes() const { return bytes_; }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
  std::string bytes_;
  int fd_ = -1;
};

// Every length from 0 to one short of the whole file, growing it a byte at a time.
void EveryTruncation(Sweep& sweep, InPlace& file) {
  file.Truncate(0);
  for (size_t length = 0; length < file.bytes().size(); ++length) {
    if (length > 0) file.Put(length - 1, std::string_view(file.bytes()).substr(length - 1, 1));
    sweep.Check([&] { return file.path().filename().string() + " cut to " + std::to_string(length) + " bytes"; });
  }
  file.Put(file.bytes().size() - 1, std::string_view(file.bytes()).substr(file.bytes().size() - 1));
}

// Every bit of every byte at the positions `at` gives, one flip per load.
void EveryBitFlip(Sweep& sweep, InPlace& file, const std::vector<size_t>& positions) {
  for (const size_t at : positions) {
    const char original = file.bytes()[at];
    for (int bit = 0; bit < 8; ++bit) {
      const char flipped = static_cast<char>(original ^ (1 << bit));
      file.Put(at, std::string_view(&flipped, 1));
      sweep.Check([&] { return file.path().filename().string() + " byte " + std::to_string(at) + " bit " + std::to_string(bit); });
    }
    file.Put(at, std::string_view(&original, 1));
  }
}

std::vector<size_t> AllPositions(size_t size) {
  std::vector<size_t> all(size);
  for (size_t i = 0; i < size; ++i) all[i] = i;
  return all;
}

// The fields of the record file that a loader reads.
std::vector<std::pair<int, RecordField>> FieldsReadByLoader() {
  using F = RecordField;
  std::vector<std::pair<int, F>> fields;
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    for (F f : {F::Text, F::Left, F::Top, F::Width, F::Visible, F::Height, F::Border, F::Bold, F::BackColor, F::Align}) {
      fields.emplace_back(n, f);
    }
  }
  fields.emplace_back(kHeadingRecord, F::Heading);
  fields.emplace_back(kGraphRecord, F::GraphShown);
  for (int k = 1; k <= Scheme::kAnswers; ++k) fields.emplace_back(FormulaRecord(k), F::Formula);
  for (int k = 1; k <= Scheme::kPieSections; ++k) {
    fields.emplace_back(LegendNameRecord(k), F::GraphText);
    fields.emplace_back(LegendValueRecord(k), F::GraphText);
  }
  for (int g = 1; g <= Scheme::kGroupBoxes; ++g) {
    const int first = GroupFirstRecord(g);
    fields.insert(fields.end(), {{first, F::Text}, {first + 1, F::Left}, {first + 2, F::Top}, {first + 3, F::Width},
                                 {first + 4, F::Visible}});
  }
  return fields;
}

size_t FieldStart(int record, RecordField field) {
  return static_cast<size_t>(record - 1) * kRecordLength + LayoutOf(field).offset;
}

// Which bytes of the record file the sweep flips one bit at a time, and which it flips all
// at once. Fields are read with the blanks (or zero bytes) that pad them on the right taken
// off, so within the padding a flipped byte acts the same wherever it is, but for how many
// blanks come before it: of each field the sweep flips every byte of its content, the first
// padding byte and the last byte one by one, and all other padding bytes together. Bytes of
// fields no loader reads are zero and are flipped together too.
struct RecordPlan {
  std::vector<size_t> single;
  std::vector<bool> padding, unused;
};

RecordPlan PlanRecordFlips(const std::string& bytes) {
  RecordPlan plan{{}, std::vector<bool>(bytes.size(), false), std::vector<bool>(bytes.size(), true)};
  for (const auto& [record, field] : FieldsReadByLoader()) {
    const size_t start = FieldStart(record, field), width = LayoutOf(field).width;
    size_t content = width;
    while (content > 0 && (bytes[start + content - 1] == ' ' || bytes[start + content - 1] == '\0')) --content;
    for (size_t i = 0; i < width; ++i) {
      plan.unused[start + i] = false;
      if (i <= content || i == width - 1) plan.single.push_back(start + i);
      else plan.padding[start + i] = true;
    }
  }
  return plan;
}

class CorruptionSweep : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { files_ = new Encoded(SweepFiles()); }
  static void TearDownTestSuite() { delete files_; }
  static Encoded* files_;
};
Encoded* CorruptionSweep::files_ = nullptr;

TEST_F(CorruptionSweep, TheSavedFilesLoadAndWriteBackToTheSameBytes) {
  Sweep sweep(*files_);
  std::optional<Encoded> written;
  sweep.Check([] { return std::string("the files as saved"); }, &written);
  ASSERT_EQ(sweep.loaded, 1);
  EXPECT_TRUE(written == *files_);
}

TEST_F(CorruptionSweep, SchemeFileAndPercentageFile) {
  Sweep sweep(*files_);
  for (const auto& [path, bytes] : {std::pair{sweep.paths().scheme, files_->scheme}, std::pair{sweep.paths().percentage, files_->percentage}}) {
    InPlace file(path, bytes);
    EveryTruncation(sweep, file);
    EveryBitFlip(sweep, file, AllPositions(bytes.size()));
  }
  EXPECT_EQ(sweep.problems, 0);
  EXPECT_GT(sweep.refused, 0);
  EXPECT_GT(sweep.loaded, 0);
  std::cout << "[  sweep ] scheme and percentage file: " << sweep.loaded << " loaded, " << sweep.refused << " refused\n";
}

TEST_F(CorruptionSweep, RecordFileTruncations) {
  // A loader reads the whole record file and hands it to the record reader, which refuses a
  // file of fewer than 87 records before any field is read. Every length goes through the
  // reader; the whole load runs for every length within the first and the last record and
  // next to every record boundary.
  const std::string& bytes = files_->record;
  int reasons = 0;
  for (size_t length = 0; length < bytes.size(); ++length) {
    auto r = RecordFile::Parse(bytes.substr(0, length));
    EXPECT_FALSE(r.ok()) << length;
    reasons += !r.reason.empty();
  }
  EXPECT_EQ(reasons, static_cast<int>(kRecordFileSize));

  Sweep sweep(*files_);
  InPlace file(sweep.paths().record, bytes);
  std::set<size_t> lengths;
  for (size_t at = 0; at < kRecordLength; ++at) {
    lengths.insert(at);
    lengths.insert(bytes.size() - 1 - at);
  }
  for (size_t k = 1; k < static_cast<size_t>(kRecordCount); ++k) lengths.insert({k * kRecordLength - 1, k * kRecordLength, k * kRecordLength + 1});
  file.Truncate(0);
  size_t current = 0;
  for (const size_t length : lengths) {
    file.Put(current, std::string_view(bytes).substr(current, length - current));
    current = length;
    sweep.Check([&] { return "record file cut to " + std::to_string(length) + " bytes"; });
  }
  EXPECT_EQ(sweep.problems, 0);
  EXPECT_EQ(sweep.refused, static_cast<int>(lengths.size()));
}

TEST_F(CorruptionSweep, RecordFileBitFlips) {
  Sweep sweep(*files_);
  InPlace file(sweep.paths().record, files_->record);
  const RecordPlan plan = PlanRecordFlips(files_->record);
  EveryBitFlip(sweep, file, plan.single);
  const int single = sweep.loaded + sweep.refused;

  // Each bit of all the other padding bytes at once, and of all unused bytes at once: the
  // unused ones must leave the loaded scheme exactly as it was.
  std::optional<Encoded> pristine, now;
  sweep.Check([] { return std::string("record file as saved"); }, &pristine);
  ASSERT_TRUE(pristine);
  for (const auto* which : {&plan.padding, &plan.unused}) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = files_->record;
      for (size_t i = 0; i < flipped.size(); ++i) {
        if ((*which)[i]) flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
      }
      file.Put(0, flipped);
      now.reset();
      const std::string what = std::string(which == &plan.padding ? "padding" : "unused") + " bytes, bit " + std::to_string(bit);
      sweep.Check([&] { return "record file, " + what; }, &now);
      if (which == &plan.unused) {
        EXPECT_TRUE(now == pristine) << what;
      }
    }
  }
  EXPECT_EQ(sweep.problems, 0);
  std::cout << "[  sweep ] record file: " << plan.single.size() << " bytes flipped bit by bit (" << single
            << " loads), the other padding and unused bytes together (16 loads); " << sweep.loaded << " loaded, "
            << sweep.refused << " refused\n";
}

}  // namespace
}  // namespace tabulix::persistence
