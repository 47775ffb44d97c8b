/*
 * Converts between doubles and the decimal texts the program shows and reads. Output goes through
 * AppendDigits, which rounds a magnitude to 15 significant digits as a Decimal15 (an exact 128-bit
 * path in FastDecimal15, else a to_chars fallback) and then writes it plainly, as a fraction or in
 * E form. Input goes through ValueOf, which takes short whole numbers through PlainWholeNumber and
 * everything else through GeneralValueOf. RoundTo15Digits, RoundedDisplayText and the Fixed4 text
 * functions reuse these two directions.
 */
#include "numeric_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace tabulix {
namespace {

// Every entry up to 1e22 is exact as a double, so one multiply or divide by an entry gives a
// single correctly rounded result.
constexpr std::array<double, 23> kPow10 = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Bounds for Decimal15::n: a normalized 15-digit value lies in [kTen14, kTen15).
constexpr uint64_t kTen14 = 100000000000000ULL;
constexpr uint64_t kTen15 = 1000000000000000ULL;

constexpr uint64_t Pow5(int k) {
  uint64_t p = 1;
  for (int i = 0; i < k; ++i) p *= 5;
  return p;
}

// 5^27 still fits in 64 bits, which is why FastDecimal15 rejects any k above 27.
constexpr std::array<uint64_t, 28> kPow5 = [] {
  std::array<uint64_t, 28> a{};
  for (int i = 0; i < 28; ++i) a[i] = Pow5(i);
  return a;
}();

// A non-zero finite magnitude rounded to 15 significant digits: value = n * 10^(exp10 - 14),
// with n in [10^14, 10^15).
struct Decimal15 {
  uint64_t n = 0;
  int exp10 = 0;  // decimal exponent of the first digit
};

// Exact rounding with 128-bit integers when |v| lies in [1e-12, 1e15); false otherwise.
bool FastDecimal15(double mag, Decimal15& out) {
  // The negated comparison also rejects NaN.
  if (!(mag >= 1e-12 && mag < 1e15)) return false;
  uint64_t bits = 0;
  std::memcpy(&bits, &mag, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);          // mag is positive and normal here
  const uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
  const int e = biased - 1075;                              // mag = m * 2^e exactly
  // floor(log10(2^(e+52))) estimated from the binary exponent; corrected below.
  int d = ((e + 52) * 78913) >> 18;
  // The estimate d can be off by one, so each attempt rescales and moves d toward n's range. For
  // 123.5: e is -46, the estimate gives d = 1, and k = 13 gives n = 1.235e15, which is too large.
  // The next attempt has d = 2, k = 12 and n = 1.235e14.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = 14 - d;
    if (k < 0 || k > 27) return false;
    // x * 2^(k+e) = m * 10^k * 2^e = mag * 10^k. m < 2^53 and 5^k < 2^63, so the product fits in
    // 128 bits.
    const unsigned __int128 x = static_cast<unsigned __int128>(m) * kPow5[k];
    const int shift = -(k + e);  // x * 2^(k+e) = mag * 10^k
    // A positive shift leaves the discarded bits as a remainder to round on; otherwise the caller
    // falls back to text.
    if (shift <= 0 || shift >= 120) return false;
    const unsigned __int128 one = 1;
    uint64_t n = static_cast<uint64_t>(x >> shift);
    if (n >= kTen15) { ++d; continue; }
    if (n < kTen14) { --d; continue; }
    const unsigned __int128 rem = x & ((one << shift) - 1);
    const unsigned __int128 half = one << (shift - 1);
    // Rounds half to even on the discarded bits.
    if (rem > half || (rem == half && (n & 1))) ++n;
    // Rounding 999999999999999.5 up carries to 10^15, so the value is renormalized to 10^14 with
    // the exponent raised by one.
    if (n == kTen15) { n = kTen14; ++d; }
    out.n = n;
    out.exp10 = d;
    return true;
  }
  return false;
}

// The fallback asks for 14 digits after the point, which is 15 significant digits. It then reads
// the digits and exponent back from that text.
Decimal15 ToDecimal15(double mag) {
  Decimal15 dec;
  if (FastDecimal15(mag, dec)) return dec;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, 14);
  *res.ptr = '\0';
  // d.dddddddddddddde+XX
  uint64_t n = static_cast<uint64_t>(buf[0] - '0');
  const char* p = buf + 2;
  for (int i = 0; i < 14; ++i) n = n * 10 + static_cast<uint64_t>(*p++ - '0');
  ++p;  // 'e'
  const bool negExp = *p == '-';
  ++p;
  int ex = 0;
  while (*p) ex = ex * 10 + (*p++ - '0');
  dec.n = n;
  dec.exp10 = negExp ? -ex : ex;
  return dec;
}

