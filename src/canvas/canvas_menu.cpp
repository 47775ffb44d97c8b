/*
 * Builds the canvas menu once, with named actions whose commands run through ConnectTrapped (Undo
 * and Redo go through CanvasParts instead). It refreshes the enabled states and history captions
 * on every Open. Each command passes its caption text to the document, which uses it to name the
 * undo step. Undo Box also refreshes the Operate menu's grouping-box state afterwards.
 */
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
  // The helper translates the caption, sets the object name and connects the command trapped under
  // the given handler name. It returns the action so callers can keep it.
  auto add = [this](const char* name, const UiText& caption, void (CanvasMenu::*command)(), const char* handler) {
    QAction* action = menu_->addAction(QTr(caption));
    action->setObjectName(QString::fromLatin1(name));
    ConnectTrapped(action, &QAction::triggered, menu_, lcCanvas(), handler, [this, command] { (this->*command)(); });
    return action;
  };
  add("mnuClearInputs", texts::kClearAllInputs, &CanvasMenu::ClearAllInputs, "CanvasMenu::ClearAllInputs");
  add("mnuClearAnswers", texts::kClearAllAnswers, &CanvasMenu::ClearAllAnswers, "CanvasMenu::ClearAllAnswers");
  add("mnuUnselect", texts::kUnselectAnswers, &CanvasMenu::UnselectAnswers, "CanvasMenu::UnselectAnswers");
  undoBox_ = add("mnuUndoBox", texts::kUndoBox, &CanvasMenu::UndoBox, "CanvasMenu::UndoBox");
  QAction* copyTable = add("mnuCopyTable", texts::kCopySchemeAsTable, &CanvasMenu::CopySchemeAsTable,
                           "CanvasMenu::CopySchemeAsTable");
  copyTable->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));  // shown; the window's shortcut runs it
  // With WidgetShortcut the key is live only while the menu widget itself has the focus, so it
  // does not compete with the window's Ctrl+Shift+C.
  copyTable->setShortcutContext(Qt::WidgetShortcut);
  menu_->addSeparator();
  undo_ = menu_->addAction(QTr(texts::kUndo));
  undo_->setObjectName(QStringLiteral("mnuUndo"));
  // Undo and Redo use plain connections because CanvasParts::Undo and Redo already wrap the call
  // in Trap.
  QObject::connect(undo_, &QAction::triggered, menu_, [this] { parts_.Undo(); });
  redo_ = menu_->addAction(QTr(texts::kRedo));
  redo_->setObjectName(QStringLiteral("mnuRedo"));
  QObject::connect(redo_, &QAction::triggered, menu_, [this] { parts_.Redo(); });
  // These set the initial states, so the menu is also correct when shown through Menu() without
  // Open.
  UpdateUndoBox();
  UpdateHistory();
}

// The scheme can change while the menu is closed, so the states are recomputed right before each
// popup.
void CanvasMenu::Open(QPoint globalPos) {
  UpdateUndoBox();
  UpdateHistory();
  menu_->popup(globalPos);
}

void CanvasMenu::UpdateUndoBox() { undoBox_->setEnabled(CanUndoGroupBox(parts_.scheme)); }

void CanvasMenu::UpdateHistory() {
  // With an empty step name the plain verb is shown and the action is disabled. Otherwise the step
  // name fills the first placeholder of the verb-with-step text.
  auto show = [](QAction* action, const UiText& verb, const UiText& verbStep, std::string_view step) {
    action->setText(step.empty() ? QTr(verb)
                                 : QTr(verbStep).arg(QString::fromUtf8(step.data(), static_cast<qsizetype>(step.size()))));
    action->setEnabled(!step.empty());
  };
  show(undo_, texts::kUndo, texts::kUndoStep, parts_.document.UndoName());
  show(redo_, texts::kRedo, texts::kRedoStep, parts_.document.RedoName());
}

void CanvasMenu::CopySchemeAsTable() { parts_.canvas.CopySchemeAsTable(); }

void CanvasMenu::ClearAllInputs() {
  // Every input, shown or not; each change recalculates the answers.
  parts_.document.ClearAllInputs(texts::kClearAllInputs);
}

void CanvasMenu::ClearAllAnswers() {
  // The stored formulas stay.
  parts_.document.ClearAllAnswers(texts::kClearAllAnswers);
}

void CanvasMenu::UnselectAnswers() {
  parts_.document.UnselectAnswers(texts::kUnselectAnswers);
}

void CanvasMenu::UndoBox() {
  parts_.document.UndoGroupBox(texts::kUndoBox);
  // After the undo, the Undo Box entry follows the new grouping state, and so does the Operate
  // menu.
  UpdateUndoBox();
  parts_.operateMenu->UpdateGroupingBox();
}

}  // namespace tabulix::canvas
