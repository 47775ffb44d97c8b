/*
 * Tests how ComputePieRows turns the row value texts into a total, two-decimal percent texts,
 * charted flags and pie sections with whole percentages and colours, and how PlacementOf and
 * RowOfColour use that result. Rows are read with ValueOf, every row counts in the total, and a
 * row is charted only when its value is above 1; a total of 0 or below, or one beyond the range of
 * a double, charts nothing.
 */
#include "core/pie_rows.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace tabulix {
namespace {

using Texts = std::array<std::string, kPieRows>;

// Rows not given read "0", so each case needs only its first rows.
Texts Data(std::vector<std::string> given) {
  Texts t;
  t.fill("0");
  for (size_t k = 0; k < given.size(); ++k) t[k] = given[k];
  return t;
}

TEST(PieRows, RowComputation) {
  const struct {
    const char* what;
    std::vector<std::string> data;
    double total;
    std::vector<std::string> percents;  // first rows; the rest "0"
    std::vector<int> sections;          // whole percentages in row order
    bool noTotal;
  } cases[] = {
      {"two rows share 10.5; a half is not charted", {"5", "5", "0.5"}, 10.5, {"47.62", "47.62", "0"}, {48, 48}, false},
      {"a value of exactly 1 is not charted", {"1", "3"}, 4, {"0", "75.00"}, {75}, false},
      {"a value just above 1 is charted", {"1.01", "98.99"}, 100, {"1.01", "98.99"}, {1, 99}, false},
      {"halves go to the even neighbour", {"12.5", "87.5"}, 100, {"12.50", "87.50"}, {12, 88}, false},
      {"one row is the whole", {"", "7"}, 7, {"0", "100.00"}, {100}, false},
      {"texts read as ValueOf: 12 with letters, blanks", {"12abc", " 36"}, 48, {"25.00", "75.00"}, {25, 75}, false},
      {"nothing above 1", {"1", "0.5", "abc"}, 1.5, {"0", "0", "0"}, {}, false},
      // Values that cancel out: no division by a total of 0, nothing charted.
      {"a total of 0", {"5", "-5"}, 0, {"0", "0"}, {}, true},
      {"a negative total", {"5", "-10"}, -5, {"0", "0"}, {}, true},
      // A tiny positive total makes shares far beyond 100: the text says so, the section is
      // kept to the whole circle (and inside a 16-bit whole number).
      {"a share beyond any whole percent", {"1000", "-999.9"}, 1000 - 999.9, {"1000000.00", "0"}, {100}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty previous-text array; only the value texts would use it.
    const PieRows rows = ComputePieRows(Data(c.data), Texts{});
    // A tolerance because totals such as 1000 - 999.9 are not exact in a double.
    EXPECT_NEAR(rows.total, c.total, 1e-9);
    for (size_t k = 0; k < kPieRows; ++k) {
      const std::string expected = k < c.percents.size() ? c.percents[k] : "0";
      EXPECT_EQ(rows.percentTexts[k], expected) << "row " << k + 1;
      // A row is charted exactly when its percent text is not "0".
      EXPECT_EQ(rows.charted[k], expected != "0") << "row " << k + 1;
    }
    std::vector<int> sections;
    for (const PieSection& s : rows.sections) sections.push_back(s.percentage);
    EXPECT_EQ(sections, c.sections);
    EXPECT_EQ(rows.noTotal, c.noTotal);
  }
}

// The percent texts are numbers the scheme files keep: a point, whatever the locale says.
TEST(PieRows, PercentTextsUseAPointInADecimalCommaLocale) {
  // setlocale's returned text may be overwritten by later calls, so the name is copied before
  // switching.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const Texts data = Data({"5", "5", "0.5", "1.25", "98.75"});
  const PieRows inC = ComputePieRows(data, Texts{});
  for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
    // scripts/install-deps generates these locales; without one the test cannot check anything.
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale << " is not generated on this machine";
    // Checks that the locale really uses a comma; otherwise the test would pass without proving
    // anything.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",") << locale;
    const PieRows rows = ComputePieRows(data, Texts{});
    // The saved locale comes back before any check, so failures and later tests run as before.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(rows.percentTexts, inC.percentTexts) << locale;
    // The total is 5 + 5 + 0.5 + 1.25 + 98.75 = 110.5, and 5 / 110.5 is 4.52%.
    EXPECT_EQ(rows.percentTexts[0], "4.52") << locale;
    EXPECT_EQ(rows.sections, inC.sections) << locale;
  }
}

TEST(PieRows, ATotalBeyondTheRangeOfNumbersChartsNothingAndSaysWhy) {
  for (const std::vector<std::string>& data :
       {std::vector<std::string>{"1E308", "1E308"}, std::vector<std::string>{"-1E308", "-1E308", "5"}}) {
    const PieRows rows = ComputePieRows(Data(data), Texts{});
    EXPECT_TRUE(rows.totalTooLarge) << data[0];
    EXPECT_FALSE(rows.noTotal) << data[0];
    EXPECT_TRUE(rows.sections.empty()) << data[0];
    for (const std::string& percent : rows.percentTexts) EXPECT_EQ(percent, "0") << data[0];
  }
  // 1E308 - 1E308 + 5 stays finite, so this total is not too large.
  EXPECT_FALSE(ComputePieRows(Data({"1E308", "-1E308", "5"}), Texts{}).totalTooLarge);
}

TEST(PieRows, ValueTextsOfChartedRowsOnlyAndSectionColoursByRow) {
  Texts before;
  before.fill("old");
  const PieRows rows = ComputePieRows(Data({"0.5", "2.50", "0", "7"}), before);
  // Row 1 (0.5) is not charted, so its value text keeps "old"; charted rows are rewritten, "2.50"
  // as "2.5".
  EXPECT_EQ(rows.valueTexts[0], "old");  // not charted: keeps what it showed
  EXPECT_EQ(rows.valueTexts[1], "2.5");
  EXPECT_EQ(rows.valueTexts[3], "7");
  // LastCharted counts rows from 1, so row 4 (value 7) gives 4.
  EXPECT_EQ(rows.LastCharted(), 4);
  ASSERT_EQ(rows.sections.size(), 2u);
  EXPECT_EQ(rows.sections[0].colour, (Rgb{140, 217, 132}));
  EXPECT_EQ(rows.sections[1].colour, (Rgb{218, 226, 118}));

  Texts names;
  names.fill("n");
  const PiePlacement p = PlacementOf(rows, names);
  // The total 0.5 + 2.5 + 0 + 7 is 10, so rows 2 and 4 show 25.00 and 70.00 and the uncharted rows
  // "0".
  EXPECT_EQ(p.sectionValues, (Texts{"0", "25.00", "0", "70.00", "0", "0", "0", "0", "0"}));  // the 0.5 counts in the total
  EXPECT_EQ(p.legendValues, rows.valueTexts);
  EXPECT_EQ(p.sections, rows.sections);
}

TEST(PieRows, RowOfColourFindsOnlySectionColours) {
  // Each row's section colour maps back to its row counted from 1; any other colour gives 0.
  for (int r = 1; r <= kPieRows; ++r) EXPECT_EQ(RowOfColour(kPieSectionColours[static_cast<size_t>(r - 1)]), r);
  EXPECT_EQ(RowOfColour(Rgb{255, 255, 255}), 0);
  EXPECT_EQ(RowOfColour(Rgb{64, 64, 64}), 0);  // the shadow
  EXPECT_EQ(RowOfColour(Rgb{75, 95, 147}), 0);
}

}  // namespace
}  // namespace tabulix