// The significant digits of n without trailing zeros; returns their count.
int SignificantDigits(uint64_t n, char* digits) {
  // Fills all 15 positions, most significant first, so n must be below 10^15.
  char tmp[16];
  for (int i = 14; i >= 0; --i) {
    tmp[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  int count = 15;
  while (count > 1 && tmp[count - 1] == '0') --count;
  std::memcpy(digits, tmp, static_cast<size_t>(count));
  return count;
}

// Writes the 15-digit form. leadingZero: "0.5" (NumberText) or ".5" (SignText/ShortText).
void AppendDigits(std::string& out, double value, bool leadingZero) {
  // Negative zero also compares equal to 0, so it prints as "0" with no sign.
  if (value == 0 || std::isnan(value)) {
    out.push_back('0');
    return;
  }
  if (std::isinf(value)) {
    out.append(value < 0 ? "-1E+309" : "1E+309");
    return;
  }
  if (value < 0) out.push_back('-');
  const double mag = std::fabs(value);
  // Whole magnitudes below 1e15 skip the rounding, so 1234567 prints as "1234567".
  if (mag < 1e15 && mag == std::floor(mag)) {  // whole numbers: plain integer text
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(mag));
    out.append(buf, r.ptr);
    return;
  }
  const Decimal15 dec = ToDecimal15(mag);
  char digits[16];
  const int count = SignificantDigits(dec.n, digits);
  const int d = dec.exp10;
  // E form is used when the first digit's exponent is below -4 or at least 15, with a two-digit
  // exponent: 1.5e-5 prints as "1.5E-05".
  if (d < -4 || d >= 15) {
    out.push_back(digits[0]);
    if (count > 1) {
      out.push_back('.');
      out.append(digits + 1, static_cast<size_t>(count - 1));
    }
    out.push_back('E');
    out.push_back(d < 0 ? '-' : '+');
    const int ad = d < 0 ? -d : d;
    if (ad < 10) out.push_back('0');
    char eb[8];
    auto r = std::to_chars(eb, eb + sizeof eb, ad);
    out.append(eb, r.ptr);
    return;
  }
  // When rounding to 15 digits leaves no fraction, zeros pad the whole part. Otherwise the point
  // splits the digits, so 123.5 (digits "1235", d = 2) prints as "123.5".
  if (d >= 0) {
    const int intDigits = d + 1;
    if (count <= intDigits) {
      out.append(digits, static_cast<size_t>(count));
      out.append(static_cast<size_t>(intDigits - count), '0');
    } else {
      out.append(digits, static_cast<size_t>(intDigits));
      out.push_back('.');
      out.append(digits + intDigits, static_cast<size_t>(count - intDigits));
    }
    return;
  }
  // Covers d from -1 to -4. For 0.00123, d = -3, so two zeros follow the point: "0.00123", or
  // ".00123" without the leading zero.
  if (leadingZero) out.push_back('0');
  out.push_back('.');
  out.append(static_cast<size_t>(-d - 1), '0');
  out.append(digits, static_cast<size_t>(count));
}

// Blanks, tabs and newlines are skipped between digits as well as before the number.
bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The general reader, from position i past the leading blanks. Its digit buffers take 1.6 KB of
// stack, which the whole numbers read by ValueOf itself do not set up.
[[gnu::noinline]] double GeneralValueOf(std::string_view text, size_t i) {
  const size_t len = text.size();
  auto skip = [&] {
    while (i < len && IsSkipped(text[i])) ++i;
  };
  // "&H" and "&O" read hexadecimal or octal digits until a digit that is not valid in the base.
  // Any other letter after "&" gives 0, and no sign is read.
  if (i < len && text[i] == '&') {
    ++i;
    skip();
    if (i >= len) return 0;
    const char kind = text[i];
    int base = 0;
    if (kind == 'H' || kind == 'h') base = 16;
    else if (kind == 'O' || kind == 'o') base = 8;
    else return 0;
    ++i;
    double v = 0;
    for (;; ++i) {
      skip();
      if (i >= len) break;
      const int dv = HexDigit(text[i]);
      if (dv < 0 || dv >= base) break;
      v = v * base + dv;
    }
    return v;
  }
  bool neg = false;
  if (i < len && (text[i] == '+' || text[i] == '-')) {
    neg = text[i] == '-';
    ++i;
  }
  // Significant digits, kept in a buffer for the exact slow path and counted for the fast one.
  char digits[800];
  int nd = 0;             // digits stored (leading zeros dropped)
  int dropped = 0;        // significant digits beyond the buffer
  int pointShift = 0;     // decimal exponent adjustment from digits after the point
  bool any = false;
  uint64_t mant = 0;
  int mantDigits = 0;
  auto addDigit = [&](char c, bool afterPoint) {
    any = true;
    // Leading zeros are not stored, but after the point they still move the exponent: "0.05"
    // stores "5" with pointShift -2.
    if (nd == 0 && c == '0') {
      if (afterPoint) --pointShift;
      return;
    }
    // Digits past the 800-digit buffer are counted in dropped. Those before the point raise the
    // exponent so the magnitude stays right.
    if (nd < static_cast<int>(sizeof digits)) {
      digits[nd++] = c;
      if (afterPoint) --pointShift;
    } else {
      ++dropped;
      if (!afterPoint) ++pointShift;
    }
    // mant keeps at most the first 19 digits, which is the most that fit in 64 bits without
    // overflow.
    if (mantDigits < 19) {
      mant = mant * 10 + static_cast<uint64_t>(c - '0');
      ++mantDigits;
    }
  };
  for (;; ++i) {
    skip();
    if (i >= len || text[i] < '0' || text[i] > '9') break;
    addDigit(text[i], false);
  }
  if (i < len && text[i] == '.') {
    ++i;
    for (;; ++i) {
      skip();
      if (i >= len || text[i] < '0' || text[i] > '9') break;
      addDigit(text[i], true);
    }
  }
  // Text with no digits, such as "-" or "E5", reads as 0.
  if (!any) return 0;
  long long exp = 0;
  if (i < len && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    skip();
    bool expNeg = false;
    if (i < len && (text[i] == '+' || text[i] == '-')) {
      expNeg = text[i] == '-';
      ++i;
    }
    for (;; ++i) {
      skip();
      if (i >= len || text[i] < '0' || text[i] > '9') break;
      // Exponent digits stop accumulating once the value passes 100000, so a long exponent cannot
      // overflow.
      if (exp < 100000) exp = exp * 10 + (text[i] - '0');
    }
    if (expNeg) exp = -exp;
  }
  // Only zero digits were read, so the result is a zero that keeps the sign.
  if (nd == 0) return neg ? -0.0 : 0.0;
  const long long scale = exp + pointShift;
  // The fast path needs every digit in mant, mant exact as a double, and |scale| at most 22. Then
  // one multiply or divide rounds once: "12.5" is 125 / 10.
  if (dropped == 0 && mantDigits == nd && mant < (1ULL << 53) && scale >= -22 && scale <= 22) {
    double v = static_cast<double>(mant);
    v = scale >= 0 ? v * kPow10[static_cast<size_t>(scale)] : v / kPow10[static_cast<size_t>(-scale)];
    return neg ? -v : v;
  }
  // Exact path: digits e scale.
  char buf[840];
  std::memcpy(buf, digits, static_cast<size_t>(nd));
  int p = nd;
  buf[p++] = 'e';
  auto r = std::to_chars(buf + p, buf + sizeof buf, scale);
  double v = 0;
  auto res = std::from_chars(buf, r.ptr, v, std::chars_format::scientific);
  if (res.ec == std::errc::result_out_of_range) {
    v = scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return neg ? -v : v;
}

}  // namespace

double ValueOf(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsSkipped(text[i])) ++i;
  // Boxes mostly hold whole numbers (" 12", "-3"): read as the general path below reads them.
  if (const auto whole = PlainWholeNumber(text.substr(i))) return *whole;
  return GeneralValueOf(text, i);
}

