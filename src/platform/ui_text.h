// Marked texts for widgets: the text in the user's language, from the translation the program
// loaded at start (the English source when there is none).
#pragma once

#include <QString>

#include "core/ui_text.h"

namespace tabulix {

QString QTr(const UiText& text);

}  // namespace tabulix
