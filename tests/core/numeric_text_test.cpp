/*
 * Tests the conversions between numbers and text: ValueOf reads the leading number of a text,
 * NumberText, SignText and ShortText write a value rounded to fifteen significant digits, ToFixed4
 * and Fixed4Text keep four fixed decimals, and RoundedDisplayText rounds a shown text.
 * std::from_chars and std::to_chars serve as the exact reference, and the random tests use fixed
 * seeds so every run sees the same cases.
 */
#include "core/numeric_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace tabulix {
namespace {

// The cases pin the reading rules: blanks, tabs and newlines are skipped even between digits ("1
// 2" gives 12), D works like E as an exponent, an exponent with no digits is dropped ("12E" gives
// 12), a second point ends the number, &H and &O read hex and octal in either case, and a lone
// sign, point or ampersand reads as 0.
TEST(ValueOf, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},          {"abc", 0},          {"*ERR-DIV", 0},     {"12abc", 12},
      {" 5", 5},        {" .5", 0.5},        {"-.25", -0.25},     {"+7", 7},
      {"1 2", 12},      {"\t3\n4", 34},      {"1.5E3", 1500},     {"2D2", 200},
      {"1E+15", 1e15},  {"1.5E-07", 1.5e-7}, {"12E", 12},         {"1.2.3", 1.2},
      {"&H1F", 31},     {"&o17", 15},        {"&", 0},            {"-", 0},
      {".", 0},         {"0.1", 0.1},        {"3.14159265358979", 3.14159265358979},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"0.000000000000000000000000001", 1e-27},
  };
  // EXPECT_EQ compares doubles exactly, so each text must give the very double of its literal; the
  // text is printed in quotes so an empty case can still be seen.
  for (const auto& c : cases) EXPECT_EQ(ValueOf(c.text), c.value) << '"' << c.text << '"';
}

TEST(ValueOf, AgreesWithExactParsingOnRandomDecimals) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20000; ++i) {
    // The whole part runs from 0 to 99999999999, so it has up to eleven digits.
    std::string s = std::to_string(rng() % 100000000000ULL);
    const int frac = static_cast<int>(rng() % 12);
    // A fraction count of 0 adds no point, so plain whole numbers are covered as well.
    if (frac) {
      s += '.';
      for (int k = 0; k < frac; ++k) s += static_cast<char>('0' + rng() % 10);
    }
    double expected = 0;
    // std::from_chars rounds correctly, so its result is the expected value; ASSERT stops at the
    // first mismatch instead of reporting thousands.
    std::from_chars(s.data(), s.data() + s.size(), expected);
    ASSERT_EQ(ValueOf(s), expected) << s;
  }
}

TEST(ValueOf, ReadsWholeNumbersBitForBitAroundFifteenDigits) {
  // Whole numbers take a shorter way; it must give the exact value and the sign of a zero.
  for (const char* text : {"0", "-0", "+0", " -0", "007", "-123", "999999999999999", "-999999999999999",
                           "9999999999999999", "12345678901234567", "-9007199254740993", "18446744073709551617"}) {
    std::string plain = text;
    // std::from_chars takes neither leading blanks nor a '+', so the reference text has them
    // removed first; " -0" becomes "-0".
    plain.erase(0, plain.find_first_not_of(' '));
    if (plain[0] == '+') plain.erase(0, 1);
    double expected = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), expected);
    const double value = ValueOf(text);
    // == treats 0 and -0 as equal, so the sign bit is compared on its own.
    EXPECT_TRUE(value == expected && std::signbit(value) == std::signbit(expected)) << '"' << text << "\" " << value;
  }
}

