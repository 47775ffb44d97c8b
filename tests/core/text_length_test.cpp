#include "core/text_length.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

TEST(CharacterCount, CountsWhatTheBoxShowsNotBytesOrUtf16Units) {
  const struct {
    const char* text;
    std::size_t characters;
  } cases[] = {
      {"", 0},
      {"Field area (m2)", 15},
      {"caf\xc3\xa9 cr\xc3\xa8me", 10},               // accented letters: two bytes, one character
      {"\xe4\xb8\xad", 1},                             // a CJK character: three bytes
      {"\xf0\x9f\x98\x80", 1},                         // an emoji: four bytes, two UTF-16 units
      {"a\xf0\x9f\x98\x80" "b\xe4\xb8\xad" "c", 5},  // mixed
      {"\r\n", 2},                                     // line ends are characters too
  };
  for (const auto& c : cases) EXPECT_EQ(CharacterCount(c.text), c.characters) << c.text;
}

}  // namespace
}  // namespace tabulix
