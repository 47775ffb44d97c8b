/*
 * Puts text, or text with an HTML table, on the desktop's clipboard and, where the platform has
 * one, on its selection; with no clipboard available nothing happens.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tabulix {

void CopyToClipboard(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return;
  clipboard->setText(text, QClipboard::Clipboard);
  if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

void CopyTableToClipboard(const QString& text, const QString& html) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return;
  auto* data = new QMimeData;  // the clipboard owns it
  data->setText(text);
  data->setHtml(html);
  clipboard->setMimeData(data, QClipboard::Clipboard);
  // The selection gets only the plain text.
  if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

}  // namespace tabulix
