// Numeric text conversions used wherever a box text becomes a number or a number becomes text.
//
//   ValueOf     leading number of a text (blanks skipped anywhere), 0 when there is none
//   PlainWholeNumber  a sign and up to 15 digits and nothing else, read exactly
//   NumberText  15 significant digits, "0.5", scientific below 1E-4 and from 1E15
//   SignText    " 5", " .5", "-.25": a leading blank for non-negatives, no 0 before the point
//   ShortText   SignText without its leading blank
//   Fixed4      signed 64-bit count of ten-thousandths; Fixed4Text writes at most 4 decimals
//
// Results and intermediate values of the evaluator depend on these texts to the digit, so the
// conversions are exact: the fast paths below give the same value as the text round trip.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabulix {

double ValueOf(std::string_view text);
// A plain whole number: an optional sign and 1 to 15 digits, nothing else (no blanks). Such a
// number is exact in a double; most texts of boxes and most values of the files are one.
std::optional<double> PlainWholeNumber(std::string_view text);
std::string NumberText(double value);
std::string SignText(double value);
std::string ShortText(double value);

// Appending forms for hot paths that reuse a buffer.
void AppendNumberText(std::string& out, double value);

// The value that ShortText(value) reads back as: value rounded to 15 significant digits.
double RoundTo15Digits(double value);

class Fixed4 {
 public:
  constexpr Fixed4() = default;
  static constexpr Fixed4 FromRaw(int64_t tenThousandths) { return Fixed4(tenThousandths); }
  constexpr int64_t Raw() const { return raw_; }
  // Sum; nullopt on overflow.
  std::optional<Fixed4> Plus(Fixed4 other) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(raw_, other.raw_, &sum)) return std::nullopt;
    return Fixed4(sum);
  }
  // The double that Fixed4Text(*this) reads back as.
  double ToDouble() const {
    constexpr int64_t kExact = int64_t{1} << 53;
    if (raw_ % 10000 == 0) return static_cast<double>(raw_ / 10000);  // whole: exact, no division
    if (raw_ > -kExact && raw_ < kExact) return static_cast<double>(raw_) / 10000.0;
    return ToDoubleSlow();
  }
  friend constexpr bool operator==(Fixed4 a, Fixed4 b) { return a.raw_ == b.raw_; }

 private:
  constexpr explicit Fixed4(int64_t raw) : raw_(raw) {}
  double ToDoubleSlow() const;
  int64_t raw_ = 0;
};

// Rounds to the nearest ten-thousandth, halves to even; nullopt on overflow or NaN. Inline: the
// evaluator calls it for every term it adds.
inline std::optional<Fixed4> ToFixed4(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double x = value * 10000.0;
  constexpr double k2p52 = 4503599627370496.0;
  // Below 2^52 adding and taking away 2^52 rounds to the nearest integer, halves to even, as
  // the default rounding mode does; larger magnitudes are integers already or go to nearbyint.
  const double r = x >= 0 ? (x < k2p52 ? (x + k2p52) - k2p52 : std::nearbyint(x))
                          : (x > -k2p52 ? (x - k2p52) + k2p52 : std::nearbyint(x));
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (!(r < kLimit) || r < -kLimit) return std::nullopt;
  return Fixed4::FromRaw(static_cast<int64_t>(r));
}
std::string Fixed4Text(Fixed4 value);
void AppendFixed4Text(std::string& out, Fixed4 value);

// True when the whole text (surrounding blanks allowed) is one number.
bool IsNumericText(std::string_view text);

// The "2 Decimal Places" / "4 Decimal Places" rewrite of an answer's display text: the number
// rounded to `decimals` places (halves away from zero on its 15-digit decimal form) and written
// with NumberText. A text that is not a number is returned unchanged.
std::string RoundedDisplayText(std::string_view text, int decimals);

}  // namespace tabulix
