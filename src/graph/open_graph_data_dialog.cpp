/*
 * Builds a dialog that lists the graph marker files of one folder and reports the chosen one. The
 * constructor fills the list once from that folder and keeps Open Data disabled until the list has
 * a selection. On a click it emits openDataRequested with Selected(), the first selected item's
 * text.
 */
#include "graph/open_graph_data_dialog.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>

#include "graph/texts.h"
#include "platform/trap.h"
#include "platform/twips.h"

using namespace tabulix;
namespace texts = tabulix::graph_texts;

namespace {
SecondaryWindow::Look DialogLook() {
  SecondaryWindow::Look look;
  look.title = QTr(texts::kOpenGraphData);
  look.closeToolTip = QTr(texts::kCloseDialog);
  return look;
}
}  // namespace

OpenGraphDataDialog::OpenGraphDataDialog(const std::filesystem::path& resourceFolder, QWidget* parent)
    : SecondaryWindow(DialogLook(), parent) {
  setObjectName(QStringLiteral("frmGROpen"));
  SetSizeTwips(4800, 4455);

  auto* text = new QLabel(QTr(texts::kOpenGraphText), Body());
  text->setObjectName(QStringLiteral("lblOpenGraph"));
  text->setWordWrap(true);
  text->setGeometry(Twips::ToPixels(240, 120, 4320, 480));

  list_ = new QListWidget(Body());
  list_->setObjectName(QStringLiteral("File1"));
  list_->setGeometry(Twips::ToPixels(240, 660, 4320, 2520));
  // An empty folder path leaves the list empty, so Open Data never becomes enabled.
  if (!resourceFolder.empty()) {
    QDir dir(QString::fromStdString(resourceFolder.string()));
    dir.setNameFilters({texts::kMarkerPattern});  // without regard to letter case
    dir.setFilter(QDir::Files);
    // Sorting by name while ignoring case puts "b.Grf" after "A.grf".
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    list_->addItems(dir.entryList());
  }

  openData_ = AddButton(QTr(texts::kOpenData), QTr(texts::kOpenData), 1800, 3360, 1200, 330);
  openData_->setObjectName(QStringLiteral("cmdOpenData"));
  openData_->setAlignment(Qt::AlignCenter);
  // Starts disabled. The lambda below re-checks on every selection change, so clearing the
  // selection disables the button again.
  openData_->setEnabled(false);
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] { openData_->setEnabled(!Selected().isEmpty()); });
  ConnectTrapped(openData_, &ChromeButton::clicked, this, lcGraph(), "OpenGraphDataDialog::OpenGraphDataDialog",
                 [this] { emit openDataRequested(Selected()); });
}

QString OpenGraphDataDialog::Selected() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}