std::optional<double> PlainWholeNumber(std::string_view text) {
  // Accepts an optional sign and then 1 to 15 digits, with nothing else, not even trailing blanks.
  // Fifteen digits keep the value below 1e15, so it is exact as a double.
  const size_t first = !text.empty() && (text.front() == '-' || text.front() == '+') ? 1 : 0;
  if (text.size() <= first || text.size() - first > 15) return std::nullopt;
  uint64_t whole = 0;
  for (size_t k = first; k < text.size(); ++k) {
    const unsigned digit = static_cast<unsigned char>(text[k]) - unsigned{'0'};
    if (digit > 9) return std::nullopt;
    whole = whole * 10 + digit;
  }
  // "-0" gives negative zero.
  return text.front() == '-' ? -static_cast<double>(whole) : static_cast<double>(whole);
}

void AppendNumberText(std::string& out, double value) { AppendDigits(out, value, true); }

std::string NumberText(double value) {
  std::string s;
  AppendDigits(s, value, true);
  return s;
}

std::string ShortText(double value) {
  std::string s;
  AppendDigits(s, value, false);
  return s;
}

std::string SignText(double value) {
  std::string s;
  // Non-negative values and NaN get a leading blank in place of a sign.
  if (!(value < 0)) s.push_back(' ');
  AppendDigits(s, value, false);
  return s;
}

