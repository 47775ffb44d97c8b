// A scheme file named on the command line: the desktop entry starts the program as
// `tabulix %f` when the user opens a ".Tbx" file from the file manager.
#pragma once

#include <QString>
#include <QStringList>


namespace tabulix {
class MainWindow;

// The scheme file among the program's arguments (arguments[0] is the program): the first
// argument that is not an option, or any argument after "--"; a "file:" URL becomes its local
// path and a relative path is made absolute against the current folder. Empty when none.
QString SchemeFileArgument(const QStringList& arguments);

// Opens the scheme file of the arguments in the window, if there is one.
void OpenFileArgument(MainWindow& window, const QStringList& arguments);

}  // namespace tabulix
