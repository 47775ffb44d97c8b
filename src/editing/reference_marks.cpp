/*
 * Marks which of inputs I1 to I60 and answers A1 to A12 a formula names, by substring search over
 * the formula with a space put in front.
 */
#include "reference_marks.h"

#include <string>

namespace tabulix::editing {
namespace {

constexpr std::string_view kFollowers = " )R^";

// True when `name` occurs in `text`, followed by one of kFollowers when `needsFollower`.
bool Names(std::string_view text, std::string_view name, bool needsFollower) {
  if (!needsFollower) return text.find(name) != std::string_view::npos;
  // Every occurrence is tried, so " I12+I1)" still marks I1 at its second place.
  for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
    const size_t next = at + name.size();
    if (next < text.size() && kFollowers.find(text[next]) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

ReferenceMarks FindReferences(std::string_view formula) {
  std::string text = " ";
  text.append(formula);
  ReferenceMarks marks;
  std::string name;
  // I1 to I6 also begin I10 to I60, so they count only before a follower. In the same way, A1
  // begins A10 to A12.
  for (int n = 1; n <= 60; ++n) {
    name = "I" + std::to_string(n);
    marks.inputs[static_cast<size_t>(n - 1)] = Names(text, name, n <= 6);
  }
  for (int n = 1; n <= 12; ++n) {
    name = "A" + std::to_string(n);
    marks.answers[static_cast<size_t>(n - 1)] = Names(text, name, n == 1);
  }
  return marks;
}

}  // namespace tabulix::editing
