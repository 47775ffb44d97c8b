// Putting a text on the desktop's clipboard: the clipboard that Ctrl+V pastes from and, where
// the platform has one (X11), the selection that the middle button pastes.
#pragma once

#include <QString>

namespace tabulix {

void CopyToClipboard(const QString& text);

}  // namespace tabulix
