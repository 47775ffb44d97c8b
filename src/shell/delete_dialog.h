// The delete dialog DeleteDialog: asks before a saved scheme's files are removed.
//
//   "Are you sure you want to delete this file?"
//   [ the listed name, dark red, bordered ]
//   "Delete File"  removes the scheme file, its record and percentage files and its graph marker
//                  (persistence/scheme_files.h, DeleteScheme), then reports `deleted` (the start
//                  page opens again) and closes
//   "Close Dialog" (Escape, the close picture)  closes; nothing is deleted
#pragma once

#include <QString>
#include <functional>

#include "persistence/data_folders.h"
#include "platform/secondary_window.h"

namespace tabulix {

class DeleteDialog : public tabulix::SecondaryWindow {
  Q_OBJECT
 public:
  DeleteDialog(QString listedName, std::function<tabulix::persistence::DataFolders()> folders, QWidget* parent);

  void DeleteFile();
  QString FileName() const { return name_; }

 signals:
  void deleted();

 private:
  QString name_;
  std::function<tabulix::persistence::DataFolders()> folders_;
};

}  // namespace tabulix
