#include "answer_keys.h"

#include "canvas/builder_routes.h"
#include "canvas/canvas_parts.h"
#include "canvas/history_keys.h"
#include "canvas/texts.h"
#include "core/texts.h"
#include "platform/clipboard.h"
#include "platform/trap.h"

namespace tabulix::canvas {

AnswerKeys::AnswerKeys(CanvasParts& parts) : parts_(parts), menu_(new QMenu(&parts.canvas)) {
  menu_->setObjectName(QStringLiteral("mnuAnswer"));
  auto add = [this](const char* name, const UiText& caption, auto slot) {
    QAction* action = menu_->addAction(QTr(caption));
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, menu_, slot);
  };
  add("mnuTwoDecimals", texts::kTwoDecimals, [this] { RoundMenuAnswer(2); });
  add("mnuFourDecimals", texts::kFourDecimals, [this] { RoundMenuAnswer(4); });
  add("mnuRecalculate", texts::kRecalculateAnswer, [this] { RecalculateMenuAnswer(); });
  add("mnuFormulaData", texts::kFormulaData, [this] { parts_.builders->OpenFormulaData(menuAnswer_); });
  add("mnuCopyAnswer", texts::kCopyAnswer, [this] { CopyAnswer(menuAnswer_); });
}

void AnswerKeys::OpenMenu(int n, QPoint globalPos) {
  menuAnswer_ = n;
  menu_->popup(globalPos);
}

void AnswerKeys::RoundMenuAnswer(int decimals) {
  // A display that is not a number (an error text, a formula after F2) stays as it is.
  Trap(lcCanvas(), "AnswerKeys::RoundMenuAnswer", [&] {
    if (!Scheme::ValidAnswer(menuAnswer_)) return;
    parts_.document.RoundAnswer(decimals == 2 ? texts::kTwoDecimals : texts::kFourDecimals, menuAnswer_, decimals);
  });
}

void AnswerKeys::RecalculateMenuAnswer() {
  if (!Scheme::ValidAnswer(menuAnswer_) || !parts_.services.eval) return;
  // An evaluation too large for the evaluator leaves the answer as it was.
  Trap(lcCanvas(), "AnswerKeys::RecalculateMenuAnswer", [&] {
    parts_.document.RecalculateAnswer(texts::kRecalculateAnswer, menuAnswer_);
  });
}

void AnswerKeys::CopyAnswer(int n) {
  Trap(lcCanvas(), "AnswerKeys::CopyAnswer", [&] {
    if (!Scheme::ValidAnswer(n)) return;
    const QString shown = QString::fromStdString(parts_.scheme.AnswerText(n)).trimmed();
    if (!shown.isEmpty()) CopyToClipboard(shown);
  });
}

bool AnswerKeys::Key(int n, QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyAnswer(n);
    return true;
  }
  switch (event->key()) {
    case Qt::Key_F1: EvaluateStored(n); return true;
    case Qt::Key_F2: ShowStored(n); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: EvaluateInPlace(n); return true;
    default: break;
  }
  return TypeKey(n, event);
}

bool AnswerKeys::TypeKey(int n, QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty()) return false;  // arrows, Delete and the like edit the box as usual
  if (text == QStringLiteral(",")) {
    parts_.Message(tabulix::texts::kNoComma);
    return true;
  }
  if (text == QStringLiteral("\b")) {
    // Backspace is a typed character too: the text goes to the formula store first.
    Trap(lcCanvas(), "AnswerKeys::TypeKey", [&] {
      parts_.document.TakeTypedAnswer(Typing(n), BoxName({BoxKind::Answer, n}), n);
    });
    return false;
  }
  if (!text.at(0).isPrint()) return false;
  return TypeCharacter(n, text);
}

StepName AnswerKeys::Evaluating(int n) { return StepName(texts::kEvaluate, BoxName({BoxKind::Answer, n})); }
StepName AnswerKeys::Typing(int n) { return StepName(texts::kTypingIn, BoxName({BoxKind::Answer, n})); }

void AnswerKeys::EvaluateStored(int n) {
  const bool evaluated =
      Trap(lcCanvas(), "AnswerKeys::EvaluateStored", [&] { parts_.document.EvaluateStoredFormula(Evaluating(n), n); });
  if (!evaluated) parts_.Message(tabulix::texts::kInvalidDataEntry);
}

void AnswerKeys::ShowStored(int n) {
  const bool shown = Trap(lcCanvas(), "AnswerKeys::ShowStored", [&] {
    parts_.document.ShowStoredFormula(StepName(texts::kShowFormula, BoxName({BoxKind::Answer, n})), n);
  });
  if (!shown) parts_.Message(tabulix::texts::kInvalidDataEntry);
}

bool AnswerKeys::TypeCharacter(int n, const QString& text) {
  const std::string shown = parts_.scheme.AnswerText(n);
  const bool typed = Trap(lcCanvas(), "AnswerKeys::TypeCharacter", [&] {
    // What the box showed becomes its formula (Text1 follows), then the character goes in.
    const BoxId answer{BoxKind::Answer, n};
    parts_.document.TakeTypedAnswer(Typing(n), BoxName(answer), n);
    QLineEdit* box = parts_.pools->Answer(n);
    box->insert(text.toUpper());
    parts_.document.TypeInBox(Typing(n), BoxName(answer), answer, box->text().toStdString());
  });
  if (!typed) {
    parts_.Message(Tr(tabulix::texts::kInvalidEntry) + shown);
    Trap(lcCanvas(), "AnswerKeys::TypeCharacter",
         [&] { parts_.document.EmptyAnswer(Typing(n), BoxName({BoxKind::Answer, n}), n); });
  }
  return true;
}

void AnswerKeys::EvaluateInPlace(int n) {
  // Enter is a typed character as well: the text becomes the answer's formula, then its value
  // replaces it.
  const std::string shown = parts_.scheme.AnswerText(n);
  bool evaluated = false;
  const bool ran = Trap(lcCanvas(), "AnswerKeys::EvaluateInPlace",
                        [&] { evaluated = parts_.document.EvaluateTypedAnswer(Evaluating(n), n); });
  if (evaluated) return;
  // The evaluation gave up (the answer is left empty), or the step failed and was taken back.
  if (ran) qCWarning(lcCanvas) << "AnswerKeys::EvaluateInPlace: the evaluation of answer" << n << "gave up";
  parts_.Message(Tr(tabulix::texts::kInvalidEntry) + shown);
  if (!ran) Trap(lcCanvas(), "AnswerKeys::EvaluateInPlace", [&] { parts_.document.EmptyAnswer(Evaluating(n), {}, n); });
}

}  // namespace tabulix::canvas
