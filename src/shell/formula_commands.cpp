/*
 * Ties the side panel's formula controls to the open scheme. Assign, Clear, Analyze and the wizard
 * button become commands on the canvas's SchemeDocument, and an event filter checks each key typed
 * into the formula box. The canvas is fetched through services_.canvas on every command, so each
 * command acts on whatever scheme is open at that moment. The analysis dialog and the step wizard
 * are made on first use and deleted with this object. The observer's two hooks are set in the
 * constructor and emptied in the destructor, so the observer never calls into a destroyed object.
 */
#include "formula_commands.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "builders/formula_dialogs.h"
#include "editing/formula_entry.h"
#include "builders/texts.h"
#include "builders/wizard_dialogs.h"
#include "canvas/scheme_canvas.h"
#include "core/evaluator.h"
#include "core/resolution.h"
#include "core/scheme.h"
#include "core/texts.h"
#include "platform/messages.h"
#include "platform/scheme_characters.h"
#include "platform/trap.h"
#include "shell/shell_eval_observer.h"
#include "shell/side_panel.h"

namespace tabulix {
namespace {
using builders::texts::Q;
}  // namespace

FormulaCommands::FormulaCommands(Services services) : services_(std::move(services)) {
  SidePanel* panel = services_.panel;
  connect(panel, &SidePanel::assignClicked, this, &FormulaCommands::AssignOffered);
  connect(panel, &SidePanel::clearClicked, this, &FormulaCommands::ClearActive);
  connect(panel, &SidePanel::analyzeClicked, this, &FormulaCommands::Analyze);
  connect(panel, &SidePanel::wizardClicked, this, &FormulaCommands::OpenWizard);
  // As an event filter, FormulaBoxKey sees each key before the box does and can keep it from the
  // box by returning true.
  panel->FormulaBox()->installEventFilter(this);
  KeepSchemeCharacters(panel->FormulaBox(), services_.messages);

  if (services_.observer) {
    services_.observer->SetBracketHintView(
        [this](const QString& hint, const QString& workText) { ShowBracketHint(hint, workText); });
    // When the observer reports invalid characters, the open canvas's formula data is closed; with
    // no canvas nothing happens.
    services_.observer->SetInvalidCharactersHook([this] {
      if (SchemeCanvas* canvas = services_.canvas ? services_.canvas() : nullptr) canvas->CloseFormulaData();
    });
  }
}

FormulaCommands::~FormulaCommands() {
  if (services_.observer) {
    // Empty functions replace both hooks, since both capture this.
    services_.observer->SetBracketHintView({});
    services_.observer->SetInvalidCharactersHook({});
  }
  delete results_;
  delete wizard_;
}

void FormulaCommands::ShowBracketHint(const QString& hint, const QString& workText) {
  Trap(lcShell(), "FormulaCommands::ShowBracketHint", [&] {
    builders::AnalysisDialog* results = ResultsDialog();
    if (Scheme::ValidAnswer(services_.panel->ActiveAnswer()))
      results->SetTitle(Q(builders::texts::AnalysisTitle(services_.panel->ActiveAnswer())));
    results->ShowBracketHint(hint, workText);
  });
}

builders::AnalysisDialog* FormulaCommands::ResultsDialog() {
  if (!results_) {
    // Made once and kept, so bracket hints and analyses share one window, centred over its parent
    // when first made.
    results_ = new builders::AnalysisDialog(services_.dialogParent);
    // Closing the analysis empties the evaluator's working text of the open scheme.
    connect(results_, &builders::AnalysisDialog::closedByUser, this, [this] {
      if (SchemeCanvas* canvas = services_.canvas ? services_.canvas() : nullptr) canvas->Document().ClearWorkingText();
    });
    results_->CentreOverParent();
  }
  return results_;
}

void FormulaCommands::AssignOffered() {
  Trap(lcShell(), "FormulaCommands::AssignOffered", [this] {
    SidePanel* panel = services_.panel;
    SchemeCanvas* canvas = services_.canvas ? services_.canvas() : nullptr;
    const int ab = panel->ActiveAnswer();
    // ValidAnswer rejects an active answer number that names no box; the message is then shown
    // instead of the assignment.
    if (canvas && Scheme::ValidAnswer(ab))
      canvas->Document().AssignFormula(ab, panel->FormulaText().toStdString());
    else
      services_.messages->Tabulix(Q(builders::texts::kNoAnswersSelected));
    panel->ShowPrompt(SidePanel::Prompt::None);
  });
}

void FormulaCommands::ClearActive() {
  Trap(lcShell(), "FormulaCommands::ClearActive", [this] {
    SidePanel* panel = services_.panel;
    SchemeCanvas* canvas = services_.canvas ? services_.canvas() : nullptr;
    const int ab = panel->ActiveAnswer();
    if (!canvas || !Scheme::ValidAnswer(ab)) {
      services_.messages->Tabulix(Q(builders::texts::kSelectAnswerBox));
      return;
    }
    canvas->Document().ClearFormula(ab);
    panel->SetFormulaText(QString());  // the formula box shows the active answer's (now empty) formula
    panel->ShowCleared();
  });
}

void FormulaCommands::Analyze() {
  Trap(lcShell(), "FormulaCommands::Analyze", [this] {
    SchemeCanvas* canvas = services_.canvas ? services_.canvas() : nullptr;
    const int ab = services_.panel->ActiveAnswer();
    if (!canvas || !Scheme::ValidAnswer(ab) || !services_.eval) {
      services_.messages->Tabulix(Q(builders::texts::kNoAnswerSelected));
      return;
    }
    const editing::Analysis analysis = canvas->Document().Analyze(ab);
    // An aborted analysis is logged and then shown like any other.
    if (analysis.aborted) qCWarning(lcShell) << "FormulaCommands::Analyze: the evaluation of answer" << ab << "gave up";
    ResultsDialog()->ShowAnalysis(analysis);
  });
}

void FormulaCommands::OpenWizard() {
  Trap(lcShell(), "FormulaCommands::OpenWizard", [this] {
    SchemeCanvas* canvas = services_.canvas ? services_.canvas() : nullptr;
    if (!wizard_) {
      // The wizard works on the canvas it was opened for, never on one opened later.
      builders::StepDialog::Services ws;
      ws.document = [this]() -> SchemeDocument* {
        SchemeCanvas* open = WizardCanvas();
        return open ? &open->Document() : nullptr;
      };
      wizard_ = new builders::StepDialog(std::move(ws), services_.dialogParent);
      KeepSchemeCharacters(wizard_->Entry(), services_.messages);
      KeepSchemeCharacters(wizard_->StepEditor()->Field(), services_.messages);
      connect(wizard_, &builders::StepDialog::formulaDone, this, [this](const QString& formula) {
        SchemeCanvas* open = WizardCanvas();
        if (!open) return;
        services_.panel->SetFormulaText(formula);
        if (services_.showEquationText) services_.showEquationText(QString::fromStdString(open->scheme().resolvedText));
      });
    }
    // Each opening binds the wizard to the canvas open now; once another canvas is open,
    // WizardCanvas returns null, so the document function and formulaDone do nothing.
    wizardCanvas_ = canvas;
    const int k = canvas ? SelectedAnswer(canvas->scheme()) : 0;
    // When k is 0 (with no canvas, for one), the wizard opens with an empty formula instead of
    // reading one from the scheme.
    wizard_->Open(k, k ? QString::fromStdString(canvas->scheme().Formula(k)) : QString());
  });
}

SchemeCanvas* FormulaCommands::WizardCanvas() const {
  SchemeCanvas* open = services_.canvas ? services_.canvas() : nullptr;
  // Null unless the canvas open now is the one the wizard was last opened for.
  return open && open == wizardCanvas_ ? open : nullptr;
}

void FormulaCommands::CanvasClosed() {
  Trap(lcShell(), "FormulaCommands::CanvasClosed", [this] {
    // Forgetting the canvas first makes WizardCanvas null at once, whatever the wizard still does
    // while its windows close.
    wizardCanvas_ = nullptr;
    if (wizard_) wizard_->CloseAll();
  });
}

bool FormulaCommands::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == services_.panel->FormulaBox())
    return FormulaBoxKey(static_cast<QKeyEvent*>(event));
  return QObject::eventFilter(watched, event);
}

