// Putting a text on the desktop's clipboard: the clipboard that Ctrl+V pastes from and, where
// the platform has one (X11), the selection that the middle button pastes.
#pragma once

#include <QString>

namespace tabulix {

void CopyToClipboard(const QString& text);

// One clipboard entry in two forms: `text` for plain-text readers and `html` for programs that
// take tables (spreadsheets, word processors). The selection gets the text.
void CopyTableToClipboard(const QString& text, const QString& html);

}  // namespace tabulix