TEST(NumberTexts, WriteFifteenDigitsInEachForm) {
  const struct {
    double value;
    const char* number;
    const char* sign;
  } cases[] = {
      {0, "0", " 0"},
      {5, "5", " 5"},
      {0.5, "0.5", " .5"},
      {-0.25, "-0.25", "-.25"},
      {0.0001, "0.0001", " .0001"},
      {0.00001, "1E-05", " 1E-05"},
      {1.5e-7, "1.5E-07", " 1.5E-07"},
      {1e15, "1E+15", " 1E+15"},
      {1e14, "100000000000000", " 100000000000000"},
      {999999999999999.9, "1E+15", " 1E+15"},
      {123456789012345678.0, "1.23456789012346E+17", " 1.23456789012346E+17"},
      {0.1 + 0.2, "0.3", " .3"},
      {1.0 / 3, "0.333333333333333", " .333333333333333"},
      {-2.0 / 3, "-0.666666666666667", "-.666666666666667"},
      {1234.5678, "1234.5678", " 1234.5678"},
      {1e-300, "1E-300", " 1E-300"},
      {-1e300, "-1E+300", "-1E+300"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.number) << c.value;
    EXPECT_EQ(SignText(c.value), c.sign) << c.value;
    // ShortText is the sign form without its leading blank: " .5" becomes ".5", while "-.25" stays
    // as it is.
    EXPECT_EQ(ShortText(c.value), std::string(c.sign).substr(c.sign[0] == ' ' ? 1 : 0)) << c.value;
  }
}

// The fast paths must give what the plain text round trip gives, digit for digit.
TEST(NumberTexts, FastPathsMatchTheTextRoundTrip) {
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 0; i < 50000; ++i) {
    // Both signs, with magnitudes from about 1E-20 up to about 1E+19.
    const double v = (unit(rng) - 0.5) * std::pow(10.0, static_cast<int>(rng() % 40) - 20);
    char buf[64];
    // Scientific form with 14 digits after the point gives 15 significant digits; read back, it is
    // the expected rounding.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    double expected = 0;
    std::from_chars(buf, r.ptr, expected);
    ASSERT_EQ(RoundTo15Digits(v), expected) << buf;
    ASSERT_EQ(ValueOf(NumberText(v)), expected) << buf;
    ASSERT_EQ(ValueOf(ShortText(v)), expected) << buf;
  }
}

// 0.03125 becomes .0312 and 0.09375 becomes .0938, rounding each half to the even last digit;
// texts drop trailing zeros and the leading 0.
TEST(Fixed4, RoundsHalvesToEvenAndWritesAtMostFourDecimals) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.03125, ".0312"}, {0.09375, ".0938"}, {2.5, "2.5"},       {15, "15"},
      {-0.03125, "-.0312"}, {0.00004, "0"},   {0.00008, ".0001"}, {-0.5, "-.5"},
      {0, "0"},            {123.45678, "123.4568"}, {9.2e14, "920000000000000"},
  };
  for (const auto& c : cases) {
    const auto f = ToFixed4(c.value);
    ASSERT_TRUE(f) << c.value;
    EXPECT_EQ(Fixed4Text(*f), c.text) << c.value;
  }
  // Values of magnitude 1E15 and up, NaN and infinity give no Fixed4.
  EXPECT_FALSE(ToFixed4(1e15));
  EXPECT_FALSE(ToFixed4(-1e15));
  EXPECT_FALSE(ToFixed4(NAN));
  EXPECT_FALSE(ToFixed4(INFINITY));
  // FromRaw takes the value times 10000, so the smallest int64 prints with four decimals.
  EXPECT_EQ(Fixed4Text(Fixed4::FromRaw(INT64_MIN)), "-922337203685477.5808");
  // Plus gives nothing when the raw sum would overflow.
  EXPECT_FALSE(Fixed4::FromRaw(INT64_MAX).Plus(Fixed4::FromRaw(1)));
}

// "1.005" must give "1.01" although the nearest double to 1.005 lies just below it; texts with an
// exponent, error texts, formulas and texts with letters come back unchanged.
TEST(RoundedDisplayText, RoundsHalvesAwayFromZeroAndDropsTrailingZeros) {
  const struct {
    const char* text;
    int decimals;
    const char* result;
  } cases[] = {
      {"3.1416", 2, "3.14"},   {"2.5", 2, "2.5"},       {"2.999", 2, "3"},
      {"2.125", 2, "2.13"},    {"-2.125", 2, "-2.13"},  {"1.005", 2, "1.01"},
      {"0.004", 2, "0"},       {"0.005", 2, "0.01"},    {".5", 4, "0.5"},
      {" 5", 2, "5"},          {"3.14159", 4, "3.1416"}, {"1E+20", 2, "1E+20"},
      {"*ERR-DIV", 2, "*ERR-DIV"}, {"(I1 + I2)", 4, "(I1 + I2)"}, {"", 2, ""},
      {"Missing  (", 2, "Missing  ("}, {"12abc", 2, "12abc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundedDisplayText(c.text, c.decimals), c.result) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace tabulix
