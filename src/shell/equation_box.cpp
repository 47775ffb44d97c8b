/*
 * Implements the equation box's key handling. Enter runs Calculate, which swaps the text for the
 * evaluator's answer. Every other key is passed to the line edit, and a key whose text has
 * lower-case letters is passed as a copy carrying the upper-case text.
 */
#include "equation_box.h"

#include <QKeyEvent>

#include "core/evaluator.h"
#include "platform/keypad_decimal.h"
#include "platform/messages.h"
#include "core/texts.h"
#include "shell/texts.h"
#include "platform/trap.h"

namespace tabulix {

EquationBox::EquationBox(EvalFunc& eval, MessageSink& messages, QWidget* parent)
    : QLineEdit(parent), eval_(eval), messages_(messages) {
  setObjectName(QStringLiteral("Text1"));
  setToolTip(QTr(shell_texts::kEquationTip));
  TakeKeypadDecimalAsPoint(this);
}

void EquationBox::Calculate() {
  const QString entry = text();
  // Trap returns false when Evaluate throws; setText runs only after Evaluate has returned.
  const bool calculated = Trap(lcShell(), "EquationBox::Calculate", [&] {
    const std::string result = eval_.Evaluate(entry.toStdString());
    setText(QString::fromStdString(result));
  });
  if (!calculated) {
    // Any failure of the evaluation, the aborted oversize level included.
    Trap(lcShell(), "EquationBox::Calculate", [&] {
      messages_.Tabulix(QTr(tabulix::texts::kInvalidEntry) + entry);
    });
    clear();
  }
}

void EquationBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    Calculate();
    return;
  }
  const QString typed = event->text();
  const QString upper = typed.toUpper();
  if (!typed.isEmpty() && upper != typed) {
    // A copy of the event with the upper-case text is handed to the line edit, and its acceptance
    // is copied back to the original. Example: typing a delivers A with the same key code.
    QKeyEvent converted(event->type(), event->key(), event->modifiers(), upper, event->isAutoRepeat(),
                        static_cast<ushort>(event->count()));
    QLineEdit::keyPressEvent(&converted);
    event->setAccepted(converted.isAccepted());
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace tabulix
