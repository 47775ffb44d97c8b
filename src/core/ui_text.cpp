/*
 * Keeps one process-wide lookup function in an atomic, so a lookup installed at startup is seen by
 * readers on other threads. Without a lookup, Tr returns the English source, and Arg and the
 * multi-value Tr fill in the "%n" markers.
 */
#include "core/ui_text.h"

#include <atomic>

namespace tabulix {

namespace {
std::atomic<TextLookup> lookup{nullptr};
}  // namespace

void SetTextLookup(TextLookup l) { lookup.store(l, std::memory_order_release); }

std::string Tr(const UiText& text) {
  if (const TextLookup l = lookup.load(std::memory_order_acquire)) return l(text);
  return text.source;
}

std::string Arg(std::string text, std::string_view value) {
  // Only the first "%1" is replaced.
  const std::size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, value);
  return text;
}

std::string Tr(const UiText& text, std::initializer_list<std::string_view> values) {
  const std::string pattern = Tr(text);
  std::string out;
  out.reserve(pattern.size() + 64);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Scans once from left to right, and inserted values are never rescanned. For "%1 of %2" with
    // values {"a"}, "%1" takes index 0 and becomes "a", while "%2" has no value and stays, giving
    // "a of %2".
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto k = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (k < values.size()) {
        out += *(values.begin() + k);
        ++i;
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace tabulix
