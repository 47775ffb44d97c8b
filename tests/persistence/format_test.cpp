// The bytes of the scheme, record and percentage files, and the readers' rules.
#include <gtest/gtest.h>

#include <optional>

#include <charconv>
#include <cmath>

#include "core/scheme.h"
#include "persistence/code_page.h"
#include "persistence/scheme_format.h"
#include "test_support.h"

namespace tabulix::persistence {
namespace {

using namespace testing_support;

// Records are numbered from 1, and a field starts at (record - 1) * kRecordLength plus its layout
// offset. With 481-byte records, the Left field of record 1 is at byte 200, and record 7 starts at
// byte 2886.
std::string_view Field(const std::string& bytes, int record, RecordField field) {
  const FieldLayout l = LayoutOf(field);
  return std::string_view(bytes).substr(static_cast<size_t>(record - 1) * kRecordLength + l.offset, l.width);
}

// resize pads with spaces up to width and cuts anything longer, so the result is always exactly
// width bytes.
std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

TEST(SchemeFormat, WritesTheGoldenPlanToTheByte) {
  const Scheme plan = PlanScheme();
  EXPECT_EQ(*SchemeFileBytes(plan), ReadBytes(kPlanFixture / "Plan.Tbx"));
  EXPECT_EQ(*PercentageFileBytes(plan), ReadBytes(kPlanFixture / "Plan.Tbx3"));
  EXPECT_EQ(*RecordFileBytes(plan), ReadBytes(kPlanFixture / "Plan.Tbx2"));
}

// A fresh scheme writes 219 comma-separated values on one CR LF line. The first 217 are zero, and
// the last two are 2400 and 2040. The percentage file holds nine zeros.
TEST(SchemeFormat, ANewSchemeWritesZerosAndAFullRecordFile) {
  const Scheme fresh;
  std::string expected;
  for (int i = 0; i < 216; ++i) expected += "0,";
  expected += "0,2400,2040\r\n";
  EXPECT_EQ(*SchemeFileBytes(fresh), expected);
  EXPECT_EQ(*PercentageFileBytes(fresh), "0,0,0,0,0,0,0,0,0\r\n");

  const std::string records = *RecordFileBytes(fresh);
  // 41847 bytes is 87 records of 481 bytes each, and even an empty scheme writes them all.
  ASSERT_EQ(records.size(), 41847u);
  // A label record: its fields at their offsets, unused ones zero bytes.
  EXPECT_EQ(Field(records, 7, RecordField::Text), std::string(200, ' '));
  EXPECT_EQ(Field(records, 7, RecordField::Left), Padded("0", 15));
  EXPECT_EQ(Field(records, 7, RecordField::Width), Padded("1200", 15));
  EXPECT_EQ(Field(records, 7, RecordField::Visible), "Fals");
  EXPECT_EQ(Field(records, 7, RecordField::Height), "345  ");
  EXPECT_EQ(Field(records, 7, RecordField::Border), "0");
  EXPECT_EQ(Field(records, 7, RecordField::Bold), "Fals");
  EXPECT_EQ(Field(records, 7, RecordField::BackColor), "1611926");  // RGB(226,245,245) cut to 7 digits
  EXPECT_EQ(Field(records, 7, RecordField::Align), "2");
  for (RecordField unused : {RecordField::Heading, RecordField::Formula, RecordField::GraphShown, RecordField::GraphText}) {
    // Fields a label record does not use are filled with NUL bytes to their full width, not with
    // spaces.
    EXPECT_EQ(Field(records, 7, unused), std::string(LayoutOf(unused).width, '\0')) << FieldName(unused);
  }
  // The heading record uses the Heading field, padded with spaces; its Text field stays NULs.
  EXPECT_EQ(Field(records, kHeadingRecord, RecordField::Heading), Padded("Heading", 30));
  EXPECT_EQ(Field(records, kHeadingRecord, RecordField::Text), std::string(200, '\0'));
  EXPECT_EQ(Field(records, kGraphRecord, RecordField::GraphShown), "Fals");
  // In the fifth record of the block that GroupFirstRecord(7) starts, Visible is written while
  // Left is left as NULs.
  EXPECT_EQ(Field(records, GroupFirstRecord(7) + 4, RecordField::Visible), "Fals");
  EXPECT_EQ(Field(records, GroupFirstRecord(7) + 4, RecordField::Left), std::string(15, '\0'));
}

// Every over-long value is one character past its field: 151 into 150, 31 into 30 and 201 into
// 200. Only the leading part is kept. The colour 16777215 loses its last digit in the 7-wide
// field.
TEST(SchemeFormat, RecordFieldsAreCutToTheirWidths) {
  Scheme s;
  s.SetFormula(4, std::string(151, 'A'));
  s.EditHeading([](HeadingBox& h) { h.text = std::string(31, 'H'); });
  s.EditLabel(3, [](LabelBox& l) {
    l.text = std::string(201, 'L');
    l.back = tabulix::colours::kWhite;
  });
  s.EditPie([](PlacedPie& p) { p.legendNames[8] = std::string(31, 'N'); });
  const std::string records = *RecordFileBytes(s);
  EXPECT_EQ(Field(records, FormulaRecord(4), RecordField::Formula), std::string(150, 'A'));
  EXPECT_EQ(Field(records, kHeadingRecord, RecordField::Heading), std::string(30, 'H'));
  EXPECT_EQ(Field(records, 3, RecordField::Text), std::string(200, 'L'));
  EXPECT_EQ(Field(records, 3, RecordField::BackColor), "1677721");  // white, 16777215
  // legendNames is indexed from 0 while LegendNameRecord counts from 1, so entry 8 lands in
  // LegendNameRecord(9).
  EXPECT_EQ(Field(records, LegendNameRecord(9), RecordField::GraphText), std::string(30, 'N'));
}

// Each input writes three values (value, left, top), so inputs take values 1 to 180 and answer 1's
// value is index 180. The text "12abc" is written as 12, and an answer showing an error text as 0.
// Positions round halves to even: 1850.5 gives 1850, 1851.5 gives 1852, -0.5 gives 0, and
// 2.5000001 gives 3.
TEST(SchemeFormat, BoxValuesAndPositionsAsWritten) {
  Scheme s;
  s.SetInputText(1, "12abc");
  s.SetAnswerText(1, "*ERR-DIV");
  s.SetInputText(2, "1E+15");
  s.SetInputText(3, ".00001");
  s.SetInputText(4, "-.5");
  const double places[][2] = {{1850.5, 1851.5}, {-0.5, 2.5000001}};
  for (int n = 5; n <= 6; ++n) {
    s.EditInput(n, [&](InputBox& b) {
      b.left = places[n - 5][0];
      b.top = places[n - 5][1];
    });
  }
  const auto values = ParseValueList(*SchemeFileBytes(s), kSchemeValueCount);
  ASSERT_TRUE(values);
  const std::string line = *SchemeFileBytes(s);
  EXPECT_TRUE(line.starts_with("12,0,0,1E+15,0,0,1E-05,0,0,-0.5,0,0,0,1850,1852,0,0,3,"));
  EXPECT_EQ((*values)[180], 0);  // answer 1 showing an error text
}

// 3e9 does not fit the whole-number range of a scheme value. A height of 123456 has six digits and
// cannot go into the five-wide Height field. "1E999" overflows, so CheckEncodable refuses that
// scheme too.
TEST(SchemeFormat, ValuesThatCannotBeWrittenAreRefused) {
  Scheme s;
  s.EditInput(7, [](InputBox& b) { b.left = 3e9; });
  auto r = SchemeFileBytes(s);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.reason, "left of input 7 is out of range");

