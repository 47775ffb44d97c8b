// How the running program names itself to the desktop: the application id that also names the
// installed desktop entry (so a Wayland compositor and the task switcher match the window to
// its menu entry and icon), and the window icon drawn from the same SVG.
#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcApp)

class QApplication;

namespace tabulix {

// The reverse-DNS application id ("io.github.<owner>.Tabulix"), set by the build.
QString ApplicationId();

// Sets the desktop file name, and logs (category "tabulix.app", level info, off unless enabled
// with QT_LOGGING_RULES) the installation folder the program uses.
void SetUpDesktopIdentity();

// Sets every window's icon: the installed theme icon when there is one, else the same drawing
// from the resources. Looking the theme up and loading the SVG icon engine take a few
// milliseconds, so the program does this once its first frame is on the screen (a compositor
// that goes by the desktop file name has the icon from the start).
void SetWindowIcon(QApplication& app);

}  // namespace tabulix
