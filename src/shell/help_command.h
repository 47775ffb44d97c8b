// "Help" on the top bar: starts the program "Help.exe" when one stands in the program's own
// folder (with that folder as its working folder); otherwise opens the user manual shipped in the
// installation folder (manual/index.html) with the desktop's default handler. When neither
// works, the user is told where the manual should be.
#pragma once

#include <QString>

#include "platform/desktop_launcher.h"

namespace tabulix {

class MessageSink;

enum class HelpOutcome { HelpProgramStarted, ManualOpened, NotOpened };

// `programFolder`: the folder of the running program; `installationFolder`: where shipped
// files live (with a trailing "/").
HelpOutcome StartHelp(const QString& programFolder, const QString& installationFolder,
                      const DesktopLauncher& launcher, MessageSink* messages);

}  // namespace tabulix
