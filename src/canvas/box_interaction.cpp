#include "box_interaction.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "canvas/answer_keys.h"
#include "editing/box_colours.h"
#include "canvas/builder_routes.h"
#include "canvas/canvas_keys.h"
#include "canvas/canvas_parts.h"
#include "canvas/history_keys.h"
#include "editing/label_format.h"
#include "canvas/label_menu.h"
#include "canvas/texts.h"
#include "core/texts.h"
#include "platform/messages.h"
#include "platform/trap.h"

namespace tabulix::canvas {

using editing::HighlightReferences;
using editing::InDiscardZone;
using editing::LabelLostFocus;

BoxInteraction::BoxInteraction(CanvasParts& parts) : parts_(parts), drag_(parts), carry_(parts) {}

QPoint BoxInteraction::OnCanvas(QWidget* widget, QMouseEvent* event) const {
  return widget->mapTo(&parts_.canvas, event->position().toPoint());
}

bool BoxInteraction::BoxPressed(BoxId box, QWidget* widget, QMouseEvent* event) {
  // Every press on a box is taken here, whether or not it fails.
  const bool pressed = Trap(lcCanvas(), "BoxInteraction::BoxPressed", [&] {
    const QPoint at = OnCanvas(widget, event);
    QWidget* boxWidget = parts_.pools->Widget(box);
    if (box.kind == BoxKind::Label) {
      boxWidget->setFocus(Qt::MouseFocusReason);
      if (event->button() == Qt::LeftButton) {
        carry_.Start(box.n, at);
        return;
      }
      if (event->button() == Qt::RightButton) OpenBoxMenu(box, widget->mapToGlobal(event->position().toPoint()));
      DiscardIfInZone(box.n);
      return;
    }
    if (event->button() == Qt::LeftButton) {
      drag_.Start(box, boxWidget, at);
      return;
    }
    boxWidget->setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::RightButton) OpenBoxMenu(box, widget->mapToGlobal(event->position().toPoint()));
  });
  if (!pressed) drag_.Cancel();
  return true;
}

bool BoxInteraction::BoxMoved(BoxId box, QWidget* widget, QMouseEvent* event) {
  // A drag or a carry takes the move; otherwise a label's own text selection follows it.
  bool taken = box.kind != BoxKind::Label;
  Trap(lcCanvas(), "BoxInteraction::BoxMoved", [&] {
    if (drag_.Active()) {
      drag_.Move(OnCanvas(widget, event));
      taken = true;
      return;
    }
    if (carry_.Active()) {
      carry_.Move(OnCanvas(widget, event));
      taken = true;
      return;
    }
    if (box.kind == BoxKind::Answer && event->buttons() == Qt::NoButton) HoverAnswer(box.n);
  });
  return taken;
}

bool BoxInteraction::BoxReleased(BoxId box, QWidget* widget, QMouseEvent* event) {
  const bool released = Trap(lcCanvas(), "BoxInteraction::BoxReleased", [&] {
    if (drag_.Active() && event->button() == Qt::LeftButton) {
      drag_.Finish(OnCanvas(widget, event));
      return;
    }
    if (carry_.Active() && event->button() == Qt::LeftButton) {
      if (!carry_.Finish()) {
        // A click without a move: the caret goes where the label was clicked.
        auto* label = parts_.pools->Label(box.n);
        label->setTextCursor(label->cursorForPosition(event->position().toPoint()));
      }
      DiscardIfInZone(box.n);
    }
  });
  if (!released) drag_.Cancel();
  return true;
}

void BoxInteraction::OpenBoxMenu(BoxId box, QPoint globalPos) {
  if (box.kind == BoxKind::Label) {
    parts_.labelMenu->Open(box.n, globalPos);
    return;
  }
  // With Build Equation on, the secondary button adds the box's reference to the formula.
  if (parts_.scheme.BuildMode()) {
    parts_.builders->ReferenceClicked(box);
    return;
  }
  if (box.kind == BoxKind::Answer) parts_.answerKeys->OpenMenu(box.n, globalPos);
}

