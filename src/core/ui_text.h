// A text the user sees, marked for translation. The English source is the text itself; the
// context groups it for translators (one per layer), and a disambiguation tells apart two equal
// sources that a language may translate differently.
//
// Texts are marked with TBX_TR / TBX_TR3, which the translation tools read as
// QT_TRANSLATE_NOOP / QT_TRANSLATE_NOOP3 (see translations/README.md); a "//:" comment on the
// line before a mark reaches the translator.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tabulix {

struct UiText {
  const char* context;
  const char* source;
  const char* disambiguation = nullptr;
};

// How texts reach the user's language (UTF-8 in, UTF-8 out). The program installs Qt's lookup
// when it starts; without one (the tests of the plain layers, the command-line tool) a text is
// its English source.
using TextLookup = std::string (*)(const UiText& text);
void SetTextLookup(TextLookup lookup);

// The text in the user's language.
std::string Tr(const UiText& text);

// text with its "%1" replaced by value, as QString::arg does for one argument.
std::string Arg(std::string text, std::string_view value);

// The text in the user's language with its "%1" ... "%9" replaced by `values` in one pass (a
// value holding "%2" stays as it is). A marker without a value stays as it is.
std::string Tr(const UiText& text, std::initializer_list<std::string_view> values);

}  // namespace tabulix

#define TBX_TR(context, source) (::tabulix::UiText{context, source, nullptr})
#define TBX_TR3(context, source, disambiguation) (::tabulix::UiText{context, source, disambiguation})
