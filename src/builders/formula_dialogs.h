// The dialogs of typed formula entry and Click&Build help. They show the model and route keys
// and clicks to formula_entry.h; none of them keeps scheme state.
//
//   FormulaDataDialog  Valid1: one answer's formula typed, entered, cleared or revealed
//   AnalysisDialog     results: the simplified expression, the verdict and the bracket advice
//   ClickBuildHelp     data: how Click&Build is used
#pragma once

#include <string_view>

#include "document/scheme_document.h"

#include <QLabel>
#include <QLineEdit>

#include "editing/formula_entry.h"
#include "platform/secondary_window.h"

namespace tabulix {
class Scheme;
class EvalFunc;
}  // namespace tabulix

namespace tabulix::builders {

class FormulaDataDialog : public SecondaryWindow {
  Q_OBJECT
 public:
  // Each command of the dialog is one named edit of `document` (one undo step).
  FormulaDataDialog(SchemeDocument& document, QWidget* parent);

  // Opens the dialog for answer n: the field holds Vn, the heading names the answer and the
  // information line shows its display text.
  void OpenFor(int n);
  int Answer() const { return n_; }
  QLineEdit* Field() const { return field_; }
  QLabel* Info() const { return info_; }

  // The buttons.
  void Enter();
  void ClearFormula();
  void Reveal();

 signals:
  // Enter stored a formula: the side panel's formula box receives the text.
  void formulaEntered(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SchemeDocument& document_;
  int n_ = 0;
  QLineEdit* field_ = nullptr;
  QLabel* info_ = nullptr;
};

class AnalysisDialog : public SecondaryWindow {
  Q_OBJECT
 public:
  explicit AnalysisDialog(QWidget* parent);

  void ShowAnalysis(const editing::Analysis& analysis);
  // The evaluator's bracket check failed: hint "Missing (" or "Missing )", the checked text.
  void ShowBracketHint(const QString& hint, const QString& workText);

  QLabel* Simplified() const { return simplified_; }
  QLabel* Verdict() const { return verdict_; }
  QLabel* Advice() const { return advice_; }
  QLabel* Formula() const { return formula_; }

 signals:
  // The dialog closed: FormulaStore::workingText is emptied by whoever owns the scheme.
  void closedByUser();

 protected:
  void done(int result) override;

 private:
  QLabel* simplified_ = nullptr;
  QLabel* verdict_ = nullptr;
  QLabel* advice_ = nullptr;
  QLabel* formula_ = nullptr;
};

class ClickBuildHelp : public SecondaryWindow {
  Q_OBJECT
 public:
  explicit ClickBuildHelp(QWidget* parent);
};

}  // namespace tabulix::builders