  Scheme t;
  t.EditLabel(2, [](LabelBox& l) { l.height = 123456; });
  auto q = RecordFileBytes(t);
  ASSERT_FALSE(q);
  EXPECT_EQ(q.reason, "height of label 2 (123456) is out of range");

  Scheme u;
  u.SetInputText(1, "1E999");
  EXPECT_FALSE(CheckEncodable(u));
}

// Decimals are dropped before any whole digit. 345.57 in five places keeps one decimal, 345.6, and
// -345.5 rounds to -346. 99999 fits five places, but 100000 needs six and is refused; NaN never
// fits.
TEST(SchemeFormat, NumbersTooWideForAFieldLoseDecimalsFirst) {
  EXPECT_EQ(FitNumberText(1234.28571428571, 15), "1234.2857142857");
  EXPECT_EQ(FitNumberText(345.57, 5), "345.6");
  EXPECT_EQ(FitNumberText(-345.5, 5), "-346");  // halves to even
  EXPECT_EQ(FitNumberText(99999, 5), "99999");
  EXPECT_EQ(FitNumberText(100000, 5), std::nullopt);
  EXPECT_EQ(FitNumberText(NAN, 15), std::nullopt);
  // NumberFits answers as FitNumberText does, on both sides of its plain whole numbers.
  const double values[] = {0.0, -0.4, 0.6, 1.5, -9.4, 9.6, 99.5, -999.7, 9998.9, 99999.0, 123456.789, -1e13,
                           99999999999999.4, 1e15, 1.5e100, -1e300, 1.7976931348623157e308, NAN};
  // Every width is tried with every value, including ones that only fit wide fields and the
  // largest double.
  for (size_t width : {1, 2, 5, 7, 15, 30, 200}) {
    for (double v : values) EXPECT_EQ(NumberFits(v, width), FitNumberText(v, width).has_value()) << v << " in " << width;
  }
}

// Blanks around the number and a single leading sign are allowed. A dot may open or close the
// digits. The exponent letter is E or D in either case and needs digits after it. Too small a
// value becomes zero with its sign kept, as in -1D-400. Too large a value is refused unless the
// digits are zero, as in 0E999. Hex, &H, inf, nan, commas and a blank after the sign are refused.
TEST(SchemeFormat, ParseNumberAcceptsTheFileForms) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"5", 5}, {" 5 ", 5}, {"\t-2.5", -2.5}, {"0.5", 0.5}, {".5", 0.5}, {"-.25", -0.25}, {"+3", 3},
      {"1E+15", 1e15}, {"1.5E-07", 1.5e-7}, {"2D3", 2000}, {"5.", 5}, {"1e-400", 0},
      {"", std::nullopt}, {" ", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
      {"1E", std::nullopt}, {".", std::nullopt}, {"1,5", std::nullopt}, {"1E999", std::nullopt},
      {"&H10", std::nullopt}, {"- 5", std::nullopt},
      // Forms a general number reader takes and the files do not have.
      {"+-5", std::nullopt}, {"-+5", std::nullopt}, {"inf", std::nullopt}, {"-nan", std::nullopt},
      {"0x10", std::nullopt}, {"1.2.3", std::nullopt}, {"1e+", std::nullopt}, {"2D", std::nullopt},
      {"1d5D", std::nullopt}, {"1.5e-3d", std::nullopt}, {"-", std::nullopt}, {"+", std::nullopt},
      // The exponent letter in either case; out of range below and above.
      {"1.d2", 100}, {"-2e1", -20}, {"+.5E1", 5}, {"-1D-400", -0.0}, {"0E999", 0}, {"-0.0e99999", -0.0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

// The expected value comes from std::from_chars, which takes no leading '+', so the plus is
// dropped for it. Values past 2^53 such as -9007199254740993 must round the same way, and -0 must
// keep its sign.
TEST(SchemeFormat, ParseNumberReadsWholeNumbersBitForBitAroundFifteenDigits) {
  for (const char* text : {"0", "-0", "+0", "007", "-123", "999999999999999", "-999999999999999",
                           "9999999999999999", "-9007199254740993", "18446744073709551617", "123456789012345678901"}) {
    const std::string_view plain = text[0] == '+' ? text + 1 : text;
    double expected = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), expected);
    const auto value = ParseNumber(text);
    ASSERT_TRUE(value.has_value()) << text;
    EXPECT_TRUE(*value == expected && std::signbit(*value) == std::signbit(expected)) << '"' << text << "\" " << *value;
  }
}

