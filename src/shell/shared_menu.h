// The "Shared" menu of the top bar: hovering "Shared" shows its entries "Open", "Save",
// "Share..." and "Export..." beneath it; clicking "Shared" itself does nothing. Moving the pointer over the bar's or the
// side panel's background hides the entries again, and so does choosing one.
#pragma once

#include <QObject>

class QWidget;

namespace tabulix {

class ChromeButton;
class SidePanel;
class TopBar;

class SharedMenu : public QObject {
  Q_OBJECT
 public:
  // The entries are children of `window` (so they can reach below the bar), placed under the
  // bar's "Shared" caption.
  SharedMenu(TopBar* bar, SidePanel* panel, QWidget* window);

  void ShowEntries();
  void HideEntries();
  // "Save", "Share..." and "Export..." are usable only while a scheme is open.
  void SetSaveEnabled(bool enabled);
  ChromeButton* OpenEntry() const { return open_; }
  ChromeButton* SaveEntry() const { return save_; }
  ChromeButton* ShareEntry() const { return share_; }
  ChromeButton* ExportEntry() const { return export_; }

 signals:
  void openChosen();
  void saveChosen();
  void shareChosen();
  void exportChosen();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TopBar* bar_;
  ChromeButton* open_ = nullptr;
  ChromeButton* save_ = nullptr;
  ChromeButton* share_ = nullptr;
  ChromeButton* export_ = nullptr;
};

}  // namespace tabulix
