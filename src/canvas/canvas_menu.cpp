#include "canvas_menu.h"

#include "canvas/canvas_parts.h"
#include "canvas/label_format.h"
#include "canvas/operate_menu.h"
#include "core/grouping_boxes.h"
#include "platform/trap.h"
#include "canvas/texts.h"

namespace tabulix::canvas {

CanvasMenu::CanvasMenu(CanvasParts& parts) : parts_(parts), menu_(new QMenu(&parts.canvas)) {
  menu_->setObjectName(QStringLiteral("mnuPopup"));
  auto add = [this](const char* name, const char* caption, void (CanvasMenu::*command)()) {
    QAction* action = menu_->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, menu_, [this, command] {
      try {
        (this->*command)();
      } catch (...) {
        LogTrapped(lcCanvas(), "CanvasMenu command");
      }
    });
    return action;
  };
  add("mnuClearInputs", texts::kClearAllInputs, &CanvasMenu::ClearAllInputs);
  add("mnuClearAnswers", texts::kClearAllAnswers, &CanvasMenu::ClearAllAnswers);
  add("mnuUnselect", texts::kUnselectAnswers, &CanvasMenu::UnselectAnswers);
  undoBox_ = add("mnuUndoBox", texts::kUndoBox, &CanvasMenu::UndoBox);
  UpdateUndoBox();
}

void CanvasMenu::Open(QPoint globalPos) {
  UpdateUndoBox();
  menu_->popup(globalPos);
}

void CanvasMenu::UpdateUndoBox() { undoBox_->setEnabled(CanUndoGroupBox(parts_.scheme)); }

void CanvasMenu::ClearAllInputs() {
  // Every input, shown or not; each change recalculates the answers.
  for (int n = 1; n <= Scheme::kInputs; ++n) parts_.scheme.SetInputText(n, "0");
}

void CanvasMenu::ClearAllAnswers() {
  // The stored formulas stay.
  for (int n = 1; n <= Scheme::kAnswers; ++n) parts_.scheme.SetAnswerText(n, "0");
}

void CanvasMenu::UnselectAnswers() { parts_.scheme.UnselectAnswers(); }

void CanvasMenu::UndoBox() {
  UndoGroupBox(parts_.scheme);
  UpdateUndoBox();
  parts_.operateMenu->UpdateGroupingBox();
}

}  // namespace tabulix::canvas
