/*
 * Finds the scheme file among the command-line arguments and opens it in the main window.
 * SchemeFileArgument starts at arguments[1], skips empty arguments, and skips options until a lone
 * "--". It returns the first remaining argument as an absolute path. OpenFileArgument logs the
 * path only when the window reports that the file opened.
 */
#include "file_argument.h"

#include <QFileInfo>
#include <QUrl>

#include "app/desktop_identity.h"
#include "shell/main_window.h"

namespace tabulix {

QString SchemeFileArgument(const QStringList& arguments) {
  bool optionsEnded = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    if (argument.isEmpty()) continue;
    // After "--", an argument starting with '-' is taken as a file name.
    if (!optionsEnded && argument == QStringLiteral("--")) {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && argument.startsWith(QLatin1Char('-'))) continue;
    QString path = argument;
    if (argument.startsWith(QStringLiteral("file:"))) path = QUrl(argument).toLocalFile();
    // A "file:" URL that gives no local path is passed over, and the search goes on to the next
    // argument.
    if (path.isEmpty()) continue;
    return QFileInfo(path).absoluteFilePath();
  }
  return {};
}

void OpenFileArgument(MainWindow& window, const QStringList& arguments) {
  const QString path = SchemeFileArgument(arguments);
  if (path.isEmpty()) return;
  if (window.OpenSchemeFile(path)) qCInfo(lcApp, "opened scheme: %s", qUtf8Printable(path));
}

}  // namespace tabulix