// ToLong rounds halves to even within the 32-bit signed range, so 2147483648 is refused while
// -2147483648 is kept. ToInteger uses the 16-bit range, so 32767.4 gives 32767 and 32768 is
// refused.
TEST(SchemeFormat, WholeNumberTypesRoundHalvesToEvenWithinRange) {
  EXPECT_EQ(ToLong(1850.5), 1850);
  EXPECT_EQ(ToLong(1851.5), 1852);
  EXPECT_EQ(ToLong(-2.5), -2);
  EXPECT_EQ(ToLong(2147483647.0), 2147483647);
  EXPECT_EQ(ToLong(2147483648.0), std::nullopt);
  EXPECT_EQ(ToLong(-2147483648.0), -2147483647 - 1);
  EXPECT_EQ(ToInteger(32767.4), 32767);
  EXPECT_EQ(ToInteger(32768), std::nullopt);
}

TEST(SchemeFormat, ValueListsReadAcrossLineEndsAndBlanks) {
  // Commas, LF, CR LF and blank lines all separate values, and blanks around a value are ignored.
  auto r = ParseValueList("1, 2 ,.5\n-0.5,1E+2\r\n\r\n6,7", 7);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, (std::vector<double>{1, 2, 0.5, -0.5, 100, 6, 7}));
  // Whatever follows the values wanted is not read.
  EXPECT_TRUE(ParseValueList("1,2,3,junk", 3));

  const struct {
    const char* bytes;
    const char* reason;
  } bad[] = {
      {"1,2", "holds too few values: expected 3, found 2"},
      {"", "holds too few values: expected 3, found 0"},
      {"1,x,3", "value 2 is not a number: \"x\""},
      {"1,,3", "value 2 is not a number: \"\""},
      {"1,2,\r\n", "value 3 is not a number: \"\""},
  };
  // Failures give the 1-based position and the text quoted. A trailing comma before CR LF leaves
  // value 3 empty.
  for (const auto& c : bad) {
    auto f = ParseValueList(c.bytes, 3);
    ASSERT_FALSE(f) << c.bytes;
    EXPECT_EQ(f.reason, c.reason);
  }
}

