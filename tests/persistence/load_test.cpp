// LoadScheme: the golden scheme, round trips of every field, the sample form, and refusals.
#include <gtest/gtest.h>

#include "core/evaluator.h"
#include "core/numeric_text.h"
#include "persistence/file_names.h"
#include "persistence/scheme_files.h"
#include "persistence/scheme_format.h"
#include "persistence/scheme_io.h"
#include "test_support.h"

namespace tabulix::persistence {
namespace {

using namespace testing_support;

// Builds the paths of a scheme file named `name` in `folder`; the result of SharedPaths is
// dereferenced directly, so it must succeed for that path.
SchemePaths PathsIn(const fs::path& folder, const std::string& name = "Plan.Tbx") {
  return *SharedPaths(folder / name);
}

// Copies the scheme, record and percentage files of the fixture into `to`; copy_file with default
// options throws if a file of that name is already there, so `to` must not hold them yet.
void CopyPlan(const fs::path& to) {
  for (const char* name : {"Plan.Tbx", "Plan.Tbx2", "Plan.Tbx3"}) fs::copy_file(kPlanFixture / name, to / name);
}

// Loads the fixture in the full form and checks each kind of box against the values the fixture
// holds.
TEST(LoadScheme, RestoresTheGoldenPlan) {
  EvalFunc eval;
  auto loaded = LoadScheme(PathsIn(kPlanFixture), LoadForm::Full, eval);
  ASSERT_TRUE(loaded) << loaded.reason;
  const Scheme& s = *loaded;

  // Inputs: SignText of the value, zero values emptied and hidden.
  EXPECT_EQ(s.InputText(1), " 5");
  EXPECT_EQ(s.InputText(2), " 2.5");
  EXPECT_EQ(s.InputText(3), "-.25");
  EXPECT_EQ(s.InputText(4), "");
  EXPECT_TRUE(s.Input(3).inUse);
  EXPECT_FALSE(s.Input(4).inUse);
  EXPECT_EQ(s.Input(2).left, 1850);
  EXPECT_EQ(s.Input(2).top, 2500);
  // Answers recalculated from the restored formulas; the one saved as 0 stays hidden.
  EXPECT_EQ(s.AnswerText(1), "12.5");
  EXPECT_EQ(s.AnswerText(2), "-1");
  // Answer 3 divides by input 4, which was saved as zero and loaded back emptied, so the
  // recalculation yields the division error text.
  EXPECT_EQ(s.AnswerText(3), "*ERR-DIV");
  EXPECT_EQ(s.AnswerText(4), "");
  EXPECT_TRUE(s.Answer(2).inUse);
  EXPECT_FALSE(s.Answer(3).inUse);
  EXPECT_EQ(s.Answer(3).top, 4900);
  EXPECT_EQ(s.Formula(1), "(I1 * I2)");
  EXPECT_EQ(s.Formula(3), "(I1 / I4)");
  EXPECT_EQ(s.Formula(4), "");

  // Labels: the Graphical one inside the shown grouping box 2 keeps its green; label 2 lies in
  // the area of grouping box 1, which is not shown, and is tinted all the same.
  const LabelBox& l1 = s.Label(1);
  EXPECT_EQ(l1.text, "Width");
  EXPECT_EQ(l1.width, 1500);
  EXPECT_TRUE(l1.inUse && l1.border && l1.bold && l1.graphical);
  EXPECT_EQ(l1.align, Align::Left);
  EXPECT_EQ(l1.back, tabulix::colours::kGraphicalLabel);
  const LabelBox& l2 = s.Label(2);
  EXPECT_EQ(l2.text, "Total\nsum");
  EXPECT_EQ(l2.align, Align::Right);
  EXPECT_FALSE(l2.border || l2.bold || l2.graphical);
  EXPECT_EQ(l2.back, tabulix::colours::kGroupFill);
  EXPECT_EQ(l2.fore, tabulix::colours::kGroupedLabelText);
  EXPECT_FALSE(s.Label(3).inUse);
  // An unused label gets the plain label background, with no tint and no green.
  EXPECT_EQ(s.Label(3).back, tabulix::colours::kLabelBack);

  EXPECT_EQ(s.Group(2).left, 1700);
  EXPECT_EQ(s.Group(2).height, 1000);
  EXPECT_TRUE(s.Group(2).shown);
  // Grouping box 1 keeps its size although it is hidden, which is why label 2 inside its area is
  // still tinted.
  EXPECT_FALSE(s.Group(1).shown);
  EXPECT_EQ(s.Group(1).width, 1000);

  EXPECT_TRUE(s.Heading().shown);
  EXPECT_EQ(s.Heading().text, "Plan");
  EXPECT_TRUE(s.Pie().shown);
  EXPECT_EQ(s.Pie().left, 6000);
  EXPECT_EQ(s.Pie().top, 1500);
  EXPECT_EQ(s.Pie().legendNames[2], "Caf\xC3\xA9");
  EXPECT_EQ(s.Pie().legendValues[1], "0.5");
  EXPECT_EQ(s.Formulas().sections[0], " 25");
  EXPECT_EQ(s.Formulas().sections[1], " .5");
  EXPECT_EQ(s.Formulas().sections[2], "-3");
  EXPECT_EQ(s.Formulas().sections[3], " 0");

  // Each counter is the number of shown boxes plus one: inputs 1 to 3 give 4, answers 1 and 2 give
  // 3, labels 1 and 2 give 3, and the one shown grouping box gives 2.
  EXPECT_EQ(s.nextInput, 4);
  EXPECT_EQ(s.nextAnswer, 3);
  EXPECT_EQ(s.nextLabel, 3);
  EXPECT_EQ(s.nextGroupBox, 2);
}

// Only the scheme and record files are copied: the sample form loads without the percentage file.
TEST(LoadScheme, SampleFormSkipsGroupsLegendSectionsAndPie) {
  TempFolder dir;
  fs::copy_file(kPlanFixture / "Plan.Tbx", dir / "Plan.Tbx");
  fs::copy_file(kPlanFixture / "Plan.Tbx2", dir / "Plan.Tbx2");
  // A damaged grouping-box record does not matter to the sample form.
  std::string records = ReadBytes(dir / "Plan.Tbx2");
  // Records are numbered from 1, hence the minus one; the first three bytes of grouping box 3's
  // first record are overwritten with a word.
  records.replace((GroupFirstRecord(3) - 1) * kRecordLength, 3, "xyz");
  WriteBytes(dir / "Plan.Tbx2", records);
  EvalFunc eval;
  auto loaded = LoadScheme(SamplePaths(dir.path(), "Plan"), LoadForm::Sample, eval);
  ASSERT_TRUE(loaded) << loaded.reason;
  const Scheme& s = *loaded;
  EXPECT_EQ(s.AnswerText(1), "12.5");
  // The sample form loads no grouping boxes, so the counter is 1 (no shown boxes), the sections
  // keep their default "0" and label 2 stays white.
  EXPECT_EQ(s.Label(2).back, tabulix::colours::kWhite);  // no grouping box, no tint
  EXPECT_FALSE(s.Group(2).shown);
  EXPECT_EQ(s.nextGroupBox, 1);
  EXPECT_EQ(s.Pie().legendNames[0], "");
  EXPECT_EQ(s.Formulas().sections[0], "0");
  EXPECT_FALSE(s.Pie().shown);
  // The pie's position is still read although the pie is not shown.
  EXPECT_EQ(s.Pie().left, 6000);
  EXPECT_TRUE(s.Heading().shown);
  // The full form refuses the same damaged record.
  fs::copy_file(kPlanFixture / "Plan.Tbx3", dir / "Plan.Tbx3");
  auto full = LoadScheme(PathsIn(dir.path()), LoadForm::Full, eval);
  ASSERT_FALSE(full);
  EXPECT_NE(full.reason.find("grouping box 3"), std::string::npos) << full.reason;
}

// Sets every box kind with varied values, writes, loads in full and compares field by field.
TEST(LoadScheme, EveryFieldSurvivesARoundTrip) {
  Scheme s;
  // "12abc" and "1E+20" are compared after normalising through ValueOf and SignText, not as
  // written.
  const char* values[] = {"3.25", "-7", "0.000125", "-1234567.875", "12abc", "1E+20", "-.5"};
  for (int n = 1; n <= 7; ++n) {
    s.EditInput(n, [&](InputBox& b) {
      b.text = values[n - 1];
      b.inUse = true;
      b.left = 100 * n;
      b.top = -20 * n;
    });
  }
  for (int n = 1; n <= 12; ++n) {
    s.EditAnswer(n, [&](AnswerBox& b) {
      // Odd answers get n/8 and even ones -n*1000.5: answer 1 is 0.125, answer 2 is -2001 and
      // answer 12 is -12006.
      b.text = NumberText(n % 2 ? n / 8.0 : -n * 1000.5);
      b.inUse = true;
      b.left = 5000 + n;
      b.top = 7000 - n;
    });
  }
  for (int n = 1; n <= 20; ++n) {
    s.EditLabel(n, [&](LabelBox& l) {
      l.text = "Label " + std::to_string(n) + (n % 3 ? "" : "\nsecond line");
      // Every fourth label (4, 8, 12, 16, 20) is unused, leaving 15 in use, so nextLabel comes
      // back as 16.
      l.inUse = n % 4 != 0;
      // Label 1 is at 300.5: the exact comparison below needs fractional positions to survive the
      // record file.
      l.left = 300.5 * n;
      l.top = 11000 + n;
      l.width = 1200 + n;
      l.height = 345 + n;
      l.border = n % 2 == 0;
      l.bold = n % 3 == 0;
      // Alignment cycles through 0, 1 and 2; 3 is refused when loaded, as the broken-file cases
      // show.
      l.align = static_cast<Align>(n % 3);
      l.graphical = n % 5 == 0;
      // On reload every non-graphical label in use reads white, label 1's plain background
      // included.
      l.back = l.graphical ? tabulix::colours::kGraphicalLabel : n == 1 ? tabulix::colours::kLabelBack : tabulix::colours::kWhite;
    });
  }
  // Odd grouping boxes are shown, four of them, so nextGroupBox comes back as 5.
  for (int g = 1; g <= 7; ++g) s.EditGroup(g, [&](GroupBox& b) { b = GroupBox{10.0 * g, 20.0 * g, 30.0 * g, 40.0 * g, g % 2 == 1}; });
  // Each formula multiplies its own answer by one, so recalculation keeps the stored values;
  // answer 12 has no formula and keeps its value unchanged.
  for (int k = 1; k <= 12; ++k) s.SetFormula(k, k == 12 ? "" : "(A" + std::to_string(k) + " * 1)");
  s.EditHeading([](HeadingBox& h) {
    h.shown = true;
    // The non-ASCII bytes check that the heading text is stored byte for byte.
    h.text = "Budget \xE2\x82\xAC";
  });
  s.EditPie([](PlacedPie& p) {
    p.shown = true;
    p.left = -15;
    // A negative position and a large one must both come back exactly.
    p.top = 99999;
    for (int k = 0; k < 9; ++k) {
      p.legendNames[static_cast<size_t>(k)] = "Part " + std::to_string(k);
      p.legendValues[static_cast<size_t>(k)] = std::to_string(k * 11) + "%";
    }
  });
  s.Formulas().sections = {"12.5", "-3", "0.1", "7", "0", "100", "1E-05", "2", "33.333"};

  TempFolder dir;
  const SchemePaths paths = PathsIn(dir.path(), "round.tbx");
  // Written through the default file system, with no faults.
  ASSERT_TRUE(WriteScheme(s, paths));
  EvalFunc eval;
  auto loaded = LoadScheme(paths, LoadForm::Full, eval);
  ASSERT_TRUE(loaded) << loaded.reason;
  const Scheme& r = *loaded;

  for (int n = 1; n <= 7; ++n) {
    // An input comes back in its sign-text form, and its value is unchanged.
    EXPECT_EQ(r.InputText(n), SignText(ValueOf(values[n - 1]))) << n;
    EXPECT_EQ(ValueOf(r.InputText(n)), ValueOf(values[n - 1])) << n;
    EXPECT_EQ(r.Input(n).left, 100 * n);
    EXPECT_EQ(r.Input(n).top, -20 * n);
  }
  // Every answer's formula is its own value: recalculation keeps the stored values.
  for (int n = 1; n <= 11; ++n) {
    EXPECT_EQ(ValueOf(r.AnswerText(n)), ValueOf(s.AnswerText(n))) << n;
    EXPECT_EQ(r.Formula(n), s.Formula(n));
  }
  EXPECT_EQ(r.AnswerText(12), SignText(-12006));
  EXPECT_EQ(r.Answer(12).left, 5012);
  for (int n = 1; n <= 20; ++n) {
    const LabelBox& a = s.Label(n);
    const LabelBox& b = r.Label(n);
    EXPECT_EQ(b.text, a.text) << n;
    EXPECT_EQ(b.inUse, a.inUse) << n;
    EXPECT_EQ(b.left, a.left) << n;
    EXPECT_EQ(b.top, a.top) << n;
    EXPECT_EQ(b.width, a.width) << n;
    EXPECT_EQ(b.height, a.height) << n;
    EXPECT_EQ(b.border, a.border) << n;
    EXPECT_EQ(b.bold, a.bold) << n;
    EXPECT_EQ(b.align, a.align) << n;
    if (a.inUse) {
      EXPECT_EQ(b.graphical, a.graphical) << n;
      EXPECT_EQ(b.back, a.graphical ? tabulix::colours::kGraphicalLabel : tabulix::colours::kWhite) << n;  // design tint reads white
    }
  }
  for (int g = 1; g <= 7; ++g) {
    EXPECT_EQ(r.Group(g).left, s.Group(g).left);
    EXPECT_EQ(r.Group(g).top, s.Group(g).top);
    EXPECT_EQ(r.Group(g).width, s.Group(g).width);
    EXPECT_EQ(r.Group(g).height, s.Group(g).height);
    EXPECT_EQ(r.Group(g).shown, s.Group(g).shown);
  }
  EXPECT_EQ(r.Heading().text, "Budget \xE2\x82\xAC");
  EXPECT_EQ(r.Pie().left, -15);
  EXPECT_EQ(r.Pie().top, 99999);
  EXPECT_EQ(r.Pie().legendNames, s.Pie().legendNames);
  EXPECT_EQ(r.Pie().legendValues, s.Pie().legendValues);
  for (size_t k = 0; k < 9; ++k) EXPECT_EQ(ValueOf(r.Formulas().sections[k]), ValueOf(s.Formulas().sections[k])) << k;
  // "0.1" comes back as " .1": a leading space for a value that is not negative, with no zero
  // before the point.
  EXPECT_EQ(r.Formulas().sections[2], " .1");
  EXPECT_EQ(r.nextInput, 8);
  EXPECT_EQ(r.nextAnswer, 13);
  EXPECT_EQ(r.nextLabel, 16);
  EXPECT_EQ(r.nextGroupBox, 5);
}

// The scheme written to a fresh folder and loaded back in full.
Result<Scheme> SavedAndLoaded(const Scheme& s) {
  TempFolder dir;
  // A failed write becomes a failed result carrying the write's reason, so callers report it as
  // they would a refused load.
  if (Status written = WriteScheme(s, PathsIn(dir.path())); !written) return Result<Scheme>::Fail(written.reason);
  EvalFunc eval;
  return LoadScheme(PathsIn(dir.path()), LoadForm::Full, eval);
}

// Two inputs are in use and not zero, giving nextInput 3; input 2 is in use but zero, so it is
// emptied, hidden and not counted. Answer 5 is the only shown answer, so nextAnswer is 2, and it
// recalculates to 4 * 2 = 8.
TEST(LoadScheme, CountersCountShownBoxesAndZeroValuesAreEmptied) {
  Scheme s;
  s.EditInput(1, [](InputBox& b) { b.text = "4"; b.inUse = true; });
  s.EditInput(3, [](InputBox& b) { b.text = "2"; b.inUse = true; });
  s.EditInput(2, [](InputBox& b) { b.text = "0"; b.inUse = true; });  // in use, but 0
  s.EditAnswer(5, [](AnswerBox& b) { b.text = "8"; b.inUse = true; });
  s.SetFormula(5, "(I1 * I3)");
  auto r = SavedAndLoaded(s);
  ASSERT_TRUE(r) << r.reason;
  EXPECT_EQ(r->nextInput, 3);
  EXPECT_EQ(r->nextAnswer, 2);
  EXPECT_FALSE(r->Input(2).inUse);
  EXPECT_EQ(r->InputText(2), "");
  EXPECT_EQ(r->AnswerText(5), "8");
  // An answer never edited stays empty and hidden.
  EXPECT_EQ(r->AnswerText(1), "");
  EXPECT_EQ(r->Answer(1).text, "");
}

// Every emptied input recalculates: a formula that counts its own recalculations (never
// settling) goes up by two passes for each of the 58 zero inputs, while the settled answer keeps
// its value.
TEST(LoadScheme, EveryEmptiedInputRecalculatesUntilTheAnswersSettle) {
  Scheme s;
  s.EditInput(1, [](InputBox& b) { b.text = "4"; b.inUse = true; });
  s.EditInput(2, [](InputBox& b) { b.text = "3"; b.inUse = true; });
  s.EditAnswer(1, [](AnswerBox& b) { b.text = "100"; b.inUse = true; });
  s.EditAnswer(2, [](AnswerBox& b) { b.text = "12"; b.inUse = true; });
  // Answer 1 adds one to itself at every pass and never settles; only inputs 1 and 2 are not zero,
  // so every other input is emptied and each adds two passes.
  s.SetFormula(1, "(A1 + 1)");
  s.SetFormula(2, "(I1 * I2)");
  auto r = SavedAndLoaded(s);
  ASSERT_TRUE(r) << r.reason;
  EXPECT_EQ(r->AnswerText(1), std::to_string(100 + 2 * (Scheme::kInputs - 2)));
  EXPECT_EQ(r->AnswerText(2), "12");
}

TEST(LoadScheme, HeadingOptionZeroOneOrOther) {
  TempFolder dir;
  CopyPlan(dir.path());
  const std::string line = ReadBytes(kPlanFixture / "Plan.Tbx");
  // Finds the heading option, which the scheme line holds just before the pie's position (6000,
  // 1500); the replace below swaps its two bytes ",1" for the case's option.
  const size_t at = line.rfind(",1,6000,1500");
  ASSERT_NE(at, std::string::npos);
  std::string records = ReadBytes(kPlanFixture / "Plan.Tbx2");
  // Blanks the heading record's 30-byte text field, so a shown heading reads empty; every option
  // but 1 hides the heading and sets its text to "Heading", whatever the record holds.
  records.replace((kHeadingRecord - 1) * kRecordLength + LayoutOf(RecordField::Heading).offset, 30, std::string(30, ' '));
  WriteBytes(dir / "Plan.Tbx2", records);

  const struct {
    const char* option;
    bool shown;
    const char* text;
  } cases[] = {{"0", false, "Heading"}, {"1", true, ""}, {"2", false, "Heading"}, {"-1", false, "Heading"}};
  for (const auto& c : cases) {
    std::string edited = line;
    edited.replace(at, 2, std::string(",") + c.option);
    WriteBytes(dir / "Plan.Tbx", edited);
    EvalFunc eval;
    auto r = LoadScheme(PathsIn(dir.path()), LoadForm::Full, eval);
    ASSERT_TRUE(r) << r.reason;
    EXPECT_EQ(r->Heading().shown, c.shown) << c.option;
    EXPECT_EQ(r->Heading().text, c.text) << c.option;
  }
}

TEST(LoadScheme, ReadsLineFeedsAndNumbersWithoutLeadingZero) {
  TempFolder dir;
  CopyPlan(dir.path());
  std::string line = ReadBytes(kPlanFixture / "Plan.Tbx");
  // Rewrites the start of the scheme line with spaces around commas and an exponent with no
  // leading zero (.25E1 is 2.5), keeping the rest from input 2's position on.
  line = "5 , 1850,1900, .25E1,1850,2500,-.25" + line.substr(line.find(",1850,3100"));
  // The two-byte line end becomes a single line feed.
  line.replace(line.size() - 2, 2, "\n");
  WriteBytes(dir / "Plan.Tbx", line);
  // The percentage file also ends in a single line feed and holds ".5" with no leading zero.
  WriteBytes(dir / "Plan.Tbx3", "25,.5,-3,0,0,0,0,0,0\n");
  EvalFunc eval;
  auto r = LoadScheme(PathsIn(dir.path()), LoadForm::Full, eval);
  ASSERT_TRUE(r) << r.reason;
  EXPECT_EQ(r->InputText(2), " 2.5");
  EXPECT_EQ(r->InputText(3), "-.25");
  EXPECT_EQ(r->Formulas().sections[1], " .5");
}

// Only the two other files change letter case; the scheme file itself keeps the name PathsIn is
// given.
TEST(LoadScheme, CompanionsAreFoundInAnyLetterCase) {
  TempFolder dir;
  fs::copy_file(kPlanFixture / "Plan.Tbx", dir / "Plan.Tbx");
  fs::copy_file(kPlanFixture / "Plan.Tbx2", dir / "Plan.tbx2");
  fs::copy_file(kPlanFixture / "Plan.Tbx3", dir / "PLAN.TBX3");
  EvalFunc eval;
  auto r = LoadScheme(PathsIn(dir.path()), LoadForm::Full, eval);
  ASSERT_TRUE(r) << r.reason;
  EXPECT_EQ(r->Formulas().sections[0], " 25");
}

// The pie stays shown after a round trip even when PieSectionsToDraw returns no sections for its
// values.
TEST(LoadScheme, GraphShownMakesThePieToDraw) {
  Scheme s;
  s.EditPie([](PlacedPie& p) { p.shown = true; });
  s.Formulas().sections = {"1", "0.5", "-40", "1", "0", "0", "0", "0", "1"};
  TempFolder dir;
  ASSERT_TRUE(WriteScheme(s, PathsIn(dir.path())));
  EvalFunc eval;
  auto r = LoadScheme(PathsIn(dir.path()), LoadForm::Full, eval);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Pie().shown);
  EXPECT_TRUE(PieSectionsToDraw(*r).empty());  // an empty pie, still shown

