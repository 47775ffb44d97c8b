#include "box_interaction.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "canvas/answer_keys.h"
#include "canvas/box_colours.h"
#include "canvas/builder_routes.h"
#include "canvas/canvas_parts.h"
#include "canvas/label_format.h"
#include "canvas/label_menu.h"
#include "canvas/texts.h"
#include "core/texts.h"
#include "platform/messages.h"
#include "platform/trap.h"

namespace tabulix::canvas {

BoxInteraction::BoxInteraction(CanvasParts& parts) : parts_(parts), drag_(parts), carry_(parts) {}

QPoint BoxInteraction::OnCanvas(QWidget* widget, QMouseEvent* event) const {
  return widget->mapTo(&parts_.canvas, event->position().toPoint());
}

bool BoxInteraction::BoxPressed(BoxId box, QWidget* widget, QMouseEvent* event) {
  try {
    const QPoint at = OnCanvas(widget, event);
    QWidget* boxWidget = parts_.pools->Widget(box);
    if (box.kind == BoxKind::Label) {
      boxWidget->setFocus(Qt::MouseFocusReason);
      if (event->button() == Qt::LeftButton) {
        carry_.Start(box.n, at);
        return true;
      }
      if (event->button() == Qt::RightButton) parts_.labelMenu->Open(box.n, widget->mapToGlobal(event->position().toPoint()));
      DiscardIfInZone(box.n);
      return true;
    }
    if (event->button() == Qt::LeftButton) {
      drag_.Start(box, boxWidget, at);
      return true;
    }
    boxWidget->setFocus(Qt::MouseFocusReason);
    // With Build Equation on, the secondary button adds the box's reference to the formula.
    if (event->button() == Qt::RightButton && parts_.scheme.BuildMode()) parts_.builders->ReferenceClicked(box);
    if (box.kind == BoxKind::Answer && event->button() == Qt::RightButton && !parts_.scheme.BuildMode()) {
      parts_.answerKeys->OpenMenu(box.n, widget->mapToGlobal(event->position().toPoint()));
    }
  } catch (...) {
    drag_.Cancel();
  }
  return true;
}

bool BoxInteraction::BoxMoved(BoxId box, QWidget* widget, QMouseEvent* event) {
  try {
    if (drag_.Active()) {
      drag_.Move(OnCanvas(widget, event));
      return true;
    }
    if (carry_.Active()) {
      carry_.Move(OnCanvas(widget, event));
      return true;
    }
    if (box.kind == BoxKind::Answer && event->buttons() == Qt::NoButton) HoverAnswer(box.n);
  } catch (...) {
    LogTrapped(lcCanvas(), "BoxInteraction::BoxMoved");
  }
  return box.kind != BoxKind::Label;
}

bool BoxInteraction::BoxReleased(BoxId box, QWidget* widget, QMouseEvent* event) {
  try {
    if (drag_.Active() && event->button() == Qt::LeftButton) {
      drag_.Finish(OnCanvas(widget, event));
      return true;
    }
    if (carry_.Active() && event->button() == Qt::LeftButton) {
      if (!carry_.Finish()) {
        // A click without a move: the caret goes where the label was clicked.
        auto* label = parts_.pools->Label(box.n);
        label->setTextCursor(label->cursorForPosition(event->position().toPoint()));
      }
      DiscardIfInZone(box.n);
      return true;
    }
  } catch (...) {
    drag_.Cancel();
  }
  return true;
}

void BoxInteraction::DiscardIfInZone(int n) {
  const LabelBox& label = parts_.scheme.Label(n);
  if (!label.inUse || !InDiscardZone(label.left, label.top, parts_.WidthTwips(), parts_.scheme.BuildMode())) return;
  // Thrown away: text emptied and hidden; NextLabel does not give the number back.
  parts_.scheme.EditLabel(n, [](LabelBox& box) {
    box.text.clear();
    box.inUse = false;
  });
}

void BoxInteraction::HoverAnswer(int n) {
  const std::string& formula = parts_.scheme.Formula(n);
  if (formula.empty()) {
    parts_.pools->ShowAnswerTip(n, QString::fromLatin1(texts::kAnswerTip) + QString::number(n));
    return;
  }
  parts_.hoverFormula = formula;
  HighlightReferences(parts_.scheme, formula);
  parts_.pools->ShowAnswerTip(
      n, QStringLiteral("A%1").arg(n) + QString::fromLatin1(texts::kHoverFormulaJoin) + QString::fromStdString(formula));
}

bool BoxInteraction::BoxKey(BoxId box, QKeyEvent* event) {
  try {
    switch (box.kind) {
      case BoxKind::Input: return InputKey(box.n, event);
      case BoxKind::Answer: return parts_.answerKeys->Key(box.n, event);
      case BoxKind::Label: return LabelKey(box.n, event);
    }
  } catch (...) {
    return true;
  }
  return false;
}

bool BoxInteraction::InputKey(int n, QKeyEvent* event) {
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
  Scheme& scheme = parts_.scheme;
  // First-keystroke rule: the first key after the input gained the focus empties it, so typing
  // replaces the old value.
  const bool first = scheme.keysSinceFocus == 0;
  ++scheme.keysSinceFocus;
  if (first) scheme.SetInputText(n, "");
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
  try {
    const std::string value = text.toStdString();
    switch (box.kind) {
      case BoxKind::Input: parts_.scheme.SetInputText(box.n, value); break;
      case BoxKind::Answer: parts_.scheme.SetAnswerText(box.n, value); break;
      case BoxKind::Label:
        if (parts_.scheme.Label(box.n).text != value) {
          parts_.scheme.EditLabel(box.n, [&value](LabelBox& label) { label.text = value; });
        }
        break;
    }
  } catch (...) {
    LogTrapped(lcCanvas(), "BoxInteraction::BoxEdited");
  }
}

void BoxInteraction::BoxFocusOut(BoxId box, Qt::FocusReason reason) {
  // A menu or a message box over the canvas, or another window, does not count as leaving.
  if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
  if (box.kind == BoxKind::Input) parts_.scheme.keysSinceFocus = 0;
  if (box.kind == BoxKind::Label) LabelLostFocus(parts_.scheme, box.n);
}

}  // namespace tabulix::canvas
