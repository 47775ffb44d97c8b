// Text that goes into scheme files keeps to the characters the files can hold (the Windows
// code page of Western European letters and signs). A field marked here refuses any other
// character as the user types, pastes, drops or composes it: the text stays as it was and a
// message (title "Tabulix") names the character and says why, as a typed comma is refused.
//
//   typed key, paste key,          refused before any handler of the field sees it (one
//   input-method text              filter on the application)
//   any other change of a line     refused whole by its validator (a context menu's paste,
//   edit                           a drop, the middle button's paste)
//   drop, middle button on a       refused before they reach the text edit
//   text edit
//
// What the files can hold is asked of the code-page writer itself (persistence/code_page.h),
// the same question the save and the command-line tool ask.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tabulix {

class MessageSink;

// Marks `field` (a QLineEdit or a QTextEdit) as holding text for scheme files; refusals are
// told through `messages` (none: refused silently).
void KeepSchemeCharacters(QWidget* field, MessageSink* messages);

// The first character of `text` that scheme files cannot keep.
std::optional<char32_t> FirstUnkeepable(const QString& text);

// The refusal's message for the character `c`.
QString UnkeepableMessage(char32_t c);

}  // namespace tabulix
