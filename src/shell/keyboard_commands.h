// The main window's keyboard: the shortcuts a desktop user expects (save, open, print, new,
// quit, help; Ctrl+Shift+S shares the scheme as one file, Ctrl+Shift+E exports it (Ctrl+E is
// a text field's end of line), Ctrl+Shift+C copies
// it as a table) and a Tab order that follows the window's reading order. None of them takes a
// key a box already gives a meaning: an answer box keeps F1 and F2 (it claims them first), the
// equation box and the secondary windows keep Enter and Escape.
#pragma once

#include <QObject>
#include <QWidget>
#include <vector>


namespace tabulix {
class MainWindow;

class KeyboardCommands : public QObject {
  Q_OBJECT
 public:
  explicit KeyboardCommands(MainWindow& window);

  // The widgets Tab visits in the main window, in order: the top bar, the side panel as it is
  // read, the active document window (the start page as it is read; the canvas's tools and
  // tiles by place, then the inputs, answers and labels by number), the task bar. Only
  // visible, enabled widgets that take the focus by Tab.
  std::vector<QWidget*> TabChain() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Add(const QKeySequence& keys, void (KeyboardCommands::*command)());
  void Save();
  void Open();
  void PrintDocument();
  void New();
  void Quit();
  void Help();
  void Share();
  void Export();
  void CopyTable();
  bool MoveFocus(QWidget* from, bool forward);

  MainWindow& window_;
};

}  // namespace tabulix
