#include "save_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "core/scheme.h"
#include "persistence/scheme_io.h"
#include "persistence/scheme_format.h"
#include "platform/messages.h"
#include "platform/scheme_characters.h"
#include "platform/trap.h"
#include "platform/twips.h"
#include "shell/data_session.h"
#include "shell/file_texts.h"

using namespace tabulix;
namespace texts = tabulix::file_texts;

namespace {
constexpr double kWidth = 5400;
constexpr double kHeight = 4560;

SecondaryWindow::Look SaveLook() {
  SecondaryWindow::Look look;
  look.title = QTr(texts::kSaveTitle);
  return look;
}
}  // namespace

SaveDialog::SaveDialog(SaveSource source, QWidget* parent) : SecondaryWindow(SaveLook(), parent), source_(std::move(source)) {
  setObjectName(QStringLiteral("frmSave"));
  setWindowTitle(QTr(texts::kSaveAs));
  SetSizeTwips(kWidth, kHeight);
  QWidget* body = Body();

  auto* caption = new QLabel(QTr(texts::kSaveAsCaption), body);
  caption->setObjectName(QStringLiteral("lblSaveAs"));
  caption->setGeometry(Twips::ToPixels(240, 300, 900, 315));

  nameField_ = new QLineEdit(body);
  nameField_->setObjectName(QStringLiteral("nameField"));
  nameField_->setGeometry(Twips::ToPixels(1140, 270, 4020, 345));
  nameField_->installEventFilter(this);
  connect(nameField_, &QLineEdit::returnPressed, this, &SaveDialog::SaveTemplate);
  KeepSchemeCharacters(nameField_, source_.messages);  // the name goes into the scheme's file names

  // Takes the keyboard focus when the dialog opens, outside the visible area; not a Tab stop.
  focusSink_ = new QLineEdit(body);
  focusSink_->setObjectName(QStringLiteral("focusSink"));
  focusSink_->setFocusPolicy(Qt::ClickFocus);
  focusSink_->setGeometry(-3000, -3000, 20, 20);
  focusSink_->installEventFilter(this);

  auto* overwrite = new QLabel(QTr(texts::kClickToOverwrite), body);
  overwrite->setObjectName(QStringLiteral("lblClickToOverwrite"));
  overwrite->setGeometry(Twips::ToPixels(240, 780, 3000, 285));

  list_ = new QListWidget(body);
  list_->setObjectName(QStringLiteral("File1"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setGeometry(Twips::ToPixels(240, 1080, 4920, 2280));
  connect(list_, &QListWidget::itemClicked, this, &SaveDialog::ListedNameClicked);

  ChromeButton* save = AddButton(QTr(texts::kSaveTemplate), QTr(texts::kSaveTemplate), 240, 3600, 1800, 375);
  save->setObjectName(QStringLiteral("cmdSaveTemplate"));
  ChromeButton* close = AddButton(QTr(texts::kCloseDialog), QTr(texts::kCloseDialog), 3360, 3600, 1800, 375);
  close->setObjectName(QStringLiteral("cmdCloseDialog"));
  connect(save, &ChromeButton::clicked, this, &SaveDialog::SaveTemplate);
  connect(close, &ChromeButton::clicked, this, &QDialog::reject);
}

void SaveDialog::SetNameText(const QString& text, bool hint) {
  QPalette palette = nameField_->palette();
  palette.setColor(QPalette::Text, hint ? QColor(128, 128, 128) : QColor(0, 0, 0));
  nameField_->setPalette(palette);
  nameField_->setText(text);
  hintShown_ = hint;
}

void SaveDialog::ListedNameClicked(QListWidgetItem* item) {
  Trap(lcShell(), "SaveDialog::ListedNameClicked", [&] {
    if (item) SetNameText(item->text(), false);
  });
}

void SaveDialog::Open() {
  Trap(lcShell(), "SaveDialog::Open", [&] {
    list_->clear();
    if (source_.folders) list_->addItems(SchemeNames(source_.folders()));
    SetNameText(QTr(persistence::kNameFieldHint), true);
    CentreOverParent();
    TakeKeyboard();  // a name typed at once goes to the name field
    // Tab from there goes to the name field, the first stop, as from the dialog's start.
    QWidget::setTabOrder(focusSink_, nameField_);
    focusSink_->setFocus(Qt::OtherFocusReason);
  });
}

bool SaveDialog::eventFilter(QObject* watched, QEvent* event) {
  // Every click into the name field empties it and takes the hint colour off; so does reaching
  // it by Tab while it shows the hint.
  if (watched == nameField_ && event->type() == QEvent::MouseButtonPress) SetNameText(QString(), false);
  if (watched == nameField_ && event->type() == QEvent::FocusIn && hintShown_) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) SetNameText(QString(), false);
  }
  // Typing right after the dialog opened names the scheme: the name field takes the focus, empty,
  // and the key.
  if (watched == focusSink_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
      Trap(lcShell(), "SaveDialog::eventFilter", [&] {
        if (hintShown_) SetNameText(QString(), false);
        nameField_->setFocus(Qt::OtherFocusReason);
        QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                        static_cast<ushort>(key->count()));
        QApplication::sendEvent(nameField_, &typed);
      });
      return true;
    }
  }
  return SecondaryWindow::eventFilter(watched, event);
}

void SaveDialog::Fail() {
  close();
  if (source_.messages) source_.messages->Help(QTr(texts::kPleaseSelect));
  Open();
}

void SaveDialog::SaveTemplate() {
  const bool trapped = Trap(lcShell(), "SaveDialog::SaveTemplate", [&] {
    const std::string name = nameField_->text().toStdString();
    if (name.empty()) return Fail();
    SchemeDocument* document = source_.document ? source_.document() : nullptr;
    if (!document) {  // no scheme is open (the dialog closes with its canvas): say so
      qCWarning(lcShell) << "SaveDialog::SaveTemplate: no open scheme";
      close();
      if (source_.messages) source_.messages->Tabulix(QTr(texts::kNoSchemeToSave));
      return;
    }
    // Text the files cannot keep would be written as "?": refused, naming the box and the
    // character; the files there stay as they were.
    if (const persistence::Status kept = persistence::CheckTextsEncodable(document->scheme()); !kept) {
      qCWarning(lcShell) << "SaveDialog::SaveTemplate:" << QString::fromStdString(kept.reason);
      close();
      if (source_.messages) source_.messages->Tabulix(QTr(texts::kCannotSave) + QString::fromStdString(kept.reason));
      return;
    }
    const QListWidgetItem* selected = list_->currentItem();
    const std::string entry = selected && selected->isSelected() ? selected->text().toStdString() : std::string();
    const persistence::DataFolders folders = source_.folders ? source_.folders() : persistence::DataFolders({});
    const auto paths = persistence::SaveDialogPaths(folders, name, entry, document->GraphPending());
    if (!paths) return Fail();
    // A graph marker written with the scheme ends the pending graph.
    const persistence::Status written = document->SaveAs(*paths, DocumentFile::Kind::DataFolder, name);
    if (!written) {
      qCWarning(lcShell) << "SaveDialog::SaveTemplate:" << QString::fromStdString(written.reason);
      return Fail();
    }
    close();
  });
  if (!trapped) Fail();
}
