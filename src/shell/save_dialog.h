// The save dialog SaveDialog: names the open scheme and writes its files into the data folders.
//
//   nameField  "     Do not use an extension" in grey until clicked; every click empties it
//   File1      the data folder's schemes; clicking one copies its name (extension included)
//   "Save Template" (or Enter in the name field)   "Close Dialog" (or Escape, or the close picture)
//
// A name that differs from the selected entry is a new name: N.Tbx, N.tbx2, N.Tbx3 and, when a
// pie was placed since the last save, the graph marker N.Grf (which clears the graph pending
// flag). The unchanged name of a clicked entry reuses that entry's files and writes no marker.
// The files are replaced as one set (persistence/file_system.h). An empty or unusable name, or a
// failed write, closes the dialog, shows "Please select a file." and opens the dialog afresh.
#pragma once

#include <QPointer>
#include <functional>

#include "document/scheme_document.h"
#include "persistence/data_folders.h"
#include "platform/secondary_window.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace tabulix {

class MessageSink;
class Scheme;

// What the save dialog saves and the flag it consumes, supplied by the main window.
struct SaveSource {
  // The open scheme's document (its scheme and its pending graph); null when none is open.
  std::function<SchemeDocument*()> document;
  std::function<persistence::DataFolders()> folders;
  MessageSink* messages = nullptr;
};


class SaveDialog : public tabulix::SecondaryWindow {
  Q_OBJECT
 public:
  SaveDialog(tabulix::SaveSource source, QWidget* parent);

  // Opens the dialog as new: the list re-read, the hint back in grey, placed above the main
  // window, the keyboard focus on an invisible field so that the hint stays until clicked (or
  // typed over: the first key typed goes to the emptied name field).
  void Open();
  // "Save Template".
  void SaveTemplate();

  QLineEdit* nameField() const { return nameField_; }
  QListWidget* SchemeList() const { return list_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetNameText(const QString& text, bool hint);
  void ListedNameClicked(QListWidgetItem* item);  // a listed scheme's name into the name field
  void Fail();

  tabulix::SaveSource source_;
  QLineEdit* nameField_ = nullptr;
  QLineEdit* focusSink_ = nullptr;
  bool hintShown_ = false;  // the name field shows the grey hint
  QListWidget* list_ = nullptr;
};

}  // namespace tabulix
