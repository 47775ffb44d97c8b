/*
 * Builds the About dialog at fixed twip positions: six labels, a link button and a close picture
 * on a 5400 by 2700 twip window. A click on the link runs OpenLink inside a trap logged to the
 * shell category. OpenLink hands the home page to the launcher when the launcher has openUrl, then
 * closes the dialog in either case. The close picture rejects the dialog.
 */
#include "about_dialog.h"

#include <QLabel>

#include "platform/reading_order.h"
#include "platform/secondary_window.h"
#include "platform/trap.h"
#include "platform/twips.h"
#include "shell/chrome.h"
#include "shell/dialog_texts.h"

using namespace tabulix;
namespace texts = tabulix::dialog_texts;

#ifndef TABULIX_HOMEPAGE
// The home page used when the build does not define TABULIX_HOMEPAGE.
#define TABULIX_HOMEPAGE "https://github.com/kestrelworks/tabulix"
#endif

namespace {

// Creates a label owned by `parent`, with an object name so it can be looked up by name, placed in
// twips.
QLabel* Text(const QString& text, const char* name, QWidget* parent, double left, double top, double width,
             double height, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(font);
  chrome::Place(label, left, top, width, height);
  return label;
}

}  // namespace

AboutDialog::AboutDialog(DesktopLauncher launcher, QWidget* parent) : QDialog(parent), launcher_(std::move(launcher)) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::CustomizeWindowHint);
  // Showing the dialog does not take focus away from the active window.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(QTr(texts::kAboutWindowTitle));
  // At 15 twips per pixel this is 360 by 180 pixels.
  setFixedSize(Twips::ToPixels(5400), Twips::ToPixels(2700));
  chrome::Paint(this, QColor(240, 240, 240), Qt::black);

  const QString arial = QStringLiteral("Arial");
  Text(QTr(texts::kProductName), "lblProduct", this, 360, 240, 3000, 600, chrome::Font(arial, 20, true));
  Text(texts::kVersion, "lblVersion", this, 3000, 420, 1500, 330, chrome::Font(arial, 9.75));
  Text(QTr(texts::kMaker), "lblMaker", this, 360, 900, 4700, 300, chrome::Font(arial, 9.75));
  Text(QTr(texts::kLatestVersion), "lblLatest", this, 360, 1440, 4700, 300, chrome::Font(arial, 9));
  Text(QTr(texts::kGoTo), "lblGoTo", this, 360, 1740, 500, 300, chrome::Font(arial, 9));
  Text(QTr(texts::kForUpdates), "lblForUpdates", this, 360, 2040, 3000, 300, chrome::Font(arial, 9));

  link_ = new ChromeButton(Homepage(), this);
  link_->setObjectName(QStringLiteral("lblLink"));
  link_->setToolTip(QTr(texts::kWebsite));
  QFont linkFont = chrome::Font(arial, 9);
  linkFont.setUnderline(true);
  link_->setFont(linkFont);
  link_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QPalette palette = link_->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
  link_->setPalette(palette);
  chrome::Place(link_, 900, 1740, 4300, 300);
  ConnectTrapped(link_, &ChromeButton::clicked, this, lcShell(), "AboutDialog::OpenLink", [this] { OpenLink(); });

  close_ = new ChromeButton(QString(), this);
  close_->setObjectName(QStringLiteral("imgClose"));
  close_->setToolTip(QTr(texts::kClose));
  const int side = Twips::ToPixels(330);
  close_->setPixmap(ClosePixmap(side));
  // The picture is 330 twips square and sits 180 twips from the right and top edges: at 15 twips
  // per pixel it is 22 pixels square at x 360 - 22 - 12 = 326, y 12.
  close_->setGeometry(width() - side - Twips::ToPixels(180), Twips::ToPixels(180), side, side);
  connect(close_, &ChromeButton::clicked, this, &QDialog::reject);

  // Offset from the parent's top-left corner by 2000 by 400 twips, which is 133 by 27 pixels at 15
  // twips per pixel.
  if (parent) move(parent->mapToGlobal(QPoint(0, 0)) + Twips::ToPixels(2000, 400));
  ChainInReadingOrder(*this);
}

QString AboutDialog::Homepage() { return QStringLiteral(TABULIX_HOMEPAGE); }

void AboutDialog::OpenLink() {
  // Without an openUrl the dialog still closes.
  if (launcher_.openUrl) launcher_.openUrl(QUrl(Homepage()));
  close();
}
