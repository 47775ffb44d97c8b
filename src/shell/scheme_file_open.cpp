// MDIForm1::OpenSchemeFile: a scheme file named on the command line opens like any other.
#include "shell/mdi_form1.h"
#include "shell/scheme_commands.h"

bool MDIForm1::OpenSchemeFile(const QString& path) { return commands_->OpenFile(path); }