bool FormulaCommands::FormulaBoxKey(QKeyEvent* event) {
  const QString text = event->text();
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (text.isEmpty() && !enter) return false;  // arrows and the like move the caret as usual
  SidePanel* panel = services_.panel;
  QLineEdit* box = panel->FormulaBox();
  // What the user typed, kept for the message: a failed Enter takes its edit back, and the
  // panel then shows the formula the answer had before.
  const QString typed = box->text();
  bool taken = false;  // true: the box does not see the key
  const bool handled = Trap(lcShell(), "FormulaCommands::FormulaBoxKey", [&] {
    // Every key with text, and Enter, first shows the Press Enter prompt; with no canvas or no
    // valid active answer the message is shown and the key still reaches the box, since taken
    // stays false.
    panel->ShowPrompt(SidePanel::Prompt::PressEnter);
    SchemeCanvas* canvas = services_.canvas ? services_.canvas() : nullptr;
    if (!canvas || !Scheme::ValidAnswer(panel->ActiveAnswer())) {
      services_.messages->Tabulix(Q(builders::texts::kNoAnswersSelected));
      return;
    }
    if (enter) {
      EnterFormulaBox();
      taken = true;
      return;
    }
    // Only a single printable character is checked; text of several characters from one event
    // reaches the box unchanged.
    if (text.size() == 1 && text.at(0).isPrint()) {
      const editing::KeyRefusal refusal = editing::RefusePanelKey(text.at(0).unicode());
      if (refusal.dropped) {
        if (refusal.message) services_.messages->Tabulix(QTr(*refusal.message));
        taken = true;
        return;
      }
      const QString upper = text.toUpper();
      // Example: typing x inserts X through box->insert and takes the key, so the box never sees
      // the lower case letter; digits and capitals reach the box as typed.
      if (upper != text) {
        box->insert(upper);
        taken = true;
      }
    }
  });
  // A throw anywhere above, Enter's formula entry included, reports the text the box held before
  // this key and empties the box; the key is then consumed.
  if (!handled) {
    services_.messages->Tabulix(Q(tabulix::texts::kInvalidEntry) + typed);
    box->clear();
    return true;
  }
  return taken;
}

void FormulaCommands::EnterFormulaBox() {
  SidePanel* panel = services_.panel;
  // Called only after FormulaBoxKey has found a canvas and a valid active answer, so neither is
  // checked again here.
  SchemeCanvas* canvas = services_.canvas();
  const std::string text = panel->FormulaText().toStdString();
  const int ab = panel->ActiveAnswer();
  panel->SetFormulaBoxError(false);  // the bracket check paints it again on failure
  canvas->Document().EnterFormula(ab, text);  // Text1 follows the equation text it tells
  // The equation box is handed the scheme's resolved text as it stands after the entry.
  if (services_.showEquationText) services_.showEquationText(QString::fromStdString(canvas->scheme().resolvedText));
  // The prompt is cleared only when EnterFormula returns; a throw leaves Press Enter showing, and
  // FormulaBoxKey's failure path reports it.
  panel->ShowPrompt(SidePanel::Prompt::None);
}

}  // namespace tabulix
