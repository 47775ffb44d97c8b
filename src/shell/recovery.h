// Crash recovery: a copy of the open scheme kept a few seconds after its last change, offered
// back at the next start when the program did not close normally.
//
//   RecoveryKeeper   looks at the open scheme once a second; once it has changed and then
//                    stayed the same for kQuietMs, writes the recovery copy (the three files,
//                    replaced as one set, in the data folder's "recovery" folder). A scheme
//                    just opened is the starting point, not a change. Typing never waits for
//                    it: a look is a comparison, the write comes in a pause. A normal close of
//                    the scheme removes the copy (after the LastSession autosave).
//   RecoveryDialog   "Tabulix did not close normally. Open the scheme you were working on?"
//                    with "Open Recovered Scheme" (opened as any scheme is, all or nothing; a
//                    copy that cannot be read is refused with the usual message and kept) and
//                    "Discard" (removes the copy).
//
// Only the copy of the program that holds the data folder's lock keeps a recovery copy.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "core/scheme.h"
#include "persistence/data_folders.h"
#include "platform/secondary_window.h"

namespace tabulix {

class RecoveryKeeper : public QObject {
  Q_OBJECT
 public:
  static constexpr int kPollMs = 1000;
  static constexpr int kQuietMs = 3000;

  // `scheme` gives the open scheme (null when none); `folders` the data folders.
  RecoveryKeeper(std::function<const Scheme*()> scheme, std::function<persistence::DataFolders()> folders,
                 QObject* parent = nullptr);

  // On while this copy of the program owns the data folder's lock.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  // One look at the open scheme (the timer's; tests call it with their own clock).
  void Poll();
  // The open scheme closed normally: its copy goes.
  void SchemeClosed();
  // Milliseconds of a steady clock (tests put in their own).
  void SetClock(std::function<qint64()> now) { now_ = std::move(now); }
  int Writes() const { return writes_; }

 private:
  std::function<const Scheme*()> scheme_;
  std::function<persistence::DataFolders()> folders_;
  std::function<qint64()> now_;
  QTimer poll_;
  bool enabled_ = false;
  const Scheme* open_ = nullptr;    // the scheme looked at last (a new one is a starting point)
  std::optional<Scheme> seen_;      // as it was at the last look
  std::optional<Scheme> kept_;      // as the copy (or the opened files) hold it
  qint64 changedAt_ = 0;
  int writes_ = 0;
};

class RecoveryDialog : public SecondaryWindow {
  Q_OBJECT
 public:
  explicit RecoveryDialog(QWidget* parent);

 signals:
  void openChosen();
  void discardChosen();
};

}  // namespace tabulix
