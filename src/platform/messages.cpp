#include "messages.h"

#include <QMessageBox>

namespace tabulix {

void DialogMessageSink::Show(const QString& title, const QString& text, MessageIcon icon) {
  QMessageBox box(parent_);
  box.setWindowTitle(title);
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  box.setIcon(icon == MessageIcon::Warning       ? QMessageBox::Warning
              : icon == MessageIcon::Information ? QMessageBox::Information
                                                 : QMessageBox::NoIcon);
  box.exec();
}

}  // namespace tabulix
