// Starting other programs and opening documents or web addresses with the desktop's default
// handler, behind one small seam: tests record the calls instead of starting anything.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace tabulix {

struct DesktopLauncher {
  // Starts `program` detached, with `folder` as its working folder; false when it did not start.
  std::function<bool(const QString& program, const QString& folder)> startProgram;
  // Opens a file or web address with the desktop's default handler; false when none took it.
  std::function<bool(const QUrl& url)> openUrl;

  // QProcess::startDetached and QDesktopServices::openUrl.
  static DesktopLauncher System();
};

}  // namespace tabulix
