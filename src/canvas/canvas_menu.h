// The canvas menu `mnuPopup`, opened by a right press on the canvas background:
// "Clear All Inputs", "Clear All Answers", "Unselect Answers" and "Undo Box" (enabled only while
// a grouping box stands); after a separator "Undo <step>" and "Redo <step>" of the scheme's
// history, each enabled while there is a step to take. Every command is one undo step.
#pragma once

#include <QAction>
#include <QMenu>
#include <QPoint>

namespace tabulix::canvas {

class CanvasParts;

class CanvasMenu {
 public:
  explicit CanvasMenu(CanvasParts& parts);

  QMenu* Menu() const { return menu_; }
  void Open(QPoint globalPos);
  // "Undo Box" follows NextGroupBox: enabled while it is above 1.
  void UpdateUndoBox();
  // The history entries name the steps they would take.
  void UpdateHistory();

  void ClearAllInputs();
  void ClearAllAnswers();
  void UnselectAnswers();
  void UndoBox();
  void CopySchemeAsTable();

 private:
  CanvasParts& parts_;
  QMenu* menu_;
  QAction* undoBox_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
};

}  // namespace tabulix::canvas
