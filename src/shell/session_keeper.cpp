#include "session_keeper.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <filesystem>

#include "document/scheme_document.h"
#include "persistence/file_names.h"
#include "persistence/scheme_files.h"
#include "persistence/scheme_format.h"
#include "persistence/scheme_io.h"
#include "platform/messages.h"
#include "platform/trap.h"
#include "shell/data_session.h"
#include "shell/file_texts.h"
#include "shell/recovery.h"

namespace tabulix {

SessionKeeper::SessionKeeper(std::function<const SchemeDocument*()> document, MessageSink* messages, QObject* parent)
    : QObject(parent), messages_(messages) {
  setObjectName(QStringLiteral("sessionKeeper"));
  recovery_ = new RecoveryKeeper(
      [document = std::move(document)]() -> const Scheme* {
        const SchemeDocument* open = document ? document() : nullptr;
        return open ? &open->scheme() : nullptr;
      },
      [] { return UserDataFolders(); }, this);
}

SessionKeeper::~SessionKeeper() = default;

void SessionKeeper::TakeDataFolderLock() {
  const persistence::DataFolders folders = UserDataFolders();
  if (!folders.Valid()) return;
  // One lock per data folder, kept in the user's runtime folder: starting writes nothing into
  // the data folder, and a lock left by a crash goes with the session at the latest.
  QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (runtime.isEmpty()) runtime = QDir::tempPath();
  const QByteArray folderKey = QCryptographicHash::hash(QFile::encodeName(QString::fromStdString(folders.Data().string())),
                                                        QCryptographicHash::Sha1).toHex().left(16);
  auto lock = std::make_unique<QLockFile>(runtime + QStringLiteral("/tabulix-") + QString::fromLatin1(folderKey) +
                                          QStringLiteral(".lock"));
  lock->setStaleLockTime(0);  // a crashed copy's lock is taken over by its process id alone
  if (lock->tryLock(0)) {
    lock_ = std::move(lock);
    recovery_->SetEnabled(true);
    return;
  }
  qCInfo(lcShell) << "SessionKeeper::TakeDataFolderLock: another copy of Tabulix owns the data folder; this copy"
                  << "autosaves under a name of its own and keeps no recovery copy";
}

QString SessionKeeper::LastSessionName() {
  const QString base = QString::fromUtf8(persistence::kLastSession.data(), static_cast<int>(persistence::kLastSession.size()));
  if (lock_) return base;
  if (lastSessionName_.isEmpty()) {
    // The next name whose scheme file is not there, in any letter case.
    const persistence::DataFolders folders = UserDataFolders();
    for (int n = 2; lastSessionName_.isEmpty(); ++n) {
      const QString candidate = QStringLiteral("%1 %2").arg(base).arg(n);
      std::error_code ec;
      if (!folders.Valid() ||
          !std::filesystem::exists(persistence::FindCompanion(folders.DataFile(candidate.toStdString() + ".tbx")), ec))
        lastSessionName_ = candidate;
    }
    qCInfo(lcShell) << "SessionKeeper::LastSessionName: this copy autosaves as" << lastSessionName_;
  }
  return lastSessionName_;
}

bool SessionKeeper::AutosaveClosing(SchemeDocument& document) {
  const SchemeDocument::AutosaveOutcome saved = document.Autosave(UserDataFolders(), LastSessionName().toStdString());
  switch (saved.result) {
    case SchemeDocument::AutosaveResult::NotDue:
    case SchemeDocument::AutosaveResult::Saved: return true;
    case SchemeDocument::AutosaveResult::Refused:
      // A scheme holding text the files cannot keep would be written with "?" in its place: it
      // stays open, and the user is told which box and which character.
      qCWarning(lcShell) << "SessionKeeper::AutosaveClosing: refused:" << QString::fromStdString(saved.reason);
      if (messages_) messages_->Tabulix(QTr(file_texts::kSchemeStaysOpen) + QString::fromStdString(saved.reason));
      return false;
    case SchemeDocument::AutosaveResult::Failed:
      // The autosave has no message of its own; a refused one (a value the files cannot hold, a
      // full disk) leaves the previous LastSession files whole and a line in the log.
      qCWarning(lcShell) << "AutosaveLastScheme:" << QString::fromStdString(saved.reason);
      return true;
  }
  return true;
}

void SessionKeeper::SchemeClosed() { recovery_->SchemeClosed(); }

bool SessionKeeper::RecoveryWaiting() const { return lock_ && persistence::RecoveryExists(UserDataFolders()); }

void SessionKeeper::DiscardRecovery() {
  Trap(lcShell(), "SessionKeeper::DiscardRecovery", [] {
    if (const persistence::Status removed = persistence::RemoveRecovery(UserDataFolders()); !removed)
      qCWarning(lcShell) << "SessionKeeper::DiscardRecovery:" << QString::fromStdString(removed.reason);
  });
}

}  // namespace tabulix
