#include "graph/graph_host.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "graph/texts.h"
#include "persistence/data_folders.h"
#include "persistence/file_names.h"
#include "persistence/scheme_io.h"
#include "platform/messages.h"
#include "platform/scheme_characters.h"
#include "platform/trap.h"

namespace tabulix {

GraphHost::GraphHost(SettingsStore* settings, MessageSink& messages, std::function<void(QWidget*)> addDocument,
                     std::function<std::filesystem::path()> base, QWidget* dialogParent)
    : QObject(dialogParent),
      messages_(messages),
      addDocument_(std::move(addDocument)),
      base_(std::move(base)),
      dialogParent_(dialogParent) {
  services_.settings = settings;
  services_.dataFolder = [this]() -> std::filesystem::path {
    const persistence::DataFolders folders(base_ ? base_() : std::filesystem::path());
    return folders.Valid() ? folders.Data() : std::filesystem::path();
  };
}

GraphHost::~GraphHost() {
  // The window reaches back into the host (its data folder): it does not outlive it. In the
  // program the main window's document area, and the graph window with it, goes first.
  if (window_) {
    window_->disconnect(this);
    delete window_.data();
  }
}

void GraphHost::Show() {
  if (!window_) {
    auto* window = new GraphWindow(services_);
    window_ = window;
    // The names, values and heading go into a scheme with "Send to Scheme".
    for (int r = 1; r <= kPieRows; ++r) {
      KeepSchemeCharacters(window->NameBox(r), &messages_);
      KeepSchemeCharacters(window->DataBox(r), &messages_);
    }
    KeepSchemeCharacters(window->findChild<QWidget*>(QStringLiteral("Heading")), &messages_);
    connect(window, &GraphWindow::enterDataRequested, this, &GraphHost::OpenDataDialog);
    connect(window, &GraphWindow::clearDataRequested, this, &GraphHost::Reopen);
    connect(window, &GraphWindow::closeGraphRequested, this, &GraphHost::Close);
    connect(window, &GraphWindow::sendToSchemeRequested, this, &GraphHost::sendToScheme);
    // However the window goes, "Switch to Graph" follows. The window is no longer a `user`
    // while it is destroyed: the pointer is only tested, never turned into one.
    connect(window, &QObject::destroyed, this, [this] {
      if (window_.isNull()) emit openChanged(false);
    });
    if (addDocument_) {
      addDocument_(window);
    } else {
      window->show();
    }
    emit openChanged(true);
  }
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window_->parentWidget())) {
    sub->showMaximized();
    sub->raise();  // in front even while the main window is not the active one
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    // The focus decides which document is active once the main window is activated again.
    window_->setFocus(Qt::OtherFocusReason);
  } else {
    window_->show();
    window_->raise();
  }
}

void GraphHost::Close() {
  if (!window_) return;
  GraphWindow* window = window_;
  window_ = nullptr;
  window->disconnect(this);
  window->SaveRows();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
    sub->hide();
    sub->deleteLater();  // the window may still be inside its own handler
  } else {
    window->hide();
    window->deleteLater();
  }
  emit openChanged(false);
}

void GraphHost::Reopen() {
  Close();
  Show();
}

void GraphHost::CloseDialog() {
  if (dialog_) dialog_->close();
}

void GraphHost::OpenDataDialog() {
  if (dialog_) {
    dialog_->raise();
    return;
  }
  const persistence::DataFolders folders(base_ ? base_() : std::filesystem::path());
  auto* dialog = new OpenGraphDataDialog(folders.Valid() ? folders.Resource() : std::filesystem::path(), dialogParent_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog_ = dialog;
  connect(dialog, &OpenGraphDataDialog::openDataRequested, this, &GraphHost::OpenData);
  dialog->CentreOverParent();
  dialog->show();
}

void GraphHost::NoData() {
  CloseDialog();
  Close();
  messages_.Help(QTr(graph_texts::kNoData));
  Show();
}

void GraphHost::OpenData(const QString& markerName) {
  if (markerName.isEmpty()) {
    NoData();
    return;
  }
  Close();
  const persistence::DataFolders folders(base_ ? base_() : std::filesystem::path());
  const std::string recordName = persistence::RecordNameForMarker(markerName.toStdString());
  auto legend = folders.Valid() ? persistence::ReadPieLegend(folders.ResourceFile(recordName))
                                : persistence::Result<persistence::PieLegend>::Fail("no data folder");
  if (!legend) {
    qCWarning(lcGraph) << "GraphHost::OpenData:" << QString::fromStdString(legend.reason);
    NoData();
    return;
  }
  Show();
  for (int r = 1; r <= kPieRows; ++r) {
    const size_t k = static_cast<size_t>(r - 1);
    window_->SetRow(r, QString::fromStdString(legend->names[k]).trimmed(),
                    QString::fromStdString(legend->values[k]).trimmed());
  }
  CloseDialog();
}

}  // namespace tabulix