  // Four sections come from the four values that are not zero: 2.5 rounds to 2 and 3.5 to 4
  // (halves go to even), 1.01 to 1, and 40000 comes out as 32767, the largest 16-bit signed value.
  r->Formulas().sections = {"2.5", "3.5", "0", "1.01", "0", "0", "0", "0", "40000"};
  const auto sections = PieSectionsToDraw(*r);
  ASSERT_EQ(sections.size(), 4u);
  EXPECT_EQ(sections[0].percentage, 2);  // halves to even
  EXPECT_EQ(sections[1].percentage, 4);
  EXPECT_EQ(sections[2].percentage, 1);
  EXPECT_EQ(sections[2].colour, (Rgb{218, 226, 118}));
  EXPECT_EQ(sections[3].percentage, 32767);
  EXPECT_EQ(sections[3].colour, (Rgb{126, 82, 126}));
}

TEST(LoadScheme, BrokenFilesAreRefusedWithAReasonAndNothingIsCreated) {
  const std::string scheme = ReadBytes(kPlanFixture / "Plan.Tbx");
  const std::string records = ReadBytes(kPlanFixture / "Plan.Tbx2");
  // Pads `text` with spaces to the field's width and writes it over that field of record `record`,
  // counted from 1.
  auto withRecordField = [&](int record, RecordField field, const std::string& text) {
    std::string r = records;
    const FieldLayout l = LayoutOf(field);
    std::string padded = text;
    padded.resize(l.width, ' ');
    r.replace(static_cast<size_t>(record - 1) * kRecordLength + l.offset, l.width, padded);
    return r;
  };
  const struct {
    const char* name;
    std::optional<std::string> schemeBytes, recordBytes, percentageBytes;
    const char* file;    // the file the reason names
    std::string reason;  // part of the reason
  } cases[] = {
      {"missing scheme file", std::nullopt, records, "1", "Plan.Tbx:", NoSuchFile()},
      {"missing record file", scheme, std::nullopt, "1", "Plan.Tbx2:", NoSuchFile()},
      {"missing percentage file", scheme, records, std::nullopt, "Plan.Tbx3:", NoSuchFile()},
      {"short scheme file", scheme.substr(0, scheme.rfind(',')) + "\r\n", records, "1,2,3,4,5,6,7,8,9", "Plan.Tbx:", "expected 219, found 218"},
      {"empty scheme file", "", records, "1,2,3,4,5,6,7,8,9", "Plan.Tbx:", "found 0"},
      {"word in scheme file", "5,abc" + scheme.substr(scheme.find(',', 2)), records, "1,2,3,4,5,6,7,8,9", "Plan.Tbx:", "value 2 is not a number"},
      {"position beyond 32 bits", "5,1850,9999999999" + scheme.substr(scheme.find(",2.5")), records, "1,2,3,4,5,6,7,8,9", "Plan.Tbx:", "value 3 (top of input 1) is out of range"},
      {"short percentage file", scheme, records, "1,2,3,4,5,6,7,8", "Plan.Tbx3:", "expected 9, found 8"},
      {"short record file", scheme, records.substr(0, 41846), "1,2,3,4,5,6,7,8,9", "Plan.Tbx2:", "bad record length"},
      {"empty record file", scheme, "", "1,2,3,4,5,6,7,8,9", "Plan.Tbx2:", "bad record length"},
      {"label left not a number", scheme, withRecordField(4, RecordField::Left, "left"), "1,2,3,4,5,6,7,8,9", "Plan.Tbx2:", "record 4 (label 4): Left is not a number"},
      {"label height zero bytes", scheme, withRecordField(4, RecordField::Height, std::string(5, '\0')), "1,2,3,4,5,6,7,8,9", "Plan.Tbx2:", "Height is not a number"},
      {"border out of range", scheme, withRecordField(2, RecordField::Border, "7"), "1,2,3,4,5,6,7,8,9", "Plan.Tbx2:", "record 2: Border is out of range"},
      {"align out of range", scheme, withRecordField(2, RecordField::Align, "3"), "1,2,3,4,5,6,7,8,9", "Plan.Tbx2:", "record 2: Align is out of range"},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    if (c.schemeBytes) WriteBytes(dir / "Plan.Tbx", *c.schemeBytes);
    if (c.recordBytes) WriteBytes(dir / "Plan.Tbx2", *c.recordBytes);
    if (c.percentageBytes) WriteBytes(dir / "Plan.Tbx3", *c.percentageBytes);
    // The folder is listed before and after the load: a refused load must leave no file behind.
    const auto before = Entries(dir.path());
    EvalFunc eval;
    auto r = LoadScheme(PathsIn(dir.path()), LoadForm::Full, eval);
    ASSERT_FALSE(r) << c.name;
    // The reason names the whole path of the file at fault, not just its name.
    EXPECT_NE(r.reason.find((dir / c.file).string()), std::string::npos) << c.name << ": " << r.reason;
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.name << ": " << r.reason;
    EXPECT_EQ(Entries(dir.path()), before) << c.name;  // a missing record file is not created
    // The same contents loaded from memory: the same refusal, word for word.
    auto fromMemory = LoadSchemeFrom(PathsIn(dir.path()), SchemeContents{c.schemeBytes, c.recordBytes, c.percentageBytes},
                                     LoadForm::Full, eval);
    EXPECT_EQ(fromMemory.reason, r.reason) << c.name;
  }
}

// Loading from memory and from disk give the same scheme, in both forms: written back, the
// two give the same bytes.
TEST(LoadScheme, FromMemoryLoadsTheFilesAsFromDisk) {
  // Compares through the three written byte forms, plus the counter and label 2's tint, which
  // differ between the two forms.
  const SchemePaths paths = PathsIn(kPlanFixture);
  const SchemeContents contents{ReadBytes(paths.scheme), ReadBytes(paths.record), ReadBytes(paths.percentage)};
  for (LoadForm form : {LoadForm::Full, LoadForm::Sample}) {
    EvalFunc eval;
    auto fromDisk = LoadScheme(paths, form, eval);
    auto fromMemory = LoadSchemeFrom(paths, contents, form, eval);
    ASSERT_TRUE(fromDisk && fromMemory) << fromDisk.reason << fromMemory.reason;
    EXPECT_EQ(*SchemeFileBytes(*fromMemory), *SchemeFileBytes(*fromDisk));
    EXPECT_EQ(*RecordFileBytes(*fromMemory), *RecordFileBytes(*fromDisk));
    EXPECT_EQ(*PercentageFileBytes(*fromMemory), *PercentageFileBytes(*fromDisk));
    EXPECT_EQ(fromMemory->nextInput, fromDisk->nextInput);
    EXPECT_EQ(fromMemory->nextGroupBox, fromDisk->nextGroupBox);
    EXPECT_EQ(fromMemory->Label(2).back, fromDisk->Label(2).back);
  }
}

}  // namespace
}  // namespace tabulix::persistence

