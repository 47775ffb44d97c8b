#include "persistence/code_page.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace tabulix::persistence {
namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones map to the control character of the
// same number.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at `i`; returns the code point (or -1 for an invalid byte) and
// advances `i` past what was consumed.
int64_t NextCodePoint(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; min = 0x80; }
  else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; min = 0x800; }
  else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; min = 0x10000; }
  else { ++i; return -1; }
  if (i + static_cast<size_t>(extra) >= s.size()) {
    ++i;
    return -1;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((b & 0xC0) != 0x80) { ++i; return -1; }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return -1; }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

// True when every byte is below 0x80 and none is `avoid`: such a text is the same in UTF-8
// and in the code page. Most texts are; they are looked at 8 bytes at a time.
bool PlainAscii(std::string_view s, char avoid) {
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, s.data() + i, sizeof word);
    if (word & 0x8080808080808080ull) return false;
  }
  for (; i < s.size(); ++i) {
    if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
  }
  return std::memchr(s.data(), avoid, s.size()) == nullptr;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const int64_t cp = NextCodePoint(utf8, i);
    const int byte = cp < 0 ? -1 : ByteOf(static_cast<char32_t>(cp));
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

bool CanEncode(char32_t c) { return ByteOf(c) >= 0; }

std::optional<char32_t> FirstUnencodable(std::string_view utf8) {
  if (PlainAscii(utf8, '\0')) return std::nullopt;
  for (size_t i = 0; i < utf8.size();) {
    const int64_t cp = NextCodePoint(utf8, i);
    if (cp < 0) return U'\uFFFD';
    if (ByteOf(static_cast<char32_t>(cp)) < 0) return static_cast<char32_t>(cp);
  }
  return std::nullopt;
}

std::string Utf8Of(char32_t c) {
  std::string out;
  AppendUtf8(out, c);
  return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : static_cast<char32_t>(b));
  }
  return out;
}

std::string EncodeTextField(std::string_view utf8) {
  if (PlainAscii(utf8, '\n')) return std::string(utf8);
  std::string lines;
  lines.reserve(utf8.size());
  for (const char c : utf8) {
    if (c == '\n') {
      // The CRs right before it are part of the line break (an existing CR LF, or stray ones
      // that a load would keep but one, a save after it one fewer, and so on).
      while (!lines.empty() && lines.back() == '\r') lines.pop_back();
      lines.push_back('\r');
    }
    lines.push_back(c);
  }
  return Utf8ToCp1252(lines);
}

std::string DecodeTextField(std::string_view bytes) {
  if (PlainAscii(bytes, '\r')) return std::string(bytes);
  const std::string text = Cp1252ToUtf8(bytes);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace tabulix::persistence
