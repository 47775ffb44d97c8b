/*
 * Builds the real launcher: a program starts detached with no arguments in the given folder, and
 * an address goes to the desktop's default handler.
 */
#include "desktop_launcher.h"

#include <QDesktopServices>
#include <QProcess>

namespace tabulix {

DesktopLauncher DesktopLauncher::System() {
  DesktopLauncher launcher;
  launcher.startProgram = [](const QString& program, const QString& folder) {
    return QProcess::startDetached(program, {}, folder);
  };
  launcher.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return launcher;
}

}  // namespace tabulix
