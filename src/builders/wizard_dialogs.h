// The equation wizard's windows over WizardSteps:
//
//   StepDialog      Step: the entry line, the operator images, the listed steps with their
//                   sliding markers and "edit" links, Next > / Clear / Cancel / Done, and the
//                   rotated example on the dark left strip
//   EditStepDialog  Step2: one step's text changed through every listed step
//   WizardHelp      WizHelp: the worked example
//   WizardMessageDialog         the wizard's own one-line message with "Close"
//
// "Done" stores the formula through formula_entry.h (when the wizard has an answer) and reports
// the text for the side panel's formula box.
#pragma once

#include "document/scheme_document.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>

#include "editing/wizard_steps.h"
#include "platform/secondary_window.h"

namespace tabulix {
class Scheme;
class EvalFunc;
}  // namespace tabulix

namespace tabulix::builders {

class WizardMessageDialog : public SecondaryWindow {
  Q_OBJECT
 public:
  explicit WizardMessageDialog(QWidget* parent);
  void SetMessage(const QString& text);
  QLabel* Message() const { return message_; }
  ChromeButton* CloseButton() const { return close_; }

 private:
  QLabel* message_ = nullptr;
  ChromeButton* close_ = nullptr;
};

class EditStepDialog : public SecondaryWindow {
  Q_OBJECT
 public:
  explicit EditStepDialog(QWidget* parent);
  void Edit(const QString& stepText);
  QLineEdit* Field() const { return field_; }
  const QString& Replaced() const { return replaced_; }

 signals:
  void changed(const QString& from, const QString& to);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Done();  // "Done": the edited step replaces the one chosen

  QLineEdit* field_ = nullptr;
  QString replaced_;
};

class WizardHelp : public SecondaryWindow {
  Q_OBJECT
 public:
  explicit WizardHelp(QWidget* parent);
};

class StepDialog : public SecondaryWindow {
  Q_OBJECT
 public:
  // The document the wizard was opened for: null once that scheme has closed, and "Done" then
  // assigns nothing and reports nothing. "Done" is one named edit of it (one undo step).
  struct Services {
    std::function<SchemeDocument*()> document;
  };

  StepDialog(Services services, QWidget* parent);
  ~StepDialog() override;

  // Opens the wizard for answer k (0: none) with the entry line prefilled.
  void Open(int k, const QString& formula);

  QLineEdit* Entry() const { return entry_; }
  QLabel* Prompt() const { return prompt_; }
  QLabel* StepLabel(int n) const { return steps_[static_cast<size_t>(n - 1)]; }
  QLabel* Marker(int n) const { return markers_[static_cast<size_t>(n - 1)]; }
  ChromeButton* EditLink(int n) const { return edits_[static_cast<size_t>(n - 1)]; }
  ChromeButton* DoneButton() const { return done_; }
  int AnswerNumber() const { return k_; }
  const editing::WizardSteps& Steps() const { return model_; }
  EditStepDialog* StepEditor() const { return step2_; }
  WizardMessageDialog* Messages() const { return mess_; }
  WizardHelp* Help() const { return help_; }

  // The commands.
  void TakeStep();
  void ClickOperator(int index);  // index into kWizardOperators
  void ClickStep(int n);
  void EditStep(int n);
  void Finish();
  void Cancel();
  void ClearAll();
  void OpenHelp();
  // Closes the wizard with its companion windows (Step2, WizardMessageDialog, WizHelp), as when the scheme
  // it was opened for closes.
  void CloseAll();
  // Ends the marker slide and the strip texts at once (tests and a quick close).
  void FinishAnimations();

 signals:
  // "Done": the formula for the side panel's formula box.
  void formulaDone(const QString& formula);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Strip;
  void ShowSteps();
  void SlideStep();
  void ShowBracketMessage();
  void Reset();

  Services services_;
  editing::WizardSteps model_;
  int k_ = 0;
  QLineEdit* entry_ = nullptr;
  QLabel* prompt_ = nullptr;
  QLabel* underline_ = nullptr;  // the small picture under the entry line
  std::array<QLabel*, editing::WizardSteps::kListed> steps_{};
  std::array<QLabel*, editing::WizardSteps::kListed> markers_{};
  std::array<ChromeButton*, editing::WizardSteps::kListed> edits_{};
  ChromeButton* done_ = nullptr;
  Strip* strip_ = nullptr;
  EditStepDialog* step2_ = nullptr;
  WizardMessageDialog* mess_ = nullptr;
  WizardHelp* help_ = nullptr;
  QTimer slide_;
  int sliding_ = 0;  // the step whose marker moves
  int moves_ = 0;
};

}  // namespace tabulix::builders
