/*
 * Looks up a marked text through the application's installed translators.
 */
#include "platform/ui_text.h"

#include <QCoreApplication>

namespace tabulix {

QString QTr(const UiText& text) { return QCoreApplication::translate(text.context, text.source, text.disambiguation); }

}  // namespace tabulix
