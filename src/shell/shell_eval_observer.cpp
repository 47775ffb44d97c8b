/*
 * Passes the evaluator's invalid-character and bracket errors on to the message box, the formula
 * box colour and the bracket hint view.
 */
#include "shell_eval_observer.h"

#include "core/texts.h"
#include "platform/messages.h"
#include "platform/ui_text.h"
#include "shell/side_panel.h"

namespace tabulix {

namespace {
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

// The hook runs first, so its dialog is gone before the message appears.
void ShellEvalObserver::InvalidCharacters(std::string_view /*workText*/) {
  if (invalidHook_) invalidHook_();
  messages_.Tabulix(QTr(texts::kInvalidCharacters));
}

// The error colour is set even when no hint view is set.
void ShellEvalObserver::BracketError(std::string_view hint, std::string_view workText) {
  panel_.SetFormulaBoxError(true);
  if (bracketHintView_) bracketHintView_(FromView(hint), FromView(workText));
}

}  // namespace tabulix
