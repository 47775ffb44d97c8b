/*
 * Builds the start page: a white page with a dark panel on its left that holds the heading, a New
 * Scheme caption and a Blank Scheme picture that both emit newSchemeRequested, and a close caption
 * that emits closeRequested. resizeEvent keeps the panel at the page's full height and the close
 * caption near its right edge. An event filter on the panel turns pointer movement over it into
 * panelHovered.
 */
#include "enters.h"

#include <QEvent>
#include <QLabel>

#include "platform/twips.h"
#include "shell/chrome.h"
#include "shell/texts.h"

using tabulix::ChromeButton;
namespace chrome = tabulix::chrome;
namespace shell_texts = tabulix::shell_texts;

namespace {
// The panel's width in twips; the captions and the picture are placed from its right edge.
constexpr double kPanelWidth = 3360;
}

enters::enters(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("enters"));
  setWindowTitle(shell_texts::kSchemeWizard);
  chrome::Paint(this, Qt::white, Qt::black);

  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("entersPanel"));
  chrome::Paint(panel_, chrome::kStartPanel);
  panel_->setMouseTracking(true);
  // Mouse tracking makes the panel get MouseMove without a button held, which eventFilter reports
  // as panelHovered.
  panel_->installEventFilter(this);

  heading_ = new QLabel(shell_texts::kSchemeWizard, panel_);
  heading_->setObjectName(QStringLiteral("lblSchemeWizard"));
  heading_->setFont(chrome::Font(QStringLiteral("Verdana"), 14, true));
  chrome::Paint(heading_, chrome::kStartPanel, Qt::white);
  chrome::Place(heading_, 240, 360, kPanelWidth - 360, 480);

  newScheme_ = new ChromeButton(shell_texts::kNewScheme, this);
  newScheme_->setObjectName(QStringLiteral("lblNewScheme"));
  newScheme_->setFont(chrome::Font(QStringLiteral("Arial"), 12, true));
  newScheme_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  chrome::Paint(newScheme_, Qt::white, QColor(17, 64, 98));
  // Background filling is switched off after Paint, so the caption's own ground is not filled in
  // over the page.
  newScheme_->setAutoFillBackground(false);
  chrome::Place(newScheme_, kPanelWidth + 600, 480, 2400, 375);

  blankScheme_ = new ChromeButton(QStringLiteral(":/shell/blank_scheme.svg"), QSize(1680, 2100), this);
  blankScheme_->setObjectName(QStringLiteral("imgBlankScheme"));
  blankScheme_->setToolTip(shell_texts::kBlankScheme);
  chrome::Place(blankScheme_, kPanelWidth + 600, 1020, 1680, 2100);

  close_ = new ChromeButton(shell_texts::kExit, this);
  close_->setObjectName(QStringLiteral("lblClose"));
  close_->setToolTip(shell_texts::kClose);
  close_->setFont(chrome::Font(QStringLiteral("Arial"), 12, true));
  QPalette closePalette = close_->palette();
  closePalette.setColor(QPalette::WindowText, QColor(64, 64, 64));
  close_->setPalette(closePalette);

  connect(newScheme_, &ChromeButton::clicked, this, &enters::newSchemeRequested);
  connect(blankScheme_, &ChromeButton::clicked, this, &enters::newSchemeRequested);
  connect(close_, &ChromeButton::clicked, this, &enters::closeRequested);
}

void enters::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The panel is sized here rather than in the constructor, so it follows every change of the
  // page's height.
  panel_->setGeometry(0, 0, tabulix::Twips::ToPixels(kPanelWidth), height());
  const double w = tabulix::Twips::FromPixels(width());
  // Example: a page 12000 twips wide puts the 375-twip close caption at x 11200, which is 800
  // twips from the right edge.
  chrome::Place(close_, w - 800, 120, 375, 375);
}

bool enters::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel_ && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
    emit panelHovered();
  // The event is not consumed here, so the panel still receives it.
  return QWidget::eventFilter(watched, event);
}
