// How long a box text is, as the user counts it.
#pragma once

#include <cstddef>
#include <string_view>

namespace tabulix {

// The characters of a UTF-8 text: its code points, so that "é", "中" and "😀" are one character
// each, as the box shows them. Every byte that does not continue a sequence begins one; a stray
// continuation byte adds nothing. Used by the width rules: a box widens at a text longer than
// 12/13/15 characters, a label made bold or graphical takes the set width under 16.
constexpr std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace tabulix
