#include "desktop_identity.h"

#include <QApplication>
#include <QIcon>

#include "platform/installation_folder.h"

// Start-up facts (the installation folder, a scheme opened from the command line) are info
// messages, silent by default: QT_LOGGING_RULES="tabulix.app.info=true" shows them.
Q_LOGGING_CATEGORY(lcApp, "tabulix.app", QtWarningMsg)

static void InitAppResources() { Q_INIT_RESOURCE(app); }

namespace tabulix {

QString ApplicationId() { return QStringLiteral(TABULIX_APP_ID); }

void SetUpDesktopIdentity() {
  InitAppResources();
  QGuiApplication::setDesktopFileName(ApplicationId());
  qCInfo(lcApp, "installation folder: %s", qUtf8Printable(InstallationFolder()));
}

void SetWindowIcon(QApplication& app) {
  app.setWindowIcon(QIcon::fromTheme(ApplicationId(), QIcon(QStringLiteral(":/app/tabulix.svg"))));
}

}  // namespace tabulix
