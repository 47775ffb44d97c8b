/*
 * SchemeDocument owns a scheme, its edit history and the editor that adds each edit's
 * consequences. Every command runs through the history in one of three ways: as a named Step that
 * may merge with the previous one by key, as an Unrecorded change, or as an Amend of the last
 * step. The history hands each edit to the editor through EditThrough. After every run, including
 * one that throws, AfterEdit compares the scheme with the snapshot taken at the last open or save
 * to set the modified flag, and tells the listener only of counters and history state that differ
 * from those last told. Opening replaces the whole state and clears the history, and saving takes
 * a new snapshot.
 */
#include "document/scheme_document.h"

#include <utility>

#include "core/box_placement.h"
#include "core/grouping_boxes.h"
#include "core/resolution.h"
#include "document/texts.h"
#include "editing/box_colours.h"
#include "editing/box_labels.h"
#include "editing/canvas_geometry.h"
#include "editing/label_format.h"
#include "persistence/scheme_format.h"
#include "persistence/templates.h"

namespace tabulix {

namespace {

// The evaluator's working text goes to `store` while `evaluate` runs, however it ends.
template <class F>
auto WithWorkingText(EvalFunc& eval, std::string& store, F&& evaluate) {
  // The previous sink is kept and restored by the destructor of a local object, so it comes back
  // even when `evaluate` throws.
  std::string* const sink = eval.AnalysisSink();
  eval.SetAnalysisSink(&store);
  struct Restore {
    EvalFunc& eval;
    std::string* sink;
    ~Restore() { eval.SetAnalysisSink(sink); }
  } restore{eval, sink};
  return evaluate();
}

}  // namespace

// A fresh default scheme with template `index` applied to it.
Scheme TemplateScheme(int index) {
  Scheme laid;
  persistence::ApplyTemplate(laid, index);
  return laid;
}

// The saved snapshot starts as the initial scheme, so a new document compares equal to it and is
// unmodified.
SchemeDocument::SchemeDocument(EvalFunc* eval) : eval_(eval), saved_(std::make_shared<const Scheme>(scheme_)) {
  // Every edit the history records runs through the editor's Apply, so box texts changed inside it
  // bring their consequences.
  history_.EditThrough(&editor_);
  // After each recalculation an edit brought, the listener first hears whether the run completed,
  // then receives the resolved equation text.
  editor_.OnRecalculated([this](bool completed) {
    if (listener_) listener_->Recalculated(completed);
    EquationText();
  });
}

// Clears the scheme's pointer to the listener, so the scheme keeps no pointer to it once the
// document is destroyed.
SchemeDocument::~SchemeDocument() { scheme_.SetListener(nullptr); }

void SchemeDocument::SetListener(DocumentListener* listener) {
  listener_ = listener;
  // The document keeps the listener for its own notices and also installs it on the scheme, where
  // an editor Session replaces it only while an edit runs.
  scheme_.SetListener(listener);
}

void SchemeDocument::SetMeasure(SchemeEditor::MeasureLine measure) { editor_.SetMeasure(std::move(measure)); }

// ---- Steps ------------------------------------------------------------------------------------

namespace {
// Runs `change`, then `tell` - also when the change throws (it was taken back whole, and the
// state may still differ from the one last told), before the throw goes on.
template <class F, class T>
void ThenTell(F&& change, T&& tell) {
  // On a throw the edit was taken back, yet the told state may be out of date, so `tell` runs
  // before the exception is rethrown.
  try {
    change();
  } catch (...) {
    tell();
    throw;
  }
  tell();
}
}  // namespace

template <class F>
void SchemeDocument::Step(const StepName& name, F&& edit, std::string_view mergeKey) {
  // Records the edit under the step's shown name. Consecutive steps with the same merge key may be
  // folded into one undo step by the history.
  ThenTell([&] { history_.Record(std::string_view(name.Shown()), edit, mergeKey); }, [this] { AfterEdit(); });
}

template <class F>
void SchemeDocument::Unrecorded(F&& edit) {
  ThenTell([&] { history_.Unrecorded(edit); }, [this] { AfterEdit(); });
}

template <class F>
void SchemeDocument::Amend(F&& edit) {
  ThenTell([&] { history_.Amend(edit); }, [this] { AfterEdit(); });
}

void SchemeDocument::AfterEdit() {
  // Modified means differing from the snapshot, so undoing back to the saved state clears the flag
  // again.
  SetModified(!(scheme_ == *saved_));
  if (!listener_) return;
  // The four next-number counters are compared with the copy last told, and CountersChanged is
  // sent only when one of them differs.
  const int counters[4] = {scheme_.nextInput, scheme_.nextAnswer, scheme_.nextLabel, scheme_.nextGroupBox};
  if (!std::equal(std::begin(counters), std::end(counters), std::begin(counters_))) {
    std::copy(std::begin(counters), std::end(counters), std::begin(counters_));
    listener_->CountersChanged();
  }
  // The undo and redo availability and names are cached in the same way, and HistoryChanged is
  // sent only when one of them changes.
  if (canUndo_ != history_.CanUndo() || canRedo_ != history_.CanRedo() || undoName_ != history_.UndoName() ||
      redoName_ != history_.RedoName()) {
    canUndo_ = history_.CanUndo();
    canRedo_ = history_.CanRedo();
    undoName_ = history_.UndoName();
    redoName_ = history_.RedoName();
    listener_->HistoryChanged();
  }
}

void SchemeDocument::EquationText() {
  if (listener_) listener_->EquationTextChanged(scheme_.resolvedText);
}

void SchemeDocument::SetModified(bool modified) {
  if (modified_ == modified) return;
  modified_ = modified;
  if (listener_) listener_->ModifiedChanged();
}

// ---- The whole scheme -------------------------------------------------------------------------

void SchemeDocument::Open(const Scheme& loaded, DocumentFile file) {
  scheme_ = loaded;  // keeps the listener, notifies nobody
  OpenState(std::move(file));
}

void SchemeDocument::Open(Scheme&& loaded, DocumentFile file) {
  scheme_ = std::move(loaded);
  OpenState(std::move(file));
}

// The history is cleared and the snapshot retaken before any notice is sent, so listeners see a
// clean, unmodified document. `modified_` is set directly, and ModifiedChanged is sent whenever a
// listener exists. AfterEdit at the end re-syncs counters and history.
void SchemeDocument::OpenState(DocumentFile file) {
  history_.Clear();
  file_ = std::move(file);
  saved_ = std::make_shared<const Scheme>(scheme_);
  graphPending_ = false;
  modified_ = false;
  if (!listener_) return;
  listener_->Restored();
  listener_->PieChanged();  // the placed pie's listeners hear of its data
  EquationText();
  listener_->FileChanged();
  listener_->ModifiedChanged();
  AfterEdit();
}

// ---- Files -------------------------------------------------------------------------------------

persistence::Status SchemeDocument::SaveAs(const persistence::SchemePaths& paths, DocumentFile::Kind kind,
                                           std::string name) {
  // The write comes first, so a failed write leaves the file, snapshot and modified flag as they
  // were.
  persistence::Status written = persistence::WriteScheme(scheme_, paths);
  if (!written) return written;
  // Kept with the place of its graph marker: a later save in place writes the marker again
  // only while a graph is pending.
  file_ = DocumentFile{kind, std::move(name), paths};
  // A write that included a graph marker means the graph is no longer pending.
  if (!paths.graphMarker.empty()) graphPending_ = false;
  saved_ = std::make_shared<const Scheme>(scheme_);
  SetModified(false);
  if (listener_) listener_->FileChanged();
  return written;
}

persistence::Status SchemeDocument::Save() {
  // A document without a file cannot be saved in place.
  if (file_.kind == DocumentFile::Kind::None) return persistence::Status::Fail(Tr(document::texts::kNoFile));
  DocumentFile file = file_;
  persistence::SchemePaths paths = file.paths;
  // The marker path is dropped unless a graph is pending, so SaveAs neither writes it nor changes
  // graphPending_.
  if (!graphPending_) paths.graphMarker.clear();
  persistence::Status written = SaveAs(paths, file.kind, file.name);
  // SaveAs stored the reduced paths, so after success the full paths, including the marker, are
  // put back for later saves.
  if (written) file_.paths = file.paths;
  return written;
}

bool SchemeDocument::AutosaveDue() const { return persistence::AutosaveDue(scheme_); }

SchemeDocument::AutosaveOutcome SchemeDocument::Autosave(const persistence::DataFolders& folders, std::string_view name) {
  // When no autosave is due, the default outcome is returned.
  if (!AutosaveDue()) return {};
  // Text the files cannot keep would be written with "?" in its place.
  if (persistence::Status kept = persistence::CheckTextsEncodable(scheme_); !kept)
    return {AutosaveResult::Refused, std::move(kept.reason)};
  if (persistence::Status written = persistence::WriteLastSession(scheme_, folders, graphPending_, name); !written)
    return {AutosaveResult::Failed, std::move(written.reason)};
  return {AutosaveResult::Saved, {}};
}

persistence::Result<persistence::SchemeContents> SchemeDocument::RecoveryBytes() const {
  using persistence::Result;
  using persistence::SchemeContents;
  // The three contents are built in order. The first one that fails returns its reason, and
  // nothing is returned for the others.
  auto scheme = persistence::SchemeFileBytes(scheme_);
  if (!scheme) return Result<SchemeContents>::Fail(scheme.reason);
  auto record = persistence::RecordFileBytes(scheme_);
  if (!record) return Result<SchemeContents>::Fail(record.reason);
  auto percentage = persistence::PercentageFileBytes(scheme_);
  if (!percentage) return Result<SchemeContents>::Fail(percentage.reason);
  return Result<SchemeContents>::Ok(SchemeContents{std::move(*scheme), std::move(*record), std::move(*percentage)});
}

persistence::Status SchemeDocument::WriteRecovery(const persistence::DataFolders& folders) const {
  return persistence::WriteRecovery(scheme_, folders);
}

// ---- History ----------------------------------------------------------------------------------

void SchemeDocument::ForgetHistory() {
  // AfterEdit follows, so the listener learns that undo and redo are gone.
  history_.Clear();
  AfterEdit();
}

bool SchemeDocument::Undo() {
  bool undone = false;
  // AfterEdit runs whether or not anything was undone.
  ThenTell([&] { undone = history_.Undo(); }, [this] { AfterEdit(); });
  return undone;
}

bool SchemeDocument::Redo() {
  bool redone = false;
  ThenTell([&] { redone = history_.Redo(); }, [this] { AfterEdit(); });
  return redone;
}

// ---- Boxes: typing ----------------------------------------------------------------------------

void SchemeDocument::TypeInBox(const StepName& name, std::string_view mergeKey, BoxId box, std::string_view text) {
  // Goes through the editor, so the box widens and an input text recalculates the answers.
  Step(name, [&] {
    switch (box.kind) {
      case BoxKind::Input: editor_.SetInputText(box.n, text); break;
      case BoxKind::Answer: editor_.SetAnswerText(box.n, text); break;
      case BoxKind::Label: editor_.SetLabelText(box.n, text); break;
    }
  }, mergeKey);
}

bool SchemeDocument::InputKey(const StepName& name, std::string_view mergeKey, int n, bool replacedByKey) {
  // The first key after the box took the focus empties it, so typing replaces the old value. A
  // key that replaces the whole text itself makes that edit in one go (one recalculation).
  const bool first = scheme_.keysSinceFocus == 0;
  ++scheme_.keysSinceFocus;
  // The emptying is recorded under the typing's merge key, so the keys that follow can merge with
  // it.
  if (first && !replacedByKey) Step(name, [&] { editor_.SetInputText(n, ""); }, mergeKey);
  return first;
}

void SchemeDocument::BoxLeft(BoxId box) {
  // Ending the merge means the next typing in any box starts a new undo step.
  history_.EndMerge();
  // Resetting the key count makes the next key after the input regains focus empty it again.
  if (box.kind == BoxKind::Input) scheme_.keysSinceFocus = 0;
  // The label's lost-focus changes amend the last step instead of adding a new one.
  if (box.kind == BoxKind::Label) Amend([&] { editing::LabelLostFocus(scheme_, box.n); });
}

void SchemeDocument::LabelNewLine(const StepName& name, std::string_view mergeKey, int n) {
  // Each new line makes the label 200 taller. This is a direct scheme edit, so no width rule runs.
  Step(name, [&] { scheme_.EditLabel(n, [](LabelBox& label) { label.height += 200; }); }, mergeKey);
}

void SchemeDocument::TakeTypedAnswer(const StepName& name, std::string_view mergeKey, int n) {
  // The formula is set directly on the scheme. The listener is then shown the answer's text as the
  // equation.
  Step(name, [&] { scheme_.SetFormula(n, scheme_.AnswerText(n)); }, mergeKey);
  if (listener_) listener_->EquationTextChanged(scheme_.AnswerText(n));
}

void SchemeDocument::EmptyAnswer(const StepName& name, std::string_view mergeKey, int n) {
  Step(name, [&] { editor_.SetAnswerText(n, ""); }, mergeKey);
}

void SchemeDocument::EvaluateStoredFormula(const StepName& name, int n) {
  // Without an evaluator nothing happens and no step is recorded.
  if (!eval_) return;
  Step(name, [&] { EvaluateAnswer(scheme_, *eval_, n); });
  EquationText();
}

void SchemeDocument::ShowStoredFormula(const StepName& name, int n) {
  Step(name, [&] { editor_.SetAnswerText(n, scheme_.Formula(n)); });
}

bool SchemeDocument::EvaluateTypedAnswer(const StepName& name, int n) {
  // Enter is a typed character as well: the text becomes the answer's formula, then its value
  // replaces it.
  const std::string shown = scheme_.AnswerText(n);
  bool evaluated = true;
  Step(name, [&] {
    scheme_.SetFormula(n, shown);
    if (!eval_) return;
    const std::string resolved = Mind(scheme_, shown);
    std::string result;
    try {
      result = WithWorkingText(*eval_, scheme_.Formulas().workingText, [&] { return eval_->Evaluate(resolved); });
    } catch (const EvaluationAborted&) {
      evaluated = false;
      editor_.SetAnswerText(n, "");
      return;
    }
    // resolvedText changes only on success, and EquationText then shows it. Otherwise, including
    // when there is no evaluator, the listener is shown the typed text.
    scheme_.resolvedText = resolved;
    editor_.SetAnswerText(n, result);
  });
  if (evaluated && eval_) EquationText();
  else if (listener_) listener_->EquationTextChanged(shown);
  return evaluated;
}

void SchemeDocument::SetInputValue(int n, std::string_view text) {
  Step(document::texts::kInputValue, [&] { editor_.SetInputText(n, text); });
}

// ---- Boxes: placing and moving -----------------------------------------------------------------

PlaceOutcome SchemeDocument::PlaceBox(const StepName& name, BoxKind kind, double left, double top) {
  PlaceOutcome placed;
  // The outcome of PlaceNextBox for this kind is returned to the caller.
  Step(name, [&] { placed = PlaceNextBox(scheme_, kind, left, top); });
  return placed;
}

void SchemeDocument::MoveBox(const StepName& name, BoxId box, double left, double top, std::string_view mergeKey) {
  // A direct scheme edit, so no widening. A shared merge key lets a run of moves, such as one
  // drag, become one step.
  Step(name, [&] {
    switch (box.kind) {
      case BoxKind::Input:
        scheme_.EditInput(box.n, [left, top](InputBox& b) {
          b.left = left;
          b.top = top;
        });
        break;
      case BoxKind::Answer:
        scheme_.EditAnswer(box.n, [left, top](AnswerBox& b) {
          b.left = left;
          b.top = top;
        });
        break;
      case BoxKind::Label:
        scheme_.EditLabel(box.n, [left, top](LabelBox& b) {
          b.left = left;
          b.top = top;
        });
        break;
    }
  }, mergeKey);
}

void SchemeDocument::DiscardLabel(const StepName& name, std::string_view mergeKey, int n) {
  // Thrown away: text emptied and hidden; the label counter does not give the number back.
  Step(name, [&] {
    scheme_.EditLabel(n, [](LabelBox& box) {
      box.text.clear();
      box.inUse = false;
    });
  }, mergeKey);
}

// ---- Canvas commands ---------------------------------------------------------------------------

void SchemeDocument::SetGridShown(const StepName& name, bool shown) {
  Step(name, [&] { scheme_.SetGridShown(shown); });
}

void SchemeDocument::SetHeadingShown(const StepName& name, bool shown) {
  Step(name, [&] { scheme_.EditHeading([shown](HeadingBox& h) { h.shown = shown; }); });
}

void SchemeDocument::SetHeadingText(const StepName& name, std::string_view text) {
  // Every heading text edit uses the key "heading", so successive edits of it can merge into one
  // undo step.
  Step(name, [&] { scheme_.EditHeading([text](HeadingBox& h) { h.text = text; }); }, "heading");
}

void SchemeDocument::SelectAnswer(int n) {
  // Selecting an answer changes the scheme without adding an undo step.
  Unrecorded([&] { scheme_.SelectAnswer(n); });
}

void SchemeDocument::UnselectAnswers(const StepName& name) {
  Step(name, [&] { scheme_.UnselectAnswers(); });
}

void SchemeDocument::ClearAllInputs(const StepName& name) {
  Step(name, [&] {
    // Each input set to "0" goes through the editor, so every input whose text actually changes
    // brings its own recalculation.
    for (int n = 1; n <= Scheme::kInputs; ++n) editor_.SetInputText(n, "0");
  });
}

void SchemeDocument::ClearAllAnswers(const StepName& name) {
  Step(name, [&] {
    for (int n = 1; n <= Scheme::kAnswers; ++n) editor_.SetAnswerText(n, "0");
  });
}

bool SchemeDocument::UndoGroupBox(const StepName& name) {
  bool undone = false;
  Step(name, [&] { undone = tabulix::UndoGroupBox(scheme_); });
  return undone;
}

void SchemeDocument::Recalculate(const StepName& name) {
  Step(name, [&] { editor_.Recalculate(); });
}

void SchemeDocument::RoundAnswer(const StepName& name, int n, int decimals) {
  Step(name, [&] { tabulix::RoundAnswer(scheme_, n, decimals); });
}

void SchemeDocument::RecalculateAnswer(const StepName& name, int n) {
  // Without an evaluator, or for a formula of fewer than three characters, nothing is recorded and
  // no equation text is sent.
  if (!eval_ || scheme_.Formula(n).size() < 3) return;
  Step(name, [&] { RecalcAnswer(scheme_, *eval_, n); });
  EquationText();
}

OperateReport SchemeDocument::Operate(const StepName& name, const OperateCommand& command, const SelectionRect& band,
                                      const AngleUnits& angles) {
  OperateReport report;
  Step(name, [&] {
    // Maps each command alternative to its routine over the band. Placing a grouping box reports
    // nothing.
    struct Visit {
      Scheme& s;
      const SelectionRect& r;
      const AngleUnits& angles;
      OperateReport operator()(SelectionTotal t) const { return TotalOfSelection(s, r, t); }
      OperateReport operator()(SelectionPower p) const { return PowerOfSelection(s, r, p); }
      OperateReport operator()(TrigFunction f) const { return TrigOfSelection(s, r, f, angles); }
      OperateReport operator()(PreviousOperation o) const { return CombineWithPrevious(s, r, o); }
      OperateReport operator()(PlaceGroupingBox) const {
        PlaceGroupBox(s, r);
        return OperateReport{};
      }
    };
    report = std::visit(Visit{scheme_, band, angles}, command);
  });
  return report;
}

void SchemeDocument::ColourForPointerOverBackground() {
  // Pointer colouring amends the last step, so it never becomes an undo step of its own.
  Amend([&] { editing::ColourForPointerOverBackground(scheme_); });
}

void SchemeDocument::ColourForBackgroundClick() {
  Amend([&] { editing::ColourForBackgroundClick(scheme_); });
}

void SchemeDocument::HighlightReferences(std::string_view formula) {
  Unrecorded([&] { editing::HighlightReferences(scheme_, formula); });
}

// ---- Labels -----------------------------------------------------------------------------------

void SchemeDocument::SetLabelBorder(const StepName& name, int n, bool on) {
  Step(name, [&] { editing::SetLabelBorder(scheme_, n, on); });
}

void SchemeDocument::SetLabelFontBold(const StepName& name, int n, bool on) {
  Step(name, [&] { editing::SetLabelFontBold(scheme_, n, on); });
}

void SchemeDocument::SetLabelGraphical(const StepName& name, int n, bool on) {
  Step(name, [&] { editing::SetLabelGraphical(scheme_, n, on); });
}

void SchemeDocument::SetLabelAlign(const StepName& name, int n, Align align) {
  Step(name, [&] { editing::SetLabelAlign(scheme_, n, align); });
}

void SchemeDocument::SetAllLabelBorders(const StepName& name, bool on) {
  Step(name, [&] {
    for (int n = 1; n <= Scheme::kLabels; ++n) scheme_.EditLabel(n, [on](LabelBox& label) { label.border = on; });
  });
}

void SchemeDocument::SetAllLabelsBold(const StepName& name, bool on) {
  // Each label as the one-label Font Bold makes it, widened when its text needs it.
  Step(name, [&] { editing::SetAllLabelsFontBold(scheme_, on); });
}

// ---- The placed pie ---------------------------------------------------------------------------

void SchemeDocument::PlacePie(const PiePlacement& placement) {
  Step(document::texts::kSendToScheme, [&] { PutPieOnScheme(scheme_, placement); });
  // Set only after the step returns. When the step throws, the exception passes this line and the
  // graph stays not pending.
  graphPending_ = true;
}

void SchemeDocument::MovePie(double left, double top) {
  // Moving and hiding the pie are kept out of the undo history.
  Unrecorded([&] {
    scheme_.EditPie([&](PlacedPie& pie) {
      pie.left = left;
      pie.top = top;
    });
  });
}

void SchemeDocument::HidePie() {
  Unrecorded([&] { scheme_.EditPie([](PlacedPie& pie) { pie.shown = false; }); });
}

// ---- Formulas ---------------------------------------------------------------------------------

namespace {
// One run of Click&Build into one answer is one undo step.
std::string BuildKey(const Scheme& scheme) { return "build A" + std::to_string(scheme.ActiveAnswer()); }
}  // namespace

void SchemeDocument::SetBuildMode(bool on) {
  Unrecorded([&] { build_.SetBuildMode(on); });
}

bool SchemeDocument::BuildPress(Tile tile) {
  bool pressed = false;
  // The key is taken from the active answer before the step runs, so presses into one answer merge
  // into one step.
  Step(document::texts::kBuildEquation, [&] { pressed = build_.Press(tile); }, BuildKey(scheme_));
  return pressed;
}

void SchemeDocument::BuildReference(BoxId box) {
  Step(document::texts::kBuildEquation, [&] {
    if (box.kind == BoxKind::Input) build_.ClickInput(box.n);
    if (box.kind == BoxKind::Answer) build_.ClickAnswer(box.n);
  }, BuildKey(scheme_));
}

editing::ClickBuild::SolveOutcome SchemeDocument::BuildSolve() {
  editing::ClickBuild::SolveOutcome outcome;
  if (!eval_) return outcome;
  Step(document::texts::kBuildEquation, [&] { outcome = build_.Solve(*eval_); }, BuildKey(scheme_));
  // The equation text is sent only when the outcome names an answer, that is, when its number is
  // non-zero.
  if (outcome.answer != 0) EquationText();
  return outcome;
}

editing::DropOutcome SchemeDocument::DropOnTile(BoxId box, Tile tile, const std::string& tracker) {
  editing::DropOutcome outcome;
  Step(document::texts::kDropOnOperator,
       [&] { outcome = editing::DropOnTile(scheme_, {box.kind == BoxKind::Answer, box.n}, tile, tracker); });
  return outcome;
}

void SchemeDocument::EnterFormula(int n, std::string_view text) {
  Step(document::texts::kAssignFormula, [&] {
    // Without an evaluator the text is only assigned as the formula.
    if (eval_)
      editing::EnterFormula(scheme_, *eval_, n, text);
    else
      editing::AssignFormula(scheme_, n, text);
  });
  EquationText();
}

void SchemeDocument::AssignFormula(int n, std::string_view text) {
  Step(document::texts::kAssignFormula, [&] { editing::AssignFormula(scheme_, n, text); });
}

void SchemeDocument::ClearFormula(int n) {
  Step(document::texts::kClearFormula, [&] { editing::ClearFormula(scheme_, n); });
}

void SchemeDocument::EnterFormulaData(int n, std::string_view text) {
  if (!eval_) return;
  Step(document::texts::kFormulaData, [&] { editing::EnterFormula(scheme_, *eval_, n, text); });
  EquationText();
}

void SchemeDocument::ClearFormulaData(int n) {
  Step(document::texts::kClearFormula, [&] { editing::ClearFormulaData(scheme_, n); });
}

void SchemeDocument::RevealFormula(int n) {
  Step(document::texts::kRevealFormula, [&] { editing::RevealFormula(scheme_, n); });
}

void SchemeDocument::EnterWizardFormula(int n, std::string_view text) {
  if (!eval_) return;
  Step(document::texts::kEquationWizard, [&] { editing::EnterFormula(scheme_, *eval_, n, text); });
  EquationText();
}

editing::Analysis SchemeDocument::Analyze(int n) {
  editing::Analysis analysis;
  if (!eval_) return analysis;
  // The analysis runs through the history without adding an undo step, and AfterEdit still
  // follows.
  Unrecorded([&] { analysis = editing::AnalyzeFormula(scheme_, *eval_, n); });
  return analysis;
}

void SchemeDocument::ClearWorkingText() {
  // The working text is cleared without a step.
  Unrecorded([&] { scheme_.Formulas().workingText.clear(); });
}

}  // namespace tabulix
