// MainWindow::OpenSchemeFile: a scheme file named on the command line opens like any other.
#include "shell/main_window.h"
#include "shell/scheme_commands.h"

namespace tabulix {

bool MainWindow::OpenSchemeFile(const QString& path) { return commands_->OpenFile(path); }

}  // namespace tabulix
