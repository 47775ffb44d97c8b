// Text fields on disk are in the Windows-1252 code page; the program holds UTF-8.
//
// A character the code page cannot hold, and every byte of invalid UTF-8, is written as "?".
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the
// control characters of the same number, and those write back as the same byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulix::persistence {

std::string Utf8ToCp1252(std::string_view utf8);

// Whether the code page holds the character (Utf8ToCp1252 writes it as itself, not as "?").
bool CanEncode(char32_t c);
// The first character of a UTF-8 text that the code page cannot hold, a byte of invalid UTF-8
// counting as U+FFFD; none when the whole text is written as it is. The one question the window,
// the save and the command-line tool ask before text goes into a scheme.
std::optional<char32_t> FirstUnencodable(std::string_view utf8);
// A character as UTF-8 (for messages that name it).
std::string Utf8Of(char32_t c);
std::string Cp1252ToUtf8(std::string_view bytes);

// A text field as stored: line breaks become CR LF (the program's "\n" and an existing
// "\r\n" alike, with any further CRs right before it), then the code page.
std::string EncodeTextField(std::string_view utf8);
// Back: code page to UTF-8, CR LF to "\n".
std::string DecodeTextField(std::string_view bytes);

}  // namespace tabulix::persistence