namespace tabulix::persistence {
namespace {

// The window shows a refusal in the user's language: each pattern of a reason passes through
// the installed translation (here one that brackets every text), the file, numbers and the
// format's own names stay as they are. Without a translation (the command-line tool) the reason
// is English.
TEST(LoadScheme, TheReasonsPatternsPassThroughTheTranslation) {
  // Installs a lookup that brackets every text for as long as it lives; the destructor removes it,
  // so the later load reads English again.
  struct Bracketed {
    Bracketed() {
      SetTextLookup([](const UiText& text) { return "[" + std::string(text.source) + "]"; });
    }
    ~Bracketed() { SetTextLookup(nullptr); }
  };
  TempFolder dir;
  const SchemePaths paths = PathsIn(kPlanFixture);
  WriteBytes(dir / "Plan.Tbx", ReadBytes(paths.scheme));
  std::string records = ReadBytes(paths.record);
  const FieldLayout left = LayoutOf(RecordField::Left);
  std::string field = "left";
  field.resize(left.width, ' ');
  // Offset 3 * kRecordLength starts record 4, which the reason below names.
  records.replace(3 * kRecordLength + left.offset, left.width, field);
  WriteBytes(dir / "Plan.Tbx2", records);
  WriteBytes(dir / "Plan.Tbx3", ReadBytes(paths.percentage));
  const std::string file = (dir / "Plan.Tbx2").string();
  EvalFunc eval;
  {
    Bracketed translated;
    // Two pairs of brackets: the outer from the pattern that adds the file, the inner from the
    // record's reason; the path and the quoted bad value are left as they are.
    EXPECT_EQ(LoadScheme(PathsIn(dir.path()), LoadForm::Full, eval).reason,
              "[" + file + ": [record 4 (label 4): Left is not a number: \"left\"]]");
    // rfind at position 0 tests that the reason for a missing folder starts with the bracket and
    // then the path.
    EXPECT_EQ(LoadScheme(PathsIn(dir / "nowhere"), LoadForm::Full, eval).reason.rfind("[" + (dir / "nowhere").string(), 0), 0u);
  }
  // With the lookup removed, the same reason comes back in plain English.
  EXPECT_EQ(LoadScheme(PathsIn(dir.path()), LoadForm::Full, eval).reason,
            file + ": record 4 (label 4): Left is not a number: \"left\"");
}

// Markers are filled in one pass: a marker inside a value is not replaced again, a marker with no
// value stays, and a percent sign not followed by a digit is kept.
TEST(UiText, ValuesFillTheMarkersInOnePass) {
  EXPECT_EQ(Tr(TBX_TR("Test", "%1 of %2 %3"), {"left", "label", "3"}), "left of label 3");
  EXPECT_EQ(Tr(TBX_TR("Test", "%2, %1"), {"a%2", "b"}), "b, a%2");  // a value's marker stays
  EXPECT_EQ(Tr(TBX_TR("Test", "%1 and %3"), {"x"}), "x and %3");   // a marker without a value stays
  EXPECT_EQ(Tr(TBX_TR("Test", "100% %1"), {"sure"}), "100% sure");
}

}  // namespace
}  // namespace tabulix::persistence
