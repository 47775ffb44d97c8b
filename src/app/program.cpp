#include "program.h"

#include <QApplication>

#include "app/desktop_identity.h"
#include "app/file_argument.h"
#include "core/evaluator.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/start_up_warm_up.h"
#include "platform/translations.h"
#include "platform/window_appearance.h"
#include "shell/main_window.h"

namespace tabulix {

int RunProgram(int& argc, char** argv, const std::function<void(QWidget&)>& shown) {
  // What the first window needs from the system is read on a second core meanwhile.
  StartUpWarmUp warmUp;
  QApplication app(argc, argv);
  warmUp.ApplicationReady();
  // However this function ends, the reading is over before the application object goes.
  struct WaitBeforeApplicationEnds {
    StartUpWarmUp& warmUp;
    ~WaitBeforeApplicationEnds() { warmUp.Wait(); }
  } waitBeforeApplicationEnds{warmUp};
  // The settings store's application key is the executable's name.
  const QString key = SettingsStore::ProgramKey();
  QApplication::setApplicationName(key);
  SetUpDesktopIdentity();
  const QString language = InstallTranslations();
  qCInfo(lcApp, "translation: %s", language.isEmpty() ? "none" : qUtf8Printable(TranslationFile(language)));

  SettingsStore settings(key);
  EvalFunc eval([&settings] { return settings.Angles(); });
  DialogMessageSink messages;

  warmUp.WaitForFonts();  // the main window measures its captions as it is built
  MainWindow window(ShellServices{&eval, &messages, &settings});
  messages.SetParent(&window);
  AfterFirstFrame(&window, [&app] { SetWindowIcon(app); });
  window.Load();
  warmUp.Wait();
  window.show();
  OpenFileArgument(window, QApplication::arguments());
  if (shown) shown(window);
  const int status = app.exec();
  settings.Sync();
  return status;
}

}  // namespace tabulix