TEST(SchemeFormat, SchemeFileItemsAreCheckedAgainstTheirTypes) {
  std::string values;
  // The first value gets no leading comma, and 219 values are built. Value 217 is the heading
  // option, and 40000 is past the 16-bit range.
  for (int i = 1; i <= 219; ++i) values += (i == 1 ? "" : ",") + std::string(i == 217 ? "40000" : "0");
  auto r = ParseSchemeFile(values);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.reason, "value 217 (heading option) is out of range");

  // Input 1's value stays 0.5, while its left 1.5 and top 2.5 both round to 2, halves going to
  // even.
  values = "0.5,1.5,2.5";
  for (int i = 4; i <= 219; ++i) values += ",0";
  auto ok = ParseSchemeFile(values);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->inputs[0].value, 0.5);
  EXPECT_EQ(ok->inputs[0].left, 2);
  EXPECT_EQ(ok->inputs[0].top, 2);

  values = "0,1,2";
  // Value 183 is answer 1's top, since inputs fill values 1 to 180 and each answer has value, left
  // and top. 9e9 is past the 32-bit range.
  for (int i = 4; i <= 219; ++i) values += i == 183 ? ",9e9" : ",0";
  EXPECT_EQ(ParseSchemeFile(values).reason, "value 183 (top of answer 1) is out of range");
}

TEST(SchemeFormat, RecordFileNeedsEightySevenRecords) {
  // One byte short of 87 full records is refused, and the reason names the size found.
  auto r = RecordFile::Parse(std::string(41846, ' '));
  ASSERT_FALSE(r);
  EXPECT_NE(r.reason.find("41846"), std::string::npos);
  // 88 full records plus 7 stray bytes parse; the count is 88, so the partial record is not
  // counted.
  auto longer = RecordFile::Parse(std::string(41847 + 481 + 7, ' '));
  ASSERT_TRUE(longer);
  EXPECT_EQ(longer->Count(), 88);
}

TEST(SchemeFormat, RecordFieldsReadTrimmedAndFlagsOnlyAsTrue) {
  std::string bytes = *RecordFileBytes(PlanScheme());
  auto r = RecordFile::Parse(bytes);
  ASSERT_TRUE(r);
  // Text is trimmed, and its CR LF comes back as "\n".
  EXPECT_EQ(r->Text(2, RecordField::Text), "Total\nsum");
  EXPECT_EQ(*r->Number(1, RecordField::Left), 1850);
  EXPECT_TRUE(r->Flag(1, RecordField::Visible));
  EXPECT_FALSE(r->Flag(3, RecordField::Visible));
  // "true", "TRUE " and anything else count as off.
  bytes.replace(245, 4, "true");
  EXPECT_FALSE(RecordFile::Parse(bytes)->Flag(1, RecordField::Visible));
  // Bytes 200 to 214 are record 1's Left field. The reason names the record, its box, the field
  // and the trimmed text.
  bytes.replace(200, 15, "12x            ");
  auto bad = RecordFile::Parse(bytes)->Number(1, RecordField::Left);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.reason, "record 1 (label 1): Left is not a number: \"12x\"");
}

