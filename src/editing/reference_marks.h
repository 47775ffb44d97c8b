// Which boxes a formula names, as the answer hover marks them (HighlightReferences).
//
// The formula gets a blank in front and is searched case-sensitively. A reference whose text
// begins a longer one (I1..I6 of I10..I60, A1 of A10..A12) counts only when a blank, ")", the
// root marker "R" or "^" follows it; every other reference counts wherever it stands.
#pragma once

#include <array>
#include <string_view>

namespace tabulix::editing {

struct ReferenceMarks {
  std::array<bool, 60> inputs{};   // index 0 = I1
  std::array<bool, 12> answers{};  // index 0 = A1
};

ReferenceMarks FindReferences(std::string_view formula);

}  // namespace tabulix::editing