void BoxInteraction::DiscardIfInZone(int n) {
  const LabelBox& label = parts_.scheme.Label(n);
  if (label.inUse && InDiscardZone(label.left, label.top, parts_.WidthTwips(), parts_.scheme.BuildMode())) {
    // Thrown away: text emptied and hidden; NextLabel does not give the number back. It belongs
    // to the carry that brought the label there.
    const std::string step = MoveStep({BoxKind::Label, n});
    parts_.history.Record(step, [&] {
      parts_.scheme.EditLabel(n, [](LabelBox& box) {
        box.text.clear();
        box.inUse = false;
      });
    }, step);
  }
  // The carry is over: its step is complete.
  parts_.history.EndMerge();
}

void BoxInteraction::HoverAnswer(int n) {
  const std::string& formula = parts_.scheme.Formula(n);
  if (formula.empty()) {
    parts_.pools->ShowAnswerTip(n, QTr(texts::kAnswerTip).arg(n));
    return;
  }
  parts_.hoverFormula = formula;
  parts_.history.Unrecorded([&] { HighlightReferences(parts_.scheme, formula); });
  parts_.pools->ShowAnswerTip(
      n, QStringLiteral("A%1").arg(n) + QString::fromLatin1(texts::kHoverFormulaJoin) + QString::fromStdString(formula));
}

bool BoxInteraction::BoxKey(BoxId box, QKeyEvent* event) {
  // A key that fails is taken here: the box does not see it.
  bool handled = true;
  Trap(lcCanvas(), "BoxInteraction::BoxKey", [&] {
    // The scheme's history, not the box's own text undo.
    if (HandleHistoryKey(parts_, event)) return;
    // The keys that stand in for the pointer: menus, the band, moves.
    if (parts_.keys->BoxKey(box, *event)) return;
    // Answers name their own steps (typing, F1, F2, Enter).
    if (box.kind == BoxKind::Answer) {
      handled = parts_.answerKeys->Key(box.n, event);
      return;
    }
    const std::string name = BoxName(box);
    bool typed = false;
    parts_.history.Record(TypingStep(box), [&] {
      typed = box.kind == BoxKind::Input ? InputKey(box.n, event) : LabelKey(box.n, event);
    }, name);
    handled = typed;
  });
  return handled;
}

bool BoxInteraction::InputKey(int n, QKeyEvent* event) {
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
  Scheme& scheme = parts_.scheme;
  // First-keystroke rule: the first key after the input gained the focus empties it, so typing
  // replaces the old value.
  const bool first = scheme.keysSinceFocus == 0;
  ++scheme.keysSinceFocus;
  if (first) parts_.editor.SetInputText(n, "");
  if (event->text() == QStringLiteral(",")) {
    parts_.Message(tabulix::texts::kNoComma);
    return true;
  }
  return false;
}

bool BoxInteraction::LabelKey(int n, QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A new line: the label grows by one line of 200 twips.
    parts_.scheme.EditLabel(n, [](LabelBox& label) { label.height += 200; });
  }
  return false;
}

void BoxInteraction::BoxEdited(BoxId box, const QString& text) {
  Trap(lcCanvas(), "BoxInteraction::BoxEdited", [&] {
    const std::string value = text.toStdString();
    parts_.history.Record(TypingStep(box), [&] {
      switch (box.kind) {
        case BoxKind::Input: parts_.editor.SetInputText(box.n, value); break;
        case BoxKind::Answer: parts_.editor.SetAnswerText(box.n, value); break;
        case BoxKind::Label: parts_.editor.SetLabelText(box.n, value); break;
      }
    }, BoxName(box));
  });
}

void BoxInteraction::BoxFocusOut(BoxId box, Qt::FocusReason reason) {
  // A menu or a message box over the canvas, or another window, does not count as leaving.
  if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
  // The run of typing in the box ends; a label's lost design tint belongs to the step before.
  parts_.history.EndMerge();
  parts_.keys->BoxLeft();
  if (box.kind == BoxKind::Input) parts_.scheme.keysSinceFocus = 0;
  if (box.kind == BoxKind::Label) parts_.history.Amend([&] { LabelLostFocus(parts_.scheme, box.n); });
}

}  // namespace tabulix::canvas
