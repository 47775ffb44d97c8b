#include "canvas_menu.h"

#include "canvas/canvas_parts.h"
#include "editing/label_format.h"
#include "canvas/operate_menu.h"
#include "core/grouping_boxes.h"
#include "platform/trap.h"
#include "canvas/texts.h"

namespace tabulix::canvas {

CanvasMenu::CanvasMenu(CanvasParts& parts) : parts_(parts), menu_(new QMenu(&parts.canvas)) {
  menu_->setObjectName(QStringLiteral("mnuPopup"));
  auto add = [this](const char* name, const char* caption, void (CanvasMenu::*command)(), const char* handler) {
    QAction* action = menu_->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    ConnectTrapped(action, &QAction::triggered, menu_, lcCanvas(), handler, [this, command] { (this->*command)(); });
    return action;
  };
  add("mnuClearInputs", texts::kClearAllInputs, &CanvasMenu::ClearAllInputs, "CanvasMenu::ClearAllInputs");
  add("mnuClearAnswers", texts::kClearAllAnswers, &CanvasMenu::ClearAllAnswers, "CanvasMenu::ClearAllAnswers");
  add("mnuUnselect", texts::kUnselectAnswers, &CanvasMenu::UnselectAnswers, "CanvasMenu::UnselectAnswers");
  undoBox_ = add("mnuUndoBox", texts::kUndoBox, &CanvasMenu::UndoBox, "CanvasMenu::UndoBox");
  menu_->addSeparator();
  undo_ = menu_->addAction(QString::fromLatin1(texts::kUndo));
  undo_->setObjectName(QStringLiteral("mnuUndo"));
  QObject::connect(undo_, &QAction::triggered, menu_, [this] { parts_.Undo(); });
  redo_ = menu_->addAction(QString::fromLatin1(texts::kRedo));
  redo_->setObjectName(QStringLiteral("mnuRedo"));
  QObject::connect(redo_, &QAction::triggered, menu_, [this] { parts_.Redo(); });
  UpdateUndoBox();
  UpdateHistory();
}

void CanvasMenu::Open(QPoint globalPos) {
  UpdateUndoBox();
  UpdateHistory();
  menu_->popup(globalPos);
}

void CanvasMenu::UpdateUndoBox() { undoBox_->setEnabled(CanUndoGroupBox(parts_.scheme)); }

void CanvasMenu::UpdateHistory() {
  auto show = [](QAction* action, const char* verb, std::string_view step) {
    QString caption = QString::fromLatin1(verb);
    if (!step.empty()) caption += QLatin1Char(' ') + QString::fromUtf8(step.data(), static_cast<int>(step.size()));
    action->setText(caption);
    action->setEnabled(!step.empty());
  };
  show(undo_, texts::kUndo, parts_.history.UndoName());
  show(redo_, texts::kRedo, parts_.history.RedoName());
}

void CanvasMenu::ClearAllInputs() {
  // Every input, shown or not; each change recalculates the answers.
  parts_.history.Record(texts::kClearAllInputs, [this] {
    for (int n = 1; n <= Scheme::kInputs; ++n) parts_.editor.SetInputText(n, "0");
  });
}

void CanvasMenu::ClearAllAnswers() {
  // The stored formulas stay.
  parts_.history.Record(texts::kClearAllAnswers, [this] {
    for (int n = 1; n <= Scheme::kAnswers; ++n) parts_.editor.SetAnswerText(n, "0");
  });
}

void CanvasMenu::UnselectAnswers() {
  parts_.history.Record(texts::kUnselectAnswers, [this] { parts_.scheme.UnselectAnswers(); });
}

void CanvasMenu::UndoBox() {
  parts_.history.Record(texts::kUndoBox, [this] { UndoGroupBox(parts_.scheme); });
  UpdateUndoBox();
  parts_.operateMenu->UpdateGroupingBox();
}

}  // namespace tabulix::canvas
