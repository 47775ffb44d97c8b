// The task bar's equation box Text1: a one-line calculator over the program's evaluator.
// Typed letters become upper case; Enter replaces the text by Evaluate(text) (no resolution of
// box references). A failure shows "Invalid Entry:   " with the text and empties the box.
// Between uses the box shows the resolved text of the last answer formula evaluated.
#pragma once

#include <QLineEdit>

namespace tabulix {

class EvalFunc;
class MessageSink;

class EquationBox : public QLineEdit {
  Q_OBJECT
 public:
  EquationBox(EvalFunc& eval, MessageSink& messages, QWidget* parent = nullptr);

  // What Enter does.
  void Calculate();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  EvalFunc& eval_;
  MessageSink& messages_;
};

}  // namespace tabulix
