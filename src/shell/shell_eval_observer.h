// How the evaluator's side effects reach the user in the desktop program: the invalid-character
// message ("Tabulix" box) and, on a bracket error, the formula box coloured RGB(255,192,192)
// and the bracket hint handed to whoever shows it (the analysis dialog).
#pragma once

#include <QString>
#include <functional>

#include "core/evaluator.h"

namespace tabulix {

class MessageSink;
class SidePanel;

class ShellEvalObserver : public EvalObserver {
 public:
  // hint is "Missing (" or "Missing )", workText the checked expression.
  using BracketHintView = std::function<void(const QString& hint, const QString& workText)>;

  ShellEvalObserver(MessageSink& messages, SidePanel& panel) : messages_(messages), panel_(panel) {}

  void SetBracketHintView(BracketHintView view) { bracketHintView_ = std::move(view); }
  // Runs before the invalid-character message: the Formula Data dialog closes.
  void SetInvalidCharactersHook(std::function<void()> hook) { invalidHook_ = std::move(hook); }

  void InvalidCharacters(std::string_view workText) override;
  void BracketError(std::string_view hint, std::string_view workText) override;

 private:
  MessageSink& messages_;
  SidePanel& panel_;
  BracketHintView bracketHintView_;
  std::function<void()> invalidHook_;
};

}  // namespace tabulix
