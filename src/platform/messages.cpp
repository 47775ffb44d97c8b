/*
 * The three titled helpers all go through the virtual Show. The dialog sink maps the icon onto a
 * QMessageBox and waits until OK is pressed.
 */
#include "messages.h"

#include <QMessageBox>

#include "platform/texts.h"
#include "platform/ui_text.h"

namespace tabulix {

// Only Warning passes an icon; the other two helpers show none.
void MessageSink::Tabulix(const QString& text) { Show(QTr(texts::kMessageTitle), text); }
void MessageSink::Help(const QString& text) { Show(QTr(texts::kHelpTitle), text); }
void MessageSink::Warning(const QString& text) { Show(QTr(texts::kWarningTitle), text, MessageIcon::Warning); }

void DialogMessageSink::Show(const QString& title, const QString& text, MessageIcon icon) {
  QMessageBox box(parent_);
  box.setWindowTitle(title);
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  // Any icon other than Warning or Information shows none.
  box.setIcon(icon == MessageIcon::Warning       ? QMessageBox::Warning
              : icon == MessageIcon::Information ? QMessageBox::Information
                                                 : QMessageBox::NoIcon);
  box.exec();
}

}  // namespace tabulix
