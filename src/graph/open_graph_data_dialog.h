// The Open Graph Data dialog: a list of the graph markers (*.Grf) in the resource folder and
// "Open Data", which is enabled once an entry is selected. What opening does is the graph
// host's (graph_host.h): the dialog only reports the chosen marker's file name.
#pragma once

#include <QString>
#include <filesystem>

#include "platform/secondary_window.h"

class QListWidget;

namespace tabulix {

class OpenGraphDataDialog : public tabulix::SecondaryWindow {
  Q_OBJECT
 public:
  // Lists the markers of `resourceFolder` (names matched without regard to letter case).
  OpenGraphDataDialog(const std::filesystem::path& resourceFolder, QWidget* parent);

  QListWidget* DataFileList() const { return list_; }
  tabulix::ChromeButton* OpenData() const { return openData_; }
  // The selected entry's file name; empty when none is selected.
  QString Selected() const;

 signals:
  // "Open Data" with the selected marker's file name (empty when none).
  void openDataRequested(const QString& markerName);

 private:
  QListWidget* list_ = nullptr;
  tabulix::ChromeButton* openData_ = nullptr;
};

}  // namespace tabulix
