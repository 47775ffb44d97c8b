// The main window's bottom task bar: "Switch to Scheme", "Switch to Graph" (each enabled while
// its window is open) and the equation box Text1 under "Calculate an Equation".
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tabulix {

class EquationBox;
class EvalFunc;
class MessageSink;

class TaskBar : public QWidget {
  Q_OBJECT
 public:
  TaskBar(EvalFunc& eval, MessageSink& messages, QWidget* parent = nullptr);

  EquationBox* EquationField() const { return equationField_; }
  QPushButton* SwitchToScheme() const { return switchToScheme_; }
  QPushButton* SwitchToGraph() const { return switchToGraph_; }

  void SetSchemeOpen(bool open);
  void SetGraphOpen(bool open);

 signals:
  void switchToSchemeClicked();
  void switchToGraphClicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPushButton* switchToScheme_ = nullptr;
  QPushButton* switchToGraph_ = nullptr;
  QLabel* caption_ = nullptr;
  EquationBox* equationField_ = nullptr;
};

}  // namespace tabulix
