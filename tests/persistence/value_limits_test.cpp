// What one side of the files accepts, the other side must handle: a value that a reader loads
// can be saved again, and a value that a writer saves can be loaded again, as it was saved.
// Found by fuzzing (fuzz/regressions/load, fuzz/regressions/json_import): values whose 15-digit
// text rounds past the largest double, record numbers too wide for their field, and a text that
// ends in zero bytes once cut to its field's width.
#include <gtest/gtest.h>

#include <limits>

#include "core/evaluator.h"
#include "core/numeric_text.h"
#include "persistence/file_names.h"
#include "persistence/scheme_format.h"
#include "persistence/scheme_io.h"
#include "test_support.h"

namespace tabulix::persistence {
namespace {

using namespace testing_support;

constexpr double kLargest = std::numeric_limits<double>::max();  // 1.7976931348623157e308

TEST(ValueLimits, ValuesNextToTheLargestDoubleAreRefusedByReadersAndWriters) {
  // Its 15-digit text, 1.79769313486232E+308, is beyond the largest double.
  EXPECT_FALSE(ParseNumber(NumberText(kLargest)));
  EXPECT_FALSE(ValueRoundTrips(kLargest));
  EXPECT_TRUE(ValueRoundTrips(1.79769313486231e308));
  EXPECT_TRUE(ValueRoundTrips(-1e308));

  std::string line = ReadBytes(kPlanFixture / "Plan.Tbx");
  const std::string edge = "1.7976931348623157e308";
  auto scheme = ParseSchemeFile(edge + line.substr(line.find(',')));
  ASSERT_FALSE(scheme);
  EXPECT_EQ(scheme.reason, "value 1 (value of input 1) is out of range");
  auto sections = ParsePercentageFile("1,2,3,4,5,6,7,8,-" + edge + "\r\n");
  ASSERT_FALSE(sections);
  EXPECT_EQ(sections.reason, "value 9 (per24) is out of range");
  EXPECT_TRUE(ParsePercentageFile("1,2,3,4,5,6,7,8,-1.79769313486231E+308\r\n"));

  Scheme s = PlanScheme();
  s.SetInputText(2, edge);
  auto bytes = SchemeFileBytes(s);
  ASSERT_FALSE(bytes);
  EXPECT_EQ(bytes.reason, "value of input 2 is out of range");
  s = PlanScheme();
  s.Formulas().sections[4] = edge;
  EXPECT_FALSE(PercentageFileBytes(s));
  s = PlanScheme();
  s.EditGroup(3, [](GroupBox& g) { g.height = kLargest; });  // the 200-wide Text field
  EXPECT_FALSE(RecordFileBytes(s));
  EXPECT_FALSE(FitNumberText(kLargest, 200));
  EXPECT_EQ(FitNumberText(1e305, 15), "1E+305");
}

TEST(ValueLimits, RecordNumbersLoadOnlyWhenASaveCanWriteThemBack) {
  const struct {
    int record;
    RecordField field;
    const char* text;
    bool loads;
  } cases[] = {
      {3, RecordField::Height, "1e300", false},  // 1E+300 does not fit five characters
      {3, RecordField::Height, "99999", true},
      {3, RecordField::Width, "1E+305", true},    // fits its 15 characters
      {2, RecordField::Left, "-.125", true},      // written back as -0.13
      {GroupFirstRecord(1), RecordField::Text, "1.7976931348623157e308", false},
      {GroupFirstRecord(1), RecordField::Text, "1e308", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(FieldName(c.field)) + " of record " + std::to_string(c.record) + " = " + c.text);
    TempFolder dir;
    for (const char* name : {"Plan.Tbx", "Plan.Tbx3"}) fs::copy_file(kPlanFixture / name, dir / name);
    std::string records = ReadBytes(kPlanFixture / "Plan.Tbx2");
    const FieldLayout l = LayoutOf(c.field);
    std::string padded = c.text;
    padded.resize(l.width, ' ');
    records.replace(static_cast<size_t>(c.record - 1) * kRecordLength + l.offset, l.width, padded);
    WriteBytes(dir / "Plan.Tbx2", records);

    EvalFunc eval;
    auto loaded = LoadScheme(*SharedPaths(dir / "Plan.Tbx"), LoadForm::Full, eval);
    ASSERT_EQ(loaded.ok(), c.loads) << loaded.reason;
    if (loaded) {
      EXPECT_TRUE(CheckEncodable(*loaded)) << CheckEncodable(*loaded).reason;
    } else {
      EXPECT_NE(loaded.reason.find(std::string(FieldName(c.field)) + " is out of range"), std::string::npos) << loaded.reason;
    }
  }
}

TEST(ValueLimits, ATextCutToItsWidthReadsBackAsItWasWritten) {
  // A formula read from a foreign file may hold zero bytes; a line break grows by one byte when
  // written (CR LF), which cuts the text so that it ends in them.
  Scheme s = PlanScheme();
  const std::string formula = "(I1\n" + std::string(140, 'x') + std::string(5, '\0') + ",";
  ASSERT_EQ(formula.size(), 150u);
  s.SetFormula(5, formula);
  auto bytes = RecordFileBytes(s);
  ASSERT_TRUE(bytes);
  const std::string field = bytes->substr(static_cast<size_t>(FormulaRecord(5) - 1) * kRecordLength + LayoutOf(RecordField::Formula).offset, 150);
  EXPECT_EQ(field, "(I1\r\n" + std::string(140, 'x') + std::string(5, ' '));
  auto records = RecordFile::Parse(*bytes);
  ASSERT_TRUE(records);
  s.SetFormula(5, records->Text(FormulaRecord(5), RecordField::Formula));
  EXPECT_EQ(RecordFileBytes(s).value, bytes.value);
}

}  // namespace
}  // namespace tabulix::persistence
