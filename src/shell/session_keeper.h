// What this copy of the program keeps of the open scheme besides the user's own saves, and
// which copy of the program keeps it:
//
//   the data folder's lock   the first copy takes it at start-up (a crashed copy's lock is
//                            taken over); it autosaves as "LastSession" and keeps the recovery
//                            copy; another copy autosaves as the next free "LastSession N"
//                            (chosen at its first autosave) and keeps none
//   the closing autosave     refused, with a message naming the box and the character, when
//                            the scheme holds text the files cannot keep: it then stays open
//   the recovery copy        RecoveryKeeper (recovery.h); removed when a scheme closes normally
//
// The main window owns one, wires the canvas's autosave to it and asks it at start-up whether
// a recovery copy waits to be offered.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLockFile;

namespace tabulix {

class MessageSink;
class RecoveryKeeper;
class SchemeDocument;

class SessionKeeper : public QObject {
  Q_OBJECT
 public:
  // `scheme` gives the open scheme (null when none).
  // `document` gives the open document (null when none is open).
  SessionKeeper(std::function<const SchemeDocument*()> document, MessageSink* messages, QObject* parent);
  ~SessionKeeper() override;

  // Start-up, once the data folders are set up.
  void TakeDataFolderLock();
  bool OwnsDataFolder() const { return lock_ != nullptr; }
  // The name this copy autosaves under ("LastSession" for the lock's owner).
  QString LastSessionName();

  // The canvas's closing autosave: false (the user told, a line in the log) when the scheme
  // holds text the files cannot keep and must stay open.
  bool AutosaveClosing(SchemeDocument& document);
  // The open scheme closed normally (after its autosave): its recovery copy goes.
  void SchemeClosed();

  // A recovery copy left by a copy that did not close normally, for this copy to offer.
  bool RecoveryWaiting() const;
  void DiscardRecovery();
  RecoveryKeeper* Recovery() const { return recovery_; }

 private:
  MessageSink* messages_;
  RecoveryKeeper* recovery_ = nullptr;
  std::unique_ptr<QLockFile> lock_;
  QString lastSessionName_;  // without the lock: chosen at the first autosave
};

}  // namespace tabulix
