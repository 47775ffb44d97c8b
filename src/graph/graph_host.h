// The life of the graph window and its Open Graph Data dialog. The main window owns one host
// and calls Show for its "Graph" caption and "Switch to Graph"; the host opens the window as a
// document window when it is closed, closes and reopens it for "Clear Data" and for loaded graph
// data, and reports whether it is open (the task bar enables "Switch to Graph" from that).
//
//   "Enter Data"     the dialog (one at a time)
//   "Clear Data"     close (the rows are written to the settings) and open anew (read back
//                    when "save data" is "1")
//   "Close Graph"    close; openChanged(false)
//   "Open Data"      no entry or a record file that cannot be read: close the dialog and the
//                    window, "No data in file." (Tabulix Help), open the window anew;
//                    otherwise close the window and open it anew with the nine names and data
//                    texts of the marker's record file (Plan.Grf -> Plan.Tbx2), trimmed
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "graph/open_graph_data_dialog.h"
#include "graph/graph_window.h"

namespace tabulix {

class MessageSink;
class SettingsStore;

class GraphHost : public QObject {
  Q_OBJECT
 public:
  // `addDocument` shows a new window as a maximised document window of the main window;
  // `base` gives the per-user base folder of the data folders (empty when there is none).
  GraphHost(SettingsStore* settings, MessageSink& messages, std::function<void(QWidget*)> addDocument,
            std::function<std::filesystem::path()> base, QWidget* dialogParent);
  ~GraphHost() override;

  GraphWindow* Window() const { return window_; }
  OpenGraphDataDialog* Dialog() const { return dialog_; }

  void Show();   // open when closed, then bring to the front
  void Close();  // the window (its rows written to the settings) and nothing else
  void CloseDialog();
  void OpenDataDialog();
  void OpenData(const QString& markerName);

 signals:
  void openChanged(bool open);
  void sendToScheme(const tabulix::PiePlacement& placement);

 private:
  void Reopen();
  void NoData();

  GraphServices services_;
  MessageSink& messages_;
  std::function<void(QWidget*)> addDocument_;
  std::function<std::filesystem::path()> base_;
  QWidget* dialogParent_;
  QPointer<GraphWindow> window_;
  QPointer<OpenGraphDataDialog> dialog_;
};

}  // namespace tabulix
