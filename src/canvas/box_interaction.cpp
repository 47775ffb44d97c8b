#include "box_interaction.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QValidator>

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

using editing::InDiscardZone;

namespace {

// The key types text that the box takes as it stands: printable, no comma (refused with a
// message), accepted by the box's character guard.
bool TypesAcceptedText(const QLineEdit& field, const QKeyEvent& event) {
  QString typed = event.text();
  if (typed.isEmpty() || !typed.at(0).isPrint() || typed == QStringLiteral(",")) return false;
  if (const QValidator* guard = field.validator()) {
    int at = static_cast<int>(typed.size());
    if (guard->validate(typed, at) != QValidator::Acceptable) return false;
  }
  return typed.size() <= field.maxLength();
}

}  // namespace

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
    const BoxId box{BoxKind::Label, n};
    parts_.document.DiscardLabel(StepName(texts::kMove, BoxName(box)), MoveStep(box), n);
  }
  // The carry is over: its step is complete.
  parts_.document.EndMerge();
}

void BoxInteraction::HoverAnswer(int n) {
  const std::string& formula = parts_.scheme.Formula(n);
  if (formula.empty()) {
    parts_.pools->ShowAnswerTip(n, QTr(texts::kAnswerTip).arg(n));
    return;
  }
  parts_.hoverFormula = formula;
  parts_.document.HighlightReferences(formula);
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
    handled = box.kind == BoxKind::Input ? InputKey(box.n, event) : LabelKey(box.n, event);
  });
  return handled;
}

bool BoxInteraction::InputKey(int n, QKeyEvent* event) {
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
  // First-keystroke rule: the first key after the input gained the focus empties it, so typing
  // replaces the old value. A key that types what the box accepts replaces the whole text
  // itself: the field is emptied here and the typed text reaches the document as one edit, so
  // the answers are recalculated once.
  const BoxId box{BoxKind::Input, n};
  QLineEdit* field = parts_.pools->Input(n);
  // Only the first key can replace the text: the character guard is asked then and no other time.
  const bool replacedByKey = parts_.scheme.keysSinceFocus == 0 && TypesAcceptedText(*field, *event);
  if (parts_.document.InputKey(StepName(texts::kTypingIn, BoxName(box)), BoxName(box), n, replacedByKey) && replacedByKey) {
    const QSignalBlocker quiet(field);
    field->clear();
  }
  if (event->text() == QStringLiteral(",")) {
    parts_.Message(tabulix::texts::kNoComma);
    return true;
  }
  return false;
}

bool BoxInteraction::LabelKey(int n, QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A new line: the label grows by one line of 200 twips.
    const BoxId box{BoxKind::Label, n};
    parts_.document.LabelNewLine(StepName(texts::kTypingIn, BoxName(box)), BoxName(box), n);
  }
  return false;
}

void BoxInteraction::BoxEdited(BoxId box, const QString& text) {
  Trap(lcCanvas(), "BoxInteraction::BoxEdited", [&] {
    parts_.document.TypeInBox(StepName(texts::kTypingIn, BoxName(box)), BoxName(box), box, text.toStdString());
  });
}

void BoxInteraction::BoxFocusOut(BoxId box, Qt::FocusReason reason) {
  // A menu or a message box over the canvas, or another window, does not count as leaving.
  if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
  // The run of typing in the box ends; a label's lost design tint belongs to the step before.
  parts_.keys->BoxLeft();
  parts_.document.BoxLeft(box);
}

}  // namespace tabulix::canvas