double RoundTo15Digits(double value) {
  if (value == 0 || !std::isfinite(value)) return value;
  const double mag = std::fabs(value);
  // Whole magnitudes below 1e15 are already exact at 15 digits.
  if (mag < 1e15 && mag == static_cast<double>(static_cast<int64_t>(mag))) return value;
  Decimal15 dec;
  if (FastDecimal15(mag, dec)) {
    const int k = 14 - dec.exp10;
    if (k >= 0 && k <= 22) {
      // With k between 0 and 22, n / 10^k rounds once. Other exponents go through the text form.
      const double v = static_cast<double>(dec.n) / kPow10[static_cast<size_t>(k)];
      return value < 0 ? -v : v;
    }
  }
  std::string s;
  AppendDigits(s, value, false);
  return ValueOf(s);
}

// Goes through the text, so the result is the double that the shown four-decimal form reads as.
double Fixed4::ToDoubleSlow() const { return ValueOf(Fixed4Text(*this)); }

void AppendFixed4Text(std::string& out, Fixed4 value) {
  const int64_t raw = value.Raw();
  // Subtracting from 0 in unsigned arithmetic gives the magnitude even for the most negative raw
  // value.
  uint64_t mag = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  if (raw < 0) out.push_back('-');
  const uint64_t whole = mag / 10000;
  unsigned frac = static_cast<unsigned>(mag % 10000);
  // Raw values are ten-thousandths. Raw 12340 gives "1.234". Raw -5000 gives "-.5", because a zero
  // whole part is written only when the fraction is zero too.
  if (whole != 0 || frac == 0) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, whole);
    out.append(buf, r.ptr);
  }
  if (frac != 0) {
    char f[4] = {static_cast<char>('0' + frac / 1000), static_cast<char>('0' + frac / 100 % 10),
                 static_cast<char>('0' + frac / 10 % 10), static_cast<char>('0' + frac % 10)};
    int n = 4;
    while (f[n - 1] == '0') --n;
    out.push_back('.');
    out.append(f, static_cast<size_t>(n));
  }
}

std::string Fixed4Text(Fixed4 value) {
  std::string s;
  AppendFixed4Text(s, value);
  return s;
}

bool IsNumericText(std::string_view text) {
  // Only blanks and tabs are trimmed at the ends. At least one digit is needed before or after the
  // point, so ".5" and "5." pass. An exponent letter must be followed by digits, so "1E" fails.
  size_t i = 0, n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  while (n > i && (text[n - 1] == ' ' || text[n - 1] == '\t')) --n;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  while (i < n && text[i] >= '0' && text[i] <= '9') { ++i; digits = true; }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') { ++i; digits = true; }
  }
  if (!digits) return false;
  if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    bool expDigits = false;
    while (i < n && text[i] >= '0' && text[i] <= '9') { ++i; expDigits = true; }
    if (!expDigits) return false;
  }
  return i == n;
}

std::string RoundedDisplayText(std::string_view text, int decimals) {
  // Non-numeric text is returned unchanged.
  if (!IsNumericText(text)) return std::string(text);
  const double value = ValueOf(text);
  if (value == 0 || !std::isfinite(value)) return NumberText(value);
  const Decimal15 dec = ToDecimal15(std::fabs(value));
  char digits[16];
  const int count = SignificantDigits(dec.n, digits);
  // Digit i has weight 10^(exp10 - i); keep those of weight >= 10^-decimals.
  const int keep = dec.exp10 + decimals + 1;
  if (keep >= count) return NumberText(value);
  uint64_t kept = 0;
  for (int i = 0; i < keep; ++i) kept = kept * 10 + static_cast<uint64_t>(digits[i] - '0');
  // A negative keep means every digit lies below the kept precision, so the value rounds to 0.
  const int next = keep >= 0 ? digits[keep] - '0' : 0;
  if (next >= 5) ++kept;  // halves away from zero on the magnitude
  std::string s;
  if (value < 0) s.push_back('-');
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, kept);
  s.append(buf, r.ptr);
  s.append("E-");
  s.append(std::to_string(decimals));
  // Reparsing through ValueOf and NumberText gives the rounded value the same text form as other
  // numbers.
  return NumberText(ValueOf(s));
}

}  // namespace tabulix
