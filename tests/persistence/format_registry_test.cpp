// The format registry: every format it lists, what each writes (the bytes of the code it hands
// on to), reading back what it wrote, the finders, and the file dialogs' filters.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/evaluator.h"
#include "core/ui_text.h"
#include "persistence/export_formats.h"
#include "persistence/format_registry.h"
#include "persistence/scheme_io.h"
#include "persistence/shared_container.h"
#include "test_support.h"

namespace tabulix::persistence {
namespace {

using namespace testing_support;

// Turns a null lookup result into "none", so the tables below can list a missing format as a plain
// string beside the ids of found ones.
std::string IdOf(const FileFormat* format) { return format ? std::string(format->Id()) : "none"; }

// Formats() is checked in order against the table, so moving or adding a format fails here. The
// read, write and text columns must match CanRead, CanWrite, Can(use) and whether a TextWriter
// exists; in this table only json and csv have a text writer.
TEST(FormatRegistry, ListsEachFormatWithItsNameFilterAndUses) {
  const struct {
    const char* id;
    const char* filter;
    bool read, write, text;
  } expected[] = {
      {"shared", "Tabulix scheme (*.tbx)", true, true, false},
      {"data-folder", "Tabulix scheme in a data folder (*.Tbx)", true, true, false},
      {"tbxz", "Tabulix scheme to share (*.tbxz)", true, true, false},
      {"json", "Tabulix scheme as JSON (*.json)", true, true, true},
      {"csv", "CSV table (*.csv)", false, true, true},
  };
  // Asserted rather than expected, so the loop never indexes expected past its end when the counts
  // differ.
  ASSERT_EQ(Formats().size(), std::size(expected));
  for (size_t i = 0; i < Formats().size(); ++i) {
    const FileFormat* f = Formats()[i];
    const auto& e = expected[i];
    SCOPED_TRACE(e.id);
    EXPECT_EQ(f->Id(), e.id);
    EXPECT_EQ(f->Filter(), e.filter);
    // The filter is always the translated name plus the extension pattern: for example the name
    // "CSV table" with extension "csv" gives "CSV table (*.csv)".
    EXPECT_EQ(f->Filter(), Tr(f->Name()) + " (*." + std::string(f->Extension()) + ")");
    EXPECT_STREQ(f->Name().context, "Files");
    EXPECT_EQ(f->CanRead(), e.read);
    EXPECT_EQ(f->CanWrite(), e.write);
    EXPECT_EQ(f->Can(FormatUse::Read), e.read);
    EXPECT_EQ(f->Can(FormatUse::Write), e.write);
    EXPECT_EQ(f->TextWriter() != nullptr, e.text);
    // Looking a format up by its own id must give back the very object the list holds, not merely
    // an equal one.
    EXPECT_EQ(FindFormat(e.id), f);
  }
  // "tbx" is an extension and not an id, so the id lookup finds nothing; the empty id finds
  // nothing either.
  EXPECT_EQ(FindFormat("tbx"), nullptr);
  EXPECT_EQ(FindFormat(""), nullptr);
}

// Each format writes, for the golden Plan, exactly what the code it hands on to writes, and
// nothing else.
TEST(FormatRegistry, WritesTheBytesOfTheCodeItHandsOnTo) {
  const Scheme plan = PlanScheme();
  const std::string scheme = ReadBytes(kPlanFixture / "Plan.Tbx");
  const std::string record = ReadBytes(kPlanFixture / "Plan.Tbx2");
  const std::string percentage = ReadBytes(kPlanFixture / "Plan.Tbx3");
  const struct {
    std::string_view id;
    const char* file;
    std::vector<std::pair<const char*, std::string>> written;  // every file afterwards
  } cases[] = {
      {kSharedFormat, "p.tbx", {{"p.tbx", scheme}, {"p.tbx2", record}, {"p.tbx3", percentage}}},
      {kDataFolderFormat, "Plan.Tbx",
       {{"Plan.Tbx", scheme}, {"resource/Plan.tbx2", record}, {"resource/Plan.Tbx3", percentage}}},
      // A container is compared by the files it holds (its entries carry the time of writing).
      {kSharedContainerFormat, "p.tbxz", {{"p.tbxz", scheme + record + percentage}}},
      {kJsonFormat, "p.json", {{"p.json", JsonWriter().Write(plan)}}},
      {kCsvFormat, "p.csv", {{"p.csv", CsvWriter().Write(plan)}}},
  };
  // Gives the bytes a file holds. For a .tbxz container it unpacks the entries and joins scheme,
  // record and percentage in the order the cases use. If unpacking fails it returns the reason, so
  // the failed comparison prints why.
  auto held = [](const fs::path& file) {
    std::string bytes = ReadBytes(file);
    if (!file.string().ends_with(".tbxz")) return bytes;
    auto files = UnpackSharedContainer(bytes, file);
    return files ? *files->scheme + *files->record + *files->percentage : files.reason;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Each case gets a fresh folder with a resource subfolder, because the data-folder layout
    // writes its companion files there.
    TempFolder dir;
    fs::create_directory(dir / "resource");
    ASSERT_TRUE(FindFormat(c.id)->Write(plan, dir / c.file));
    // "resource" is listed in advance since it was created above. Names under resource/ are not
    // top-level entries. The final comparison then fails on any extra file a format writes at the
    // top.
    std::set<std::string> names = {"resource"};
    for (const auto& [name, bytes] : c.written) {
      EXPECT_EQ(held(dir / name), bytes) << name;
      if (!std::string_view(name).starts_with("resource/")) names.insert(name);
    }
    EXPECT_EQ(Entries(dir.path()), names);
  }
}

// Only formats that both read and write take part, so csv is skipped here.
TEST(FormatRegistry, ReadsBackWhatItWrites) {
  EvalFunc eval;
  for (const FileFormat* format : Formats()) {
    if (!format->CanRead() || !format->CanWrite()) continue;
    SCOPED_TRACE(format->Id());
    TempFolder dir;
    fs::create_directory(dir / "resource");
    // The file is named Plan plus the format's extension, so the data-folder layout names its
    // companions after the Plan stem.
    const fs::path file = dir / ("Plan." + std::string(format->Extension()));
    ASSERT_TRUE(format->Write(PlanScheme(), file));
    auto first = format->Read(file, eval);
    ASSERT_TRUE(first) << first.reason;
    // The scheme files keep what the window shows of a scheme; a loaded scheme is written and
    // read again unchanged.
    ASSERT_TRUE(format->Write(*first, file));
    auto second = format->Read(file, eval);
    ASSERT_TRUE(second) << second.reason;
    EXPECT_TRUE(*second == *first);
    // The JSON text of both loads is compared as well, which names the differing field when
    // equality fails.
    EXPECT_EQ(JsonWriter().Write(*first), JsonWriter().Write(*second));
  }
  // The layouts load as the start page does: the golden Plan's answers are recalculated.
  auto shared = FindFormat(kSharedFormat)->Read(kPlanFixture / "Plan.Tbx", eval);
  ASSERT_TRUE(shared) << shared.reason;
  EXPECT_EQ(shared->InputText(1), " 5");
  EXPECT_EQ(shared->AnswerText(3), "*ERR-DIV");
  EXPECT_TRUE(shared->Pie().shown);
}

TEST(FormatRegistry, TheLayoutsFindTheirCompanionsAndASampleLoadsWithoutPercentages) {
  EvalFunc eval;
  TempFolder dir;
  // The data folder's companions lie under resource/ in other letter cases than the scheme file.
  // The sample s.tbx has only its record file beside it and no percentage file.
  fs::create_directories(dir / "Tabulix/resource");
  const fs::path data = dir / "Tabulix";
  fs::copy_file(kPlanFixture / "Plan.Tbx", data / "Plan.Tbx");
  fs::copy_file(kPlanFixture / "Plan.Tbx2", data / "resource/plan.tbx2");  // any letter case
  fs::copy_file(kPlanFixture / "Plan.Tbx3", data / "resource/PLAN.TBX3");
  fs::copy_file(kPlanFixture / "Plan.Tbx", dir / "s.tbx");
  fs::copy_file(kPlanFixture / "Plan.Tbx2", dir / "s.tbx2");

  // The data-folder layout is chosen when the companions are found under resource/. Otherwise the
  // result is shared, even for a file that does not exist.
  EXPECT_EQ(SchemeLayoutOf(data / "Plan.Tbx").Id(), kDataFolderFormat);
  EXPECT_EQ(SchemeLayoutOf(dir / "s.tbx").Id(), kSharedFormat);
  EXPECT_EQ(SchemeLayoutOf(dir / "none.tbx").Id(), kSharedFormat);
  // A container by its extension in any letter case; every other file by its layout.
  EXPECT_EQ(SchemeFormatOf(dir / "s.TBXZ").Id(), kSharedContainerFormat);
  EXPECT_EQ(SchemeFormatOf(data / "Plan.Tbx").Id(), kDataFolderFormat);
  EXPECT_EQ(SchemeFormatOf(dir / "s.tbx").Id(), kSharedFormat);

  auto inData = FindFormat(kDataFolderFormat)->Read(data / "Plan.Tbx", eval);
  ASSERT_TRUE(inData) << inData.reason;
  EXPECT_TRUE(inData->Pie().shown);  // the percentage file was read: the full form
  auto sample = FindFormat(kSharedFormat)->Read(dir / "s.tbx", eval);
  ASSERT_TRUE(sample) << sample.reason;
  EXPECT_FALSE(sample->Pie().shown);  // the samples' form: no pie, grouping boxes or legend
  EXPECT_FALSE(sample->Group(2).shown);
  EXPECT_EQ(sample->AnswerText(1), "12.5");

  // The shared layout beside the data folder's file does not find the companions in resource/.
  auto beside = FindFormat(kSharedFormat)->Read(data / "Plan.Tbx", eval);
  EXPECT_FALSE(beside);
  EXPECT_NE(beside.reason.find((data / "Plan.Tbx2").string()), std::string::npos) << beside.reason;
}

TEST(FormatRegistry, TheDataFolderLayoutSavesAsTheSaveDialog) {
  TempFolder dir;
  fs::create_directory(dir / "resource");
  const FileFormat& layout = *FindFormat(kDataFolderFormat);
  // N.Tbx is a save under the new name N, its marker when asked; any other name is the listed
  // entry's, with no marker.
  ASSERT_TRUE(layout.Write(PlanScheme(), dir / "New.Tbx", {.graphMarker = true}));
  ASSERT_TRUE(layout.Write(PlanScheme(), dir / "LastSession.tbx", {.graphMarker = true}));
  EXPECT_EQ(Entries(dir / "resource"), (std::set<std::string>{"New.tbx2", "New.Tbx3", "New.Grf", "LastSession.tbx2",
                                                               "LastSession.tbx3"}));
  // The marker file is written empty; only its presence is checked here.
  EXPECT_EQ(ReadBytes(dir / "resource/New.Grf"), "");
}

TEST(FormatRegistry, RefusalsNameTheFile) {
  EvalFunc eval;
  TempFolder dir;
  // One CSV header line is neither JSON nor a container, so the same file serves as wrong input
  // for several readers.
  WriteBytes(dir / "t.csv", "kind,n\r\n");
  const struct {
    const char* what;
    std::string reason;  // as the call gives it
    std::string expected;
  } cases[] = {
      {"CSV is only written", FindFormat(kCsvFormat)->Read(dir / "t.csv", eval).reason,
       (dir / "t.csv").string() + ": schemes are written in this format, not read from it"},
      {"missing JSON file", FindFormat(kJsonFormat)->Read(dir / "no.json", eval).reason,
       (dir / "no.json").string() + ": cannot read: " + NoSuchFile()},
      {"JSON reasons name the file", FindFormat(kJsonFormat)->Read(dir / "t.csv", eval).reason,
       (dir / "t.csv").string() + ": bad JSON: "},
      {"no shared file chosen", FindFormat(kSharedFormat)->Write(PlanScheme(), "").reason, "no scheme file given"},
      {"a container that is none", FindFormat(kSharedContainerFormat)->Read(dir / "t.csv", eval).reason,
       (dir / "t.csv").string() + ": is not a Tabulix shared scheme"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Reasons are compared by their start, because the rest (the system's message, the JSON
    // reader's detail) is not fixed. Each one starts with the file path and a colon, except the
    // empty-path write, which has no file to name.
    EXPECT_TRUE(c.reason.starts_with(c.expected)) << c.reason;
  }
  // Writing into a folder that does not exist fails. The path only has to appear somewhere in the
  // reason.
  const Status noFolder = FindFormat(kCsvFormat)->Write(PlanScheme(), dir / "no/t.csv");
  EXPECT_FALSE(noFolder);
  EXPECT_NE(noFolder.reason.find((dir / "no/t.csv").string()), std::string::npos) << noFolder.reason;
}

// The extension decides, in any letter case. Plan.Tbx resolves to shared because the shared format
// is listed first with the same extension. CSV is found only for writing. ".tbx", "tbx", an
// extension on a folder, the companion extension and the empty name all find nothing.
TEST(FormatRegistry, FindsTheFormatOfAFileNameInAnyLetterCase) {
  const struct {
    const char* file;
    const char* read;
    const char* write;
  } cases[] = {
      {"Plan.tbx", "shared", "shared"},
      {"/a/b/PLAN.TBX", "shared", "shared"},
      {"Plan.Tbx", "shared", "shared"},  // the shared layout comes first; see SchemeLayoutOf
      {"Plan.tbxz", "tbxz", "tbxz"},
      {"/a/PLAN.TbXZ", "tbxz", "tbxz"},
      {"s.json", "json", "json"},
      {"s.JSON", "json", "json"},
      {"t.csv", "none", "csv"},
      {"Plan.tbx2", "none", "none"},
      {"Plan", "none", "none"},
      {".tbx", "none", "none"},
      {"tbx", "none", "none"},
      {"a.json/plan", "none", "none"},
      {"", "none", "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(IdOf(FindFormatForFile(c.file, FormatUse::Read)), c.read);
    EXPECT_EQ(IdOf(FindFormatForFile(c.file, FormatUse::Write)), c.write);
  }
}

// Both lists keep the registry's order, and the read list leaves out CSV. Every filter must lead
// back to a format whose Filter() is the same string.
TEST(FormatRegistry, DialogFiltersListTheFormatsOfTheUseAndLeadBackToThem) {
  EXPECT_EQ(DialogFilters(FormatUse::Read),
            (std::vector<std::string>{"Tabulix scheme (*.tbx)", "Tabulix scheme in a data folder (*.Tbx)",
                                      "Tabulix scheme to share (*.tbxz)", "Tabulix scheme as JSON (*.json)"}));
  EXPECT_EQ(DialogFilters(FormatUse::Write),
            (std::vector<std::string>{"Tabulix scheme (*.tbx)", "Tabulix scheme in a data folder (*.Tbx)",
                                      "Tabulix scheme to share (*.tbxz)", "Tabulix scheme as JSON (*.json)",
                                      "CSV table (*.csv)"}));
  for (const FormatUse use : {FormatUse::Read, FormatUse::Write}) {
    for (const std::string& filter : DialogFilters(use)) {
      const FileFormat* format = FindFormatByFilter(filter, use);
      ASSERT_NE(format, nullptr) << filter;
      EXPECT_EQ(format->Filter(), filter);
    }
  }
  // A filter of a format that cannot serve the use finds nothing. So does a name without its
  // pattern, because the whole filter string must match.
  EXPECT_EQ(FindFormatByFilter("CSV table (*.csv)", FormatUse::Read), nullptr);
  EXPECT_EQ(FindFormatByFilter("Tabulix scheme", FormatUse::Read), nullptr);
}

// Wraps the untranslated source text in brackets, so a translated name is told apart from the
// original.
std::string Bracketed(const UiText& text) { return "[" + std::string(text.source) + "]"; }

TEST(FormatRegistry, FiltersShowTheNameInTheUsersLanguageAndKeepThePattern) {
  // The lookup is removed again before the checks, so later tests see untranslated names. The
  // pattern stays outside the brackets, and the lookup by a translated filter still reaches csv.
  SetTextLookup(&Bracketed);
  const std::vector<std::string> filters = DialogFilters(FormatUse::Write);
  const FileFormat* csv = FindFormatByFilter("[CSV table] (*.csv)", FormatUse::Write);
  SetTextLookup(nullptr);
  EXPECT_EQ(filters.front(), "[Tabulix scheme] (*.tbx)");
  EXPECT_EQ(IdOf(csv), "csv");
}

}  // namespace
}  // namespace tabulix::persistence
