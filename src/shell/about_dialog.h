// The about dialog AboutDialog ("About" on the top bar): an ordinary fixed tool window above all
// windows with the product name, the version, the maker's line and a link to the project's web
// page (the build setting TABULIX_HOMEPAGE). Clicking the link opens the page with the desktop's
// default handler and closes the dialog.
#pragma once

#include <QDialog>

#include "platform/chrome_button.h"
#include "platform/desktop_launcher.h"

namespace tabulix {

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  AboutDialog(tabulix::DesktopLauncher launcher, QWidget* parent);

  // The project's web page, as built in.
  static QString Homepage();

  tabulix::ChromeButton* Link() const { return link_; }
  tabulix::ChromeButton* ClosePicture() const { return close_; }

 private:
  void OpenLink();

  tabulix::DesktopLauncher launcher_;
  tabulix::ChromeButton* link_ = nullptr;
  tabulix::ChromeButton* close_ = nullptr;
};

}  // namespace tabulix
