// The start page `enters`: where a scheme begins. A white page with a dark panel on the left
// that always spans the page's height.
//
//   dark panel                        | page
//   "Scheme Wizard"                   | "New Scheme" + "Blank Scheme" picture   "Open a Sample"
//   "Open Saved Scheme"               |                                         four samples
//   File1 (the data folder's schemes) | "or Choose a template"
//   "Open" "Delete" (after a click)   | six template pictures (thumbnails of their layouts)
//   "Quick Help"                      |                                   "X" (800 twips from the right)
//
// Tab goes through it as it is read (platform/reading_order.h): the dark panel whole (the list,
// "Open" and "Delete" while shown, "Quick Help"), then the page: "X" in its top corner, "New
// Scheme" and its picture, the samples' column, the template pictures row by row.
//
// The page only reports what was chosen; the main window's SchemeCommands acts on it.
#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;

namespace tabulix {
class ChromeButton;
}

namespace tabulix {

class StartPage : public QWidget {
  Q_OBJECT
 public:
  explicit StartPage(QWidget* parent = nullptr);

  // Re-reads the data folder's schemes into the list ("*.Tbx", sorted without regard to case).
  void FillList();
  QListWidget* SchemeList() const { return list_; }
  // The list's selected file name; empty when none.
  QString SelectedName() const;

 signals:
  void newSchemeRequested();
  void closeRequested();
  void openRequested(const QString& listedName);
  void deleteRequested(const QString& listedName);
  void sampleRequested(const QString& fileName);
  void templateRequested(int index);
  void quickHelpRequested();
  // The pointer is over the dark panel (the top bar takes its menu frames off).
  void panelHovered();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // "Open" and "Delete" shown while an entry of the list is chosen, hidden otherwise.
  void ShowEntryCommands();
  tabulix::ChromeButton* PageButton(const QString& text, const char* name, QWidget* parent, double left, double top,
                                    double width, double points = 12);

  QWidget* panel_ = nullptr;
  QLabel* heading_ = nullptr;
  tabulix::ChromeButton* newScheme_ = nullptr;
  tabulix::ChromeButton* blankScheme_ = nullptr;
  tabulix::ChromeButton* close_ = nullptr;
  QListWidget* list_ = nullptr;
  tabulix::ChromeButton* open_ = nullptr;
  tabulix::ChromeButton* delete_ = nullptr;
};

}  // namespace tabulix
