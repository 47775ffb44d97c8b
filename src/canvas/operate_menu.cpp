/*
 * Builds the Operate menu and runs its commands. The constructor adds each action with its
 * OperateCommand captured in the action's triggered handler. Open refreshes the Grouping Box
 * entry, stores the closed callback and whether keys opened the menu, then pops it up. A chosen
 * action calls RunCommand. RunCommand passes the command, the background band's rectangle and the
 * canvas's angle units to the document, refreshes Grouping Box and hands the report on. When the
 * menu hides, MenuHidden defers the closed callback through a zero-delay timer.
 */
#include "operate_menu.h"

#include <QTimer>

#include "canvas/background_pointer.h"
#include "canvas/canvas_parts.h"
#include "canvas/texts.h"
#include "core/grouping_boxes.h"
#include "platform/messages.h"
#include "platform/trap.h"

namespace tabulix::canvas {

OperateMenu::OperateMenu(CanvasParts& parts) : parts_(parts), menu_(new QMenu(&parts.canvas)) {
  menu_->setObjectName(QStringLiteral("mnuOperate"));
  // These wrappers turn each enum value into an OperateCommand, so every Add call below takes the
  // same argument type.
  auto total = [](SelectionTotal t) { return Command(t); };
  auto power = [](SelectionPower p) { return Command(p); };
  auto previous = [](PreviousOperation o) { return Command(o); };
  auto trig = [](TrigFunction f) { return Command(f); };

  Add(menu_, "mnuAdd", texts::kSumOfSelection, total(SelectionTotal::Sum));
  Add(menu_, "mnuMultiply", texts::kMultiplySelection, total(SelectionTotal::Multiply));
  Add(menu_, "mnuAverage", texts::kAverageOfSelection, total(SelectionTotal::Average));
  menu_->addSeparator();
  Add(menu_, "mnuSquare", texts::kSquareRootOfSelection, power(SelectionPower::SquareRoot));
  Add(menu_, "mnuSquared", texts::kSquareOfSelection, power(SelectionPower::Square));

  struct TrigEntries {
    const char* menuName;
    UiText caption;
    const char* name;
    UiText functionCaption;
    TrigFunction function;
    const char* inverseName;
    UiText inverseCaption;
    TrigFunction inverse;
  };
  // Each row makes one submenu holding a function and its inverse, giving the three trigonometry
  // submenus in table order.
  const TrigEntries trigMenus[] = {
      {"mnuCosOperations", texts::kCosineOperations, "mnuCos", texts::kCosine, TrigFunction::Cosine, "mnuICos",
       texts::kInverseCosine, TrigFunction::InverseCosine},
      {"mnuSinOperations", texts::kSineOperations, "mnuSin", texts::kSine, TrigFunction::Sine, "mnuISin",
       texts::kInverseSine, TrigFunction::InverseSine},
      {"mnuTanOperations", texts::kTangentOperations, "mnuTan", texts::kTangent, TrigFunction::Tangent, "mnuITan",
       texts::kInverseTangent, TrigFunction::InverseTangent},
  };
  for (const TrigEntries& e : trigMenus) {
    QMenu* sub = menu_->addMenu(QTr(e.caption));
    sub->setObjectName(QString::fromLatin1(e.menuName));
    Add(sub, e.name, e.functionCaption, trig(e.function));
    Add(sub, e.inverseName, e.inverseCaption, trig(e.inverse));
  }
  menu_->addSeparator();
  Add(menu_, "mnuAddPrev", texts::kAddToPrevious, previous(PreviousOperation::Add));
  Add(menu_, "mnuSubPrev", texts::kSubtractFromPrevious, previous(PreviousOperation::Subtract));
  Add(menu_, "mnuMultPrev", texts::kMultiplyToPrevious, previous(PreviousOperation::Multiply));
  Add(menu_, "mnuDivPrev", texts::kDivideFromPrevious, previous(PreviousOperation::Divide));
  menu_->addSeparator();
  // The Grouping Box action is kept so that UpdateGroupingBox can enable or disable it; it is
  // checked here, on each Open and after each command.
  groupingBox_ = Add(menu_, "mnuGroup", texts::kGroupingBox, Command(PlaceGroupingBox{}));
  UpdateGroupingBox();

  QObject::connect(menu_, &QMenu::aboutToHide, menu_, [this] { MenuHidden(); });
}

void OperateMenu::MenuHidden() {
  // A chosen command is triggered after the menu hides: the click that follows the release
  // comes after it, as it would after a menu that holds the pointer until it closes.
  if (!closed_) return;
  // The callback is moved out and cleared before it runs, so it runs at most once per Open, even
  // if it reopens the menu and stores a new one. With menu_ as the context, the timer is dropped
  // if the menu is destroyed first.
  QTimer::singleShot(0, menu_, [this] {
    std::function<void()> closed = std::move(closed_);
    closed_ = nullptr;
    Trap(lcCanvas(), "OperateMenu::MenuHidden", [&] {
      if (closed) closed();
    });
  });
}

QAction* OperateMenu::Add(QMenu* menu, const char* name, const UiText& caption, Command command) {
  QAction* action = menu->addAction(QTr(caption));
  action->setObjectName(QString::fromLatin1(name));
  QObject::connect(action, &QAction::triggered, menu_,
                   [this, caption, command = std::move(command)] { RunCommand(caption, command); });
  return action;
}

void OperateMenu::RunCommand(const UiText& caption, const Command& command) {
  Trap(lcCanvas(), "OperateMenu::RunCommand", [&] {
    OperateReport report;
    // The angle unit is the one read when the canvas opened.
    report = parts_.document.Operate(caption, command, parts_.background->Band().Rect(), parts_.angles);
    UpdateGroupingBox();
    Report(report);
  });
}

void OperateMenu::Open(QPoint globalPos, std::function<void()> closed, bool byKeys) {
  UpdateGroupingBox();
  closed_ = std::move(closed);
  byKeys_ = byKeys;
  menu_->popup(globalPos);
}

void OperateMenu::UpdateGroupingBox() { groupingBox_->setEnabled(CanPlaceGroupBox(parts_.scheme)); }

void OperateMenu::Report(const OperateReport& report) {
  // A formula and a message are handled independently: a report may offer a formula, show a
  // message, both or neither. With no message sink, the message is dropped.
  if (!report.formula.empty()) {
    emit parts_.canvas.formulaOffered(QString::fromStdString(report.formula));
    if (byKeys_) emit parts_.canvas.assignFocusRequested();
  }
  MessageSink* sink = parts_.Messages();
  if (report.message.empty() || !sink) return;
  const QString text = QString::fromStdString(report.message);
  // The report's title chooses which method of the sink shows the text.
  switch (report.title) {
    case ReportTitle::Tabulix: sink->Tabulix(text); break;
    case ReportTitle::Help: sink->Help(text); break;
    case ReportTitle::Warning: sink->Warning(text); break;
  }
}

}  // namespace tabulix::canvas
