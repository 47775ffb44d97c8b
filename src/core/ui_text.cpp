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
  const std::size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, value);
  return text;
}

}  // namespace tabulix