// The one question every writer of scheme text asks: what would become "?".
TEST(CodePage, FirstUnencodableIsWhatTheWriterWouldTurnIntoAQuestionMark) {
  // The result is the first code point Windows-1252 cannot hold, or U+FFFD when the UTF-8 is
  // broken. No case text contains '?', so any '?' after conversion comes from the writer and must
  // agree with it.
  const struct {
    const char* utf8;
    std::optional<char32_t> first;
  } cases[] = {
      {"", std::nullopt},
      {"Field length (m)", std::nullopt},
      {"caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x93", std::nullopt},  // é € “” –
      {"\xC2\x81\xC2\x9D", std::nullopt},                                                    // the undefined bytes
      {"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", U'\u017C'},                                // ż first, then ł ć
      {"\xD0\x9F\xD1\x80\xD0\xB8", U'\u041F'},                                              // П
      {"a\xE9\x9D\xA2", U'\u9762'},                                                            // 面
      {"\xF0\x9F\x98\x80", U'\U0001F600'},                                                    // emoji
      {"x\xC3", U'\uFFFD'},                                                                    // cut sequence
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstUnencodable(c.utf8), c.first) << c.utf8;
    EXPECT_EQ(Utf8ToCp1252(c.utf8).find('?') != std::string::npos, c.first.has_value()) << c.utf8;
    // A real code point must be one CanEncode refuses, and its own UTF-8 must appear in the input.
    // U+FFFD stands for broken bytes instead and is skipped.
    if (c.first && *c.first != U'\uFFFD') {
      EXPECT_FALSE(CanEncode(*c.first));
      EXPECT_NE(std::string(c.utf8).find(Utf8Of(*c.first)), std::string::npos) << c.utf8;
    }
  }
  EXPECT_TRUE(CanEncode(U'\u20AC'));
  EXPECT_TRUE(CanEncode(U'\u00FF'));
}

TEST(CodePage, ConvertsBetweenUtf8AndWindows1252) {
  const struct {
    const char* utf8;
    const char* cp1252;
  } cases[] = {
      {"plain", "plain"},
      {"Caf\xC3\xA9", "Caf\xE9"},
      {"\xE2\x82\xAC" "5", "\x80" "5"},            // euro sign
      {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94"},  // curly quotes
      {"\xC5\xB8", "\x9F"},                        // Y with diaeresis
      {"\xC3\xBF", "\xFF"},
  };
  // Each pair must convert in both directions, so the table checks the mapping both ways.
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
  }
  // Characters the code page cannot hold, and broken UTF-8, become "?".
  EXPECT_EQ(Utf8ToCp1252("a\xE2\x9C\x93z"), "a?z");           // check mark
  EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80!"), "?!");          // emoji
  EXPECT_EQ(Utf8ToCp1252("x\xC3"), "x?");                      // cut sequence
  EXPECT_EQ(Utf8ToCp1252("\xFF\xC0\x80"), "???");              // invalid and overlong bytes
  // Undefined bytes survive a round trip.
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8("\x81\x8D\x8F\x90\x9D")), "\x81\x8D\x8F\x90\x9D");
  // Line breaks are CR LF on disk.
  EXPECT_EQ(EncodeTextField("a\nb\r\nc"), "a\r\nb\r\nc");
  EXPECT_EQ(DecodeTextField("a\r\nb"), "a\nb");
  // Stray CRs right before a line break belong to it: one save reaches what every later load
  // and save keeps (before, each save dropped one of them). A CR elsewhere stays.
  EXPECT_EQ(EncodeTextField("a\r\r\r\nb\rc"), "a\r\nb\rc");
  // After one decode and encode, another pass must leave the bytes unchanged, whatever stray CRs
  // the stored text began with.
  for (const char* stored : {"x\r\r\r\r\ny", "\r\r\n", "p\rq\r\n\r"}) {
    const std::string saved = EncodeTextField(DecodeTextField(stored));
    EXPECT_EQ(EncodeTextField(DecodeTextField(saved)), saved) << stored;
  }
}

}  // namespace
}  // namespace tabulix::persistence
