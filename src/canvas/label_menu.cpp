/*
 * Builds and drives the label context menu. The constructor creates the actions and connects each
 * to a method that sends one edit for menuLabel_ to the document inside Trap. Open checks the
 * label number, stores it, reads that label's marks into the check states and enabled states, and
 * pops the menu up without waiting for it. Every command reads menuLabel_ at the moment it fires,
 * so it acts on the label of the most recent Open.
 */
#include "label_menu.h"

#include "canvas/canvas_parts.h"
#include "editing/label_format.h"
#include "canvas/texts.h"
#include "platform/context_menu_guard.h"
#include "platform/trap.h"

namespace tabulix::canvas {

using editing::LabelMarks;
using editing::MarksOf;

LabelMenu::LabelMenu(CanvasParts& parts) : parts_(parts), menu_(new QMenu(&parts.canvas)) {
  menu_->setObjectName(QStringLiteral("mnuLabels"));
  justification_ = menu_->addMenu(QTr(texts::kJustification));
  justification_->setObjectName(QStringLiteral("mnuJustification"));
  left_ = Add(justification_, "mnuLeft", texts::kLeft, false);
  center_ = Add(justification_, "mnuCenter", texts::kCenter, false);
  right_ = Add(justification_, "mnuRight", texts::kRight, false);
  border_ = Add(menu_, "mnuBorder", texts::kBorder, true);
  bold_ = Add(menu_, "mnuFontBold", texts::kFontBold, true);
  graphical_ = Add(menu_, "mnuGraphical", texts::kGraphical, true);
  // Until a label's menu has been opened none of the three alignments is offered.
  for (QAction* a : {left_, center_, right_}) a->setEnabled(false);

  // The alignment actions are not checkable; the current alignment is shown by disabling its own
  // entry in SetMarks.
  QObject::connect(left_, &QAction::triggered, menu_, [this] { Justify(Align::Left); });
  QObject::connect(center_, &QAction::triggered, menu_, [this] { Justify(Align::Center); });
  QObject::connect(right_, &QAction::triggered, menu_, [this] { Justify(Align::Right); });
  // Each mark flips itself (QAction does that), then its state goes to the label.
  QObject::connect(border_, &QAction::triggered, menu_, [this](bool on) { SetBorder(on); });
  QObject::connect(bold_, &QAction::triggered, menu_, [this](bool on) { SetFontBold(on); });
  QObject::connect(graphical_, &QAction::triggered, menu_, [this](bool on) { SetGraphical(on); });
}

void LabelMenu::SetBorder(bool on) {
  Trap(lcCanvas(), "LabelMenu::SetBorder", [&] {
    parts_.document.SetLabelBorder(texts::kLabelFormat, menuLabel_, on);
  });
}

void LabelMenu::SetFontBold(bool on) {
  Trap(lcCanvas(), "LabelMenu::SetFontBold", [&] {
    parts_.document.SetLabelFontBold(texts::kLabelFormat, menuLabel_, on);
  });
}

void LabelMenu::SetGraphical(bool on) {
  Trap(lcCanvas(), "LabelMenu::SetGraphical", [&] {
    parts_.document.SetLabelGraphical(texts::kLabelFormat, menuLabel_, on);
  });
}

// The object name lets the action be found by name; only the three marks are made checkable.
QAction* LabelMenu::Add(QMenu* menu, const char* name, const UiText& caption, bool checkable) {
  QAction* action = menu->addAction(QTr(caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setCheckable(checkable);
  return action;
}

// Example: a label aligned Center leaves Left and Right enabled and disables Center, so the
// alignment already in force is never offered.
void LabelMenu::SetMarks(int n) {
  const LabelMarks marks = MarksOf(parts_.scheme.Label(n));
  border_->setChecked(marks.border);
  bold_->setChecked(marks.bold);
  graphical_->setChecked(marks.graphical);
  left_->setEnabled(marks.align != Align::Left);
  center_->setEnabled(marks.align != Align::Center);
  right_->setEnabled(marks.align != Align::Right);
}

void LabelMenu::Open(int n, QPoint globalPos) {
  // An invalid n returns before anything changes: menuLabel_ and the marks keep the values from
  // the previous Open, and no menu appears.
  if (!Scheme::ValidLabel(n)) return;
  menuLabel_ = n;
  SetMarks(n);
  menu_->popup(globalPos);
}

void LabelMenu::Justify(Align align) {
  Trap(lcCanvas(), "LabelMenu::Justify", [&] {
    parts_.document.SetLabelAlign(texts::kLabelFormat, menuLabel_, align);
    // This runs after the alignment edit and inside the same Trap, on the pooled widget of the
    // same label.
    ContextMenuGuard::Install(parts_.pools->Label(menuLabel_));
  });
}

}  // namespace tabulix::canvas
