/*
 * Builds the window's own title bar: seven menu captions laid out left to right by the width of
 * their text, window buttons anchored to the right edge in resizeEvent, and a drag helper that
 * moves the window while the bar is held. All captions and window buttons start hidden;
 * ShowCaptions reveals them with maximise shown and restore hidden. Maximise and Restore share one
 * place and swap which of the two is visible. The mouse handlers accept every event and pass the
 * left button's press, moves and release to drag_ in that order.
 */
#include "top_bar.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include "platform/twips.h"
#include "shell/chrome.h"
#include "shell/texts.h"
#include "platform/trap.h"

namespace tabulix {

namespace {
constexpr double kCaptionLeft = 240;
constexpr double kCaptionGap = 330;
constexpr double kCaptionTop = 200;
constexpr double kCaptionHeight = 330;
constexpr double kButtonTop = 210;
constexpr double kButtonSize = 315;
constexpr int kDragPercent = 90;
}  // namespace

TopBar::TopBar(QWidget* parent) : QWidget(parent), drag_(kDragPercent) {
  setObjectName(QStringLiteral("topBar"));
  chrome::Paint(this, chrome::kBar);
  setMouseTracking(true);
  setToolTip(QString());

  const QFont captionFont = chrome::Font(QStringLiteral("Arial"), 9.75, true);
  double left = kCaptionLeft;
  const QString names[] = {QTr(shell_texts::kShared), QTr(shell_texts::kOpen), QTr(shell_texts::kGraph), QTr(shell_texts::kPrint),
                           QTr(shell_texts::kOptions), QTr(shell_texts::kHelp), QTr(shell_texts::kAbout)};
  // Pointers to the bar's signals, in step with names: entry i is connected to caption i, so the
  // two arrays must keep the same order.
  void (TopBar::*signalsFor[])() = {&TopBar::sharedClicked, &TopBar::openClicked, &TopBar::graphClicked,
                                    &TopBar::printClicked, &TopBar::optionsClicked, &TopBar::helpClicked,
                                    &TopBar::aboutClicked};
  for (size_t i = 0; i < std::size(names); ++i) {
    auto* caption = new ChromeButton(names[i], this);
    // The object name is built from the translated text, so it changes with the language.
    caption->setObjectName(QStringLiteral("mnu") + names[i]);
    caption->setFont(captionFont);
    caption->SetHoverFrame(true);
    // Width is the text's advance in twips plus 240. For a text measuring 600 twips, the caption
    // is 840 wide and the next one starts at 240 + 840 + 330 = 1410.
    const double width = Twips::FromPixels(QFontMetrics(captionFont).horizontalAdvance(names[i])) + 240;
    chrome::Place(caption, left, kCaptionTop, width, kCaptionHeight);
    left += width + kCaptionGap;
    caption->hide();
    connect(caption, &ChromeButton::clicked, this, signalsFor[i]);
    captions_.push_back(caption);
  }

  const QFont buttonFont = chrome::Font(QStringLiteral("Arial"), 12, true);
  // This dash is not marked for translation.
  minimise_ = new ChromeButton(shell_texts::kMinimise, this);
  minimise_->setObjectName(QStringLiteral("minimise"));
  exit_ = new ChromeButton(QTr(shell_texts::kExit), this);
  exit_->setObjectName(QStringLiteral("exit"));
  for (ChromeButton* b : {minimise_, exit_}) {
    b->setFont(buttonFont);
    b->hide();
  }
  const QSize pictureSize(static_cast<int>(kButtonSize), static_cast<int>(kButtonSize));
  maximise_ = new ChromeButton(QStringLiteral(":/shell/maximise.svg"), pictureSize, this);
  maximise_->setObjectName(QStringLiteral("maximise"));
  maximise_->setToolTip(QString());
  restore_ = new ChromeButton(QStringLiteral(":/shell/restore.svg"), pictureSize, this);
  restore_->setObjectName(QStringLiteral("restore"));
  maximise_->hide();
  restore_->hide();

  minimise_->setAccessibleName(QTr(shell_texts::kMinimiseName));
  maximise_->setAccessibleName(QTr(shell_texts::kMaximiseName));
  restore_->setAccessibleName(QTr(shell_texts::kRestoreName));
  exit_->setAccessibleName(QTr(shell_texts::kExitName));

  connect(minimise_, &ChromeButton::clicked, this, &TopBar::Minimise);
  connect(maximise_, &ChromeButton::clicked, this, &TopBar::Maximise);
  connect(restore_, &ChromeButton::clicked, this, &TopBar::Restore);
  connect(exit_, &ChromeButton::clicked, this, &TopBar::Exit);
}

void TopBar::ShowCaptions() {
  for (ChromeButton* caption : captions_) caption->show();
  minimise_->show();
  exit_->show();
  restore_->hide();
  maximise_->show();
}

void TopBar::ClearHighlights() {
  for (ChromeButton* caption : captions_) caption->SetHighlighted(false);
}

// Matches the visible, translated text exactly; returns nullptr when no caption has it.
ChromeButton* TopBar::Caption(const QString& text) const {
  for (ChromeButton* caption : captions_)
    if (caption->text() == text) return caption;
  return nullptr;
}

void TopBar::Minimise() {
  Trap(lcShell(), "TopBar::Minimise", [&] {
    window()->showMinimized();
  });
}

void TopBar::Maximise() {
  Trap(lcShell(), "TopBar::Maximise", [&] {
    window()->showMaximized();
    maximise_->hide();
    restore_->show();
  });
}

void TopBar::Restore() {
  Trap(lcShell(), "TopBar::Restore", [&] {
    window()->showNormal();
    restore_->hide();
    maximise_->show();
  });
}

void TopBar::Exit() {
  Trap(lcShell(), "TopBar::Exit", [&] {
    window()->close();
  });
}

void TopBar::mousePressEvent(QMouseEvent* event) {
  // Accepted in every case, so presses on the bar do not go on to the parent.
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  Trap(lcShell(), "TopBar::mousePressEvent", [&] {
    drag_.Press(window(), event->globalPosition().toPoint());
  });
}

void TopBar::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  Trap(lcShell(), "TopBar::mouseMoveEvent", [&] {
    // Moves with no button held take the frames off the captions; moves with another button held,
    // or while no drag is active, are ignored.
    if (!(event->buttons() & Qt::LeftButton) || !drag_.Active()) {
      // The pointer over the bar itself takes the frames off the captions.
      if (event->buttons() == Qt::NoButton) ClearHighlights();
      return;
    }
    drag_.Move(event->globalPosition().toPoint());
  });
}

void TopBar::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // A release counts only for the left button and only while a drag is active.
  if (event->button() != Qt::LeftButton || !drag_.Active()) return;
  Trap(lcShell(), "TopBar::mouseReleaseEvent", [&] {
    drag_.Release();
  });
}

void TopBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const double w = Twips::FromPixels(width());
  // Exit and minimise sit 30 twips higher and 60 taller than the picture buttons. Maximise and
  // restore get the same place because only one of them is shown at a time.
  chrome::Place(exit_, w - 900, kButtonTop - 30, kButtonSize, kButtonSize + 60);
  chrome::Place(maximise_, w - 1400, kButtonTop, kButtonSize, kButtonSize);
  chrome::Place(restore_, w - 1400, kButtonTop, kButtonSize, kButtonSize);
  chrome::Place(minimise_, w - 1700, kButtonTop - 30, kButtonSize, kButtonSize + 60);
}

}  // namespace tabulix
