#include "answer_keys.h"

#include <QScopeGuard>

#include "canvas/builder_routes.h"
#include "canvas/canvas_parts.h"
#include "canvas/history_keys.h"
#include "canvas/texts.h"
#include "core/recalc.h"
#include "core/resolution.h"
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
    parts_.history.Record(decimals == 2 ? texts::kTwoDecimals : texts::kFourDecimals,
                          [&] { RoundAnswer(parts_.scheme, menuAnswer_, decimals); });
  });
}

void AnswerKeys::RecalculateMenuAnswer() {
  if (!Scheme::ValidAnswer(menuAnswer_) || !parts_.services.eval) return;
  // An evaluation too large for the evaluator leaves the answer as it was.
  Trap(lcCanvas(), "AnswerKeys::RecalculateMenuAnswer", [&] {
    if (parts_.scheme.Formula(menuAnswer_).size() < 3) return;
    parts_.history.Record(texts::kRecalculateAnswer,
                          [&] { RecalcAnswer(parts_.scheme, *parts_.services.eval, menuAnswer_); });
    parts_.ShowEquationText();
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
  const BoxId box{BoxKind::Answer, n};
  EditHistory& history = parts_.history;
  switch (event->key()) {
    case Qt::Key_F1: history.Record(Arg(Tr(texts::kEvaluate), BoxName(box)), [&] { EvaluateStored(n); }); return true;
    case Qt::Key_F2: history.Record(Arg(Tr(texts::kShowFormula), BoxName(box)), [&] { ShowStored(n); }); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: history.Record(Arg(Tr(texts::kEvaluate), BoxName(box)), [&] { EvaluateInPlace(n); }); return true;
    default: break;
  }
  bool handled = false;
  history.Record(TypingStep(box), [&] { handled = TypeKey(n, event); }, BoxName(box));
  return handled;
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
      TakeTypedText(n);
    });
    return false;
  }
  if (!text.at(0).isPrint()) return false;
  return TypeCharacter(n, text);
}

void AnswerKeys::EvaluateStored(int n) {
  const bool evaluated = Trap(lcCanvas(), "AnswerKeys::EvaluateStored", [&] {
    if (!parts_.services.eval) return;
    EvaluateAnswer(parts_.scheme, *parts_.services.eval, n);
    parts_.ShowEquationText();
  });
  if (!evaluated) parts_.Message(tabulix::texts::kInvalidDataEntry);
}

void AnswerKeys::ShowStored(int n) {
  const bool shown = Trap(lcCanvas(), "AnswerKeys::ShowStored",
                          [&] { parts_.editor.SetAnswerText(n, parts_.scheme.Formula(n)); });
  if (!shown) parts_.Message(tabulix::texts::kInvalidDataEntry);
}

void AnswerKeys::TakeTypedText(int n) {
  const std::string shown = parts_.scheme.AnswerText(n);
  parts_.scheme.SetFormula(n, shown);
  emit parts_.canvas.equationTextChanged(QString::fromStdString(shown));
}

bool AnswerKeys::TypeCharacter(int n, const QString& text) {
  const bool typed = Trap(lcCanvas(), "AnswerKeys::TypeCharacter", [&] {
    TakeTypedText(n);
    QLineEdit* box = parts_.pools->Answer(n);
    box->insert(text.toUpper());
    parts_.editor.SetAnswerText(n, box->text().toStdString());
  });
  if (!typed) {
    const std::string shown = parts_.scheme.AnswerText(n);
    parts_.Message(Tr(tabulix::texts::kInvalidEntry) + shown);
    parts_.editor.SetAnswerText(n, "");
  }
  return true;
}

void AnswerKeys::EvaluateInPlace(int n) {
  // Enter is a typed character as well: the text becomes the answer's formula, then its value
  // replaces it.
  const std::string shown = parts_.scheme.AnswerText(n);
  const bool evaluated = Trap(lcCanvas(), "AnswerKeys::EvaluateInPlace", [&] {
    TakeTypedText(n);
    if (!parts_.services.eval) return;
    EvalFunc& eval = *parts_.services.eval;
    const std::string resolved = Mind(parts_.scheme, shown);
    std::string result;
    {
      // The working text goes to the scheme's store while this evaluation runs, however it ends.
      std::string* const sink = eval.AnalysisSink();
      eval.SetAnalysisSink(&parts_.scheme.Formulas().workingText);
      const auto restoreSink = qScopeGuard([&] { eval.SetAnalysisSink(sink); });
      result = eval.Evaluate(resolved);
    }
    parts_.scheme.resolvedText = resolved;
    parts_.editor.SetAnswerText(n, result);
    parts_.ShowEquationText();
  });
  if (!evaluated) {
    parts_.Message(Tr(tabulix::texts::kInvalidEntry) + shown);
    parts_.editor.SetAnswerText(n, "");
  }
}

}  // namespace tabulix::canvas
