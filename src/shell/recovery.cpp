/*
 * RecoveryKeeper is driven by its QTimer: each Poll compares the open scheme with two saved
 * copies, the contents at the last look and the contents last written, and writes the recovery
 * files only once the scheme has differed from the written copy and then stopped changing.
 * SchemeClosed clears both copies and deletes the files. SetEnabled must be on for either to act.
 * RecoveryDialog only lays out its question and two buttons, which re-emit as openChosen and
 * discardChosen for the caller to handle.
 */
#include "recovery.h"

#include <QElapsedTimer>
#include <QLabel>

#include "persistence/scheme_io.h"
#include "platform/trap.h"
#include "platform/twips.h"
#include "shell/file_texts.h"

namespace tabulix {

RecoveryKeeper::RecoveryKeeper(std::function<const Scheme*()> scheme, std::function<persistence::DataFolders()> folders,
                               QObject* parent)
    : QObject(parent), scheme_(std::move(scheme)), folders_(std::move(folders)) {
  setObjectName(QStringLiteral("recoveryKeeper"));
  // The default clock is one function-local QElapsedTimer, started on its first reading, so it
  // counts from then; SetClock replaces it.
  now_ = [] {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
  };
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, &RecoveryKeeper::Poll);
}

void RecoveryKeeper::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled)
    poll_.start();
  else
    poll_.stop();
}

void RecoveryKeeper::Poll() {
  Trap(lcShell(), "RecoveryKeeper::Poll", [this] {
    if (!enabled_) return;
    const Scheme* scheme = scheme_ ? scheme_() : nullptr;
    // Pointers are compared, not contents: a scheme at another address restarts tracking even if
    // it equals the old one.
    if (scheme != open_) {  // another scheme (or none): what it holds now is the starting point
      open_ = scheme;
      seen_.reset();
      kept_.reset();
      // Both copies start as the current contents, so a scheme that was just opened is never
      // written unless it changes.
      if (scheme) seen_ = kept_ = *scheme;
      return;
    }
    if (!scheme) return;
    // Any difference from the last look restarts the quiet period. Example: a change seen at 10000
    // ms, equal looks at 11000 and 12000, then at 13000 the difference is 3000, which is not under
    // kQuietMs, so the copy is written.
    if (!(*scheme == *seen_)) {
      seen_ = *scheme;
      changedAt_ = now_();
      return;
    }
    if (kept_ && *scheme == *kept_) return;        // nothing new since the copy
    if (now_() - changedAt_ < kQuietMs) return;     // still being changed
    const persistence::Status written = persistence::WriteRecovery(*scheme, folders_());
    // kept_ is updated before the result is checked, so a failed write still counts as kept.
    kept_ = *scheme;  // a refused copy is not tried again until the scheme changes
    if (!written) {
      qCWarning(lcShell) << "RecoveryKeeper::Poll: the recovery copy was not written:"
                         << QString::fromStdString(written.reason);
      return;
    }
    ++writes_;
  });
}

void RecoveryKeeper::SchemeClosed() {
  Trap(lcShell(), "RecoveryKeeper::SchemeClosed", [this] {
    open_ = nullptr;
    seen_.reset();
    kept_.reset();
    // A disabled keeper still forgets the scheme but leaves any recovery files alone.
    if (!enabled_) return;
    if (const persistence::Status removed = persistence::RemoveRecovery(folders_()); !removed)
      qCWarning(lcShell) << "RecoveryKeeper::SchemeClosed:" << QString::fromStdString(removed.reason);
  });
}

RecoveryDialog::RecoveryDialog(QWidget* parent)
    : SecondaryWindow({.title = QTr(file_texts::kRecoveryCaption), .body = QColor(255, 255, 255)}, parent) {
  setObjectName(QStringLiteral("frmRecover"));
  setWindowTitle(QTr(file_texts::kRecoveryCaption));
  SetSizeTwips(5400, 2400);
  auto* question = new QLabel(QTr(file_texts::kRecoveryQuestion), Body());
  question->setObjectName(QStringLiteral("lblRecover"));
  question->setWordWrap(true);
  // Positions are given in twips and converted to pixels, as for the buttons below.
  question->setGeometry(Twips::ToPixels(240, 240, 4920, 660));
  ChromeButton* open = AddButton(QTr(file_texts::kOpenRecovered), QTr(file_texts::kOpenRecovered), 240, 1380, 2520, 375);
  open->setObjectName(QStringLiteral("cmdOpenRecovered"));
  ChromeButton* discard = AddButton(QTr(file_texts::kDiscardRecovered), QTr(file_texts::kDiscardRecovered), 3360, 1380, 1800, 375);
  discard->setObjectName(QStringLiteral("cmdDiscard"));
  connect(open, &ChromeButton::clicked, this, &RecoveryDialog::openChosen);
  connect(discard, &ChromeButton::clicked, this, &RecoveryDialog::discardChosen);
}

}  // namespace tabulix
