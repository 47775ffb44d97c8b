#include "program.h"

#include <QApplication>

#include "app/desktop_identity.h"
#include "app/file_argument.h"
#include "core/evaluator.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/translations.h"
#include "shell/main_window.h"

namespace tabulix {

int RunProgram(QApplication& app, const std::function<void(QWidget&)>& shown) {
  // The settings store's application key is the executable's name.
  const QString key = SettingsStore::ProgramKey();
  QApplication::setApplicationName(key);
  SetUpDesktopIdentity(app);
  const QString language = InstallTranslations();
  qCInfo(lcApp, "translation: %s", language.isEmpty() ? "none" : qUtf8Printable(TranslationFile(language)));

  SettingsStore settings(key);
  EvalFunc eval([&settings] { return settings.Angles(); });
  DialogMessageSink messages;

  MainWindow window(ShellServices{&eval, &messages, &settings});
  messages.SetParent(&window);
  window.Load();
  window.show();
  OpenFileArgument(window, QApplication::arguments());
  if (shown) shown(window);
  const int status = app.exec();
  settings.Sync();
  return status;
}

}  // namespace tabulix
