/*
 * Finds the installation folder in this order: the test override, then ../share/tabulix beside the
 * executable when it exists, then the compiled-in source path; each result ends in a slash.
 */
#include "installation_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tabulix {

namespace {

// A function-local static, so the override exists from its first use.
QString& Override() {
  static QString folder;
  return folder;
}

QString WithSlash(QString folder) {
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

}  // namespace

QString InstallationFolder() {
  if (!Override().isEmpty()) return WithSlash(Override());
  const QString installed =
      QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/tabulix"));
  if (QFileInfo(installed).isDir()) return WithSlash(QDir::cleanPath(installed));
  return WithSlash(QStringLiteral(TABULIX_SOURCE_INSTALL_DIR));
}

void SetInstallationFolderForTesting(const QString& folder) { Override() = folder; }

}  // namespace tabulix
