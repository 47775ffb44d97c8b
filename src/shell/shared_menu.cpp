/*
 * Builds the four "Shared" entries as hidden children of the window, lined up under the bar's
 * "Shared" caption, and shows or hides them as a group. Hovering the caption shows them. Choosing
 * an entry hides them and then emits that entry's signal. They are also hidden when the pointer
 * rests over the bar's own background, seen through an event filter on the bar, or over the side
 * panel's background. SetSaveEnabled turns the three scheme entries on and off together.
 */
#include "shared_menu.h"

#include <QMouseEvent>

#include "platform/trap.h"
#include "platform/twips.h"
#include "shell/chrome.h"
#include "shell/file_texts.h"
#include "shell/side_panel.h"
#include "shell/texts.h"
#include "shell/top_bar.h"

namespace tabulix {

namespace {
// Entry size in twips, as chrome::Place takes it; the caption's pixel position is turned into
// twips to match.
constexpr double kEntryWidth = 1200;
constexpr double kEntryHeight = 345;
}  // namespace

SharedMenu::SharedMenu(TopBar* bar, SidePanel* panel, QWidget* window) : QObject(window), bar_(bar) {
  ChromeButton* shared = bar->Caption(QTr(shell_texts::kShared));
  const QFont font = chrome::Font(QStringLiteral("Arial"), 9.75, true);
  auto entry = [&](const QString& text, const char* name, int row) {
    auto* button = new ChromeButton(text, window);
    button->setObjectName(QLatin1String(name));
    button->setFont(font);
    button->SetHoverFrame(true);
    button->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    button->setIndent(Twips::ToPixels(120));
    chrome::Paint(button, chrome::kBar);
    // Without a "Shared" caption the rectangle is empty, so the entries start at the window's left
    // edge. Row n lies n × 345 twips below the caption's bottom edge, so "Export..." (row 3)
    // starts 1035 twips below it.
    const QRect caption = shared ? shared->geometry() : QRect();
    const double left = Twips::FromPixels(caption.left());
    const double top = Twips::FromPixels(caption.bottom() + 1) + row * kEntryHeight;
    chrome::Place(button, left, top, kEntryWidth, kEntryHeight);
    button->hide();
    return button;
  };
  open_ = entry(QTr(file_texts::kSharedOpen), "mnuSharedOpen", 0);
  save_ = entry(QTr(file_texts::kSharedSave), "mnuSharedSave", 1);
  share_ = entry(QTr(file_texts::kShareEntry), "mnuSharedShare", 2);
  export_ = entry(QTr(file_texts::kExportEntry), "mnuSharedExport", 3);
  SetSaveEnabled(false);  // until a canvas opens

  // Without a caption nothing ever calls ShowEntries from a hover.
  if (shared) connect(shared, &ChromeButton::hovered, this, &SharedMenu::ShowEntries);
  connect(open_, &ChromeButton::clicked, this, [this] {
    HideEntries();
    emit openChosen();
  });
  connect(save_, &ChromeButton::clicked, this, [this] {
    HideEntries();
    emit saveChosen();
  });
  connect(share_, &ChromeButton::clicked, this, [this] {
    HideEntries();
    emit shareChosen();
  });
  connect(export_, &ChromeButton::clicked, this, [this] {
    HideEntries();
    emit exportChosen();
  });
  connect(panel, &SidePanel::backgroundHovered, this, &SharedMenu::HideEntries);
  bar->installEventFilter(this);
}

void SharedMenu::ShowEntries() {
  for (ChromeButton* e : {open_, save_, share_, export_}) {
    e->show();
    e->raise();
  }
}

void SharedMenu::HideEntries() {
  // The highlight is dropped first, so an entry shown again does not come back lit.
  for (ChromeButton* e : {open_, save_, share_, export_}) {
    e->SetHighlighted(false);
    e->hide();
  }
}

void SharedMenu::SetSaveEnabled(bool enabled) {
  // "Open" is left out and stays usable with no scheme open; disabled entries also lose their
  // hover frame and highlight.
  for (ChromeButton* e : {save_, share_, export_}) {
    e->setEnabled(enabled);
    e->SetHoverFrame(enabled);
    if (!enabled) e->SetHighlighted(false);
  }
}

bool SharedMenu::eventFilter(QObject* watched, QEvent* event) {
  // The pointer over the bar's own background (not over one of its captions).
  if (watched == bar_ && event->type() == QEvent::MouseMove) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // childAt returns null only over the bar's background, not over a caption. A move with a
    // button held does not hide the entries.
    if (mouse->buttons() == Qt::NoButton && !bar_->childAt(mouse->position().toPoint())) HideEntries();
  }
  // The event is never consumed; the bar still gets every mouse move.
  return QObject::eventFilter(watched, event);
}

}  // namespace tabulix
