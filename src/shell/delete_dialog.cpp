/*
 * Builds the delete confirmation on a SecondaryWindow with a white body. Delete File is wired to
 * DeleteFile and Close Dialog to reject, so only DeleteFile touches the files.
 */
#include "delete_dialog.h"

#include <QLabel>

#include "persistence/scheme_files.h"
#include "platform/trap.h"
#include "platform/twips.h"
#include "shell/file_texts.h"

using namespace tabulix;
namespace texts = tabulix::file_texts;

namespace {
SecondaryWindow::Look DeleteLook() {
  SecondaryWindow::Look look;
  look.title = QTr(texts::kDeleteCaption);
  look.body = QColor(255, 255, 255);
  return look;
}
}  // namespace

DeleteDialog::DeleteDialog(QString listedName, std::function<persistence::DataFolders()> folders, QWidget* parent)
    : SecondaryWindow(DeleteLook(), parent), name_(std::move(listedName)), folders_(std::move(folders)) {
  setObjectName(QStringLiteral("frmDelete"));
  // Sizes and places are given in twips and converted to pixels by Twips::ToPixels.
  SetSizeTwips(4920, 2520);
  QWidget* body = Body();

  auto* question = new QLabel(QTr(texts::kDeleteQuestion), body);
  question->setObjectName(QStringLiteral("lblQuestion"));
  question->setGeometry(Twips::ToPixels(240, 240, 4440, 315));

  auto* name = new QLabel(name_, body);
  name->setObjectName(QStringLiteral("lblFileName"));
  name->setFrameStyle(QFrame::Box | QFrame::Plain);
  name->setIndent(Twips::ToPixels(60));
  QPalette palette = name->palette();
  palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
  name->setPalette(palette);
  name->setGeometry(Twips::ToPixels(240, 720, 4440, 375));

  ChromeButton* remove = AddButton(QTr(texts::kDeleteFile), QTr(texts::kDeleteFile), 240, 1500, 1800, 375);
  remove->setObjectName(QStringLiteral("cmdDeleteFile"));
  ChromeButton* close = AddButton(QTr(texts::kCloseDialog), QTr(texts::kCloseDialog), 2880, 1500, 1800, 375);
  close->setObjectName(QStringLiteral("cmdCloseDialog"));
  connect(remove, &ChromeButton::clicked, this, &DeleteDialog::DeleteFile);
  connect(close, &ChromeButton::clicked, this, &QDialog::reject);
}

void DeleteDialog::DeleteFile() {
  // The folders are asked for at click time, not at construction; a missing folders function or a
  // throwing deletion is only logged by Trap.
  Trap(lcShell(), "DeleteDialog::DeleteFile", [&] {
    if (folders_) persistence::DeleteScheme(folders_(), name_.toStdString());
  });
  // deleted is emitted and the window closed whether or not the deletion succeeded, so a listener
  // cannot take the signal as proof that the files are gone.
  emit deleted();
  close();
}
