/*
 * Tries the help program in the program folder first, then the installed manual page through the
 * launcher, and tells the user the manual's expected path when both fail.
 */
#include "help_command.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/messages.h"
#include "shell/dialog_texts.h"
#include "shell/texts.h"

namespace tabulix {

HelpOutcome StartHelp(const QString& programFolder, const QString& installationFolder,
                      const DesktopLauncher& launcher, MessageSink* messages) {
  const QFileInfo program(QDir(programFolder).filePath(shell_texts::kHelpProgram));
  // A launcher without startProgram, or one whose start reports failure, falls through to the
  // manual.
  if (program.isFile() && program.isExecutable() && launcher.startProgram &&
      launcher.startProgram(program.absoluteFilePath(), programFolder))
    return HelpOutcome::HelpProgramStarted;

  // Plain concatenation, so installationFolder must already end with a separator.
  const QString manual = installationFolder + dialog_texts::kManualPage;
  if (QFileInfo(manual).isFile() && launcher.openUrl && launcher.openUrl(QUrl::fromLocalFile(manual)))
    return HelpOutcome::ManualOpened;

  if (messages) messages->Tabulix(dialog_texts::HelpNotOpened(QDir::toNativeSeparators(manual)));
  return HelpOutcome::NotOpened;
}

}  // namespace tabulix
