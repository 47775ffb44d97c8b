// The side panel's formula commands wired to the formula builders and the open scheme:
//   equat1 keys   refusals, upper case, Enter stores and evaluates V(AB), the prompts
//   Click to Assign, Clear (with the "Cleared" note), Analyze (the analysis dialog results)
//   Equation Wizard (the wizard Step for the answer whose selector is on)
// and the evaluator's two dialogs: the bracket hint opens results, the invalid-character
// message first closes the canvas's Formula Data dialog.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "builders/formula_dialogs.h"
#include "builders/wizard_dialogs.h"

class QKeyEvent;

namespace tabulix {
class SchemeCanvas;

class EvalFunc;
class MessageSink;
class SidePanel;
class ShellEvalObserver;

class FormulaCommands : public QObject {
  Q_OBJECT
 public:
  struct Services {
    SidePanel* panel = nullptr;
    MessageSink* messages = nullptr;
    EvalFunc* eval = nullptr;
    ShellEvalObserver* observer = nullptr;
    std::function<SchemeCanvas*()> canvas;                         // the open canvas, or null
    std::function<void(const QString&)> showEquationText;      // the task bar's Text1
    QWidget* dialogParent = nullptr;                            // the main window
  };

  explicit FormulaCommands(Services services);
  ~FormulaCommands() override;

  void AssignOffered();
  void ClearActive();
  void Analyze();
  void OpenWizard();
  // The canvas closed: the wizard and its windows close with it.
  void CanvasClosed();

  builders::AnalysisDialog* Results() const { return results_; }
  builders::StepDialog* Wizard() const { return wizard_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The evaluator's bracket hint, shown in the analysis window.
  void ShowBracketHint(const QString& hint, const QString& workText);
  bool FormulaBoxKey(QKeyEvent* event);
  void EnterFormulaBox();
  builders::AnalysisDialog* ResultsDialog();
  // The canvas the wizard was opened for while it is still the open one; null otherwise.
  SchemeCanvas* WizardCanvas() const;

  Services services_;
  QPointer<builders::AnalysisDialog> results_;
  QPointer<builders::StepDialog> wizard_;
  QPointer<SchemeCanvas> wizardCanvas_;
};

}  // namespace tabulix
