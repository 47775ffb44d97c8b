// The answer menu and the keys of the answer boxes.
//
// Menu (right press on an answer while Build Equation is off): "2 Decimal Places",
// "4 Decimal Places", "Re-Calculate", "Formula Data", "Copy Answer".
// Keys: F1 evaluates the stored formula; F2 shows it for editing; every typed character is made
// upper case and first copies the box text into the formula store and Text1; Enter evaluates the
// box text in place; the comma is refused; Ctrl+C copies the answer (as "Copy Answer" does).
#pragma once

#include <QKeyEvent>
#include <QMenu>
#include <QPoint>

#include "document/scheme_document.h"

namespace tabulix::canvas {

class CanvasParts;

class AnswerKeys {
 public:
  explicit AnswerKeys(CanvasParts& parts);

  QMenu* Menu() const { return menu_; }
  // Opens the answer menu for answer n at a screen point.
  void OpenMenu(int n, QPoint globalPos);
  int MenuAnswer() const { return menuAnswer_; }

  // A key in answer n; true when it was handled here and the text box must not see it.
  bool Key(int n, QKeyEvent* event);
  // Answer n's display text, without the blank that stands for a plus sign, onto the clipboard
  // (and the X11 selection); an empty answer leaves the clipboard as it was.
  void CopyAnswer(int n);

 private:
  void RoundMenuAnswer(int decimals);
  void RecalculateMenuAnswer();
  bool TypeKey(int n, QKeyEvent* event);  // a typed key (not F1, F2, Enter): part of a run of typing
  void EvaluateStored(int n);  // F1
  void ShowStored(int n);      // F2
  // The steps' names: "Evaluate Answer 3", "Typing in Answer 3".
  static StepName Evaluating(int n);
  static StepName Typing(int n);
  bool TypeCharacter(int n, const QString& text);
  void EvaluateInPlace(int n);  // Enter

  CanvasParts& parts_;
  QMenu* menu_;
  int menuAnswer_ = 0;
};

}  // namespace tabulix::canvas
