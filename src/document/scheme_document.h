// The open scheme as one object: the scheme, its undo history, its edit rules and recalculation
// workspace, where it came from, whether it changed since, and every edit a user can make.
//
//   window, CLI, soak --named edit--> SchemeDocument --EditHistory step--> SchemeEditor --> Scheme
//          ^                                                                                 |
//          +------------------- DocumentListener (what changed) <-----------------------------+
//
// The document is the only owner of a mutable Scheme: everyone else reads it through
// `scheme()`, a const reference, and changes it through a named call below. Each call records
// one undo step under a translatable name (a menu command's caption where the window shows one,
// else the document's own text), runs through the edit rules (a box widened to its text, the
// answers recalculated) and tells the listener each change once. A call that throws is taken
// back whole, as EditHistory promises, and the throw goes on to the window's handler.
//
// No Qt: the canvas, the shell's commands, the command-line tool and the tests drive the same
// object. The width of a text on the canvas comes from outside (SetMeasure): without one no box
// is widened, as in the command-line tool.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "core/box_kind.h"
#include "core/box_placement.h"
#include "core/edit_history.h"
#include "core/evaluator.h"
#include "core/operate.h"
#include "core/selection.h"
#include "core/operators.h"
#include "core/pie_rows.h"
#include "core/recalc.h"
#include "core/scheme.h"
#include "core/scheme_editor.h"
#include "core/ui_text.h"
#include "editing/click_build.h"
#include "editing/formula_entry.h"
#include "editing/operator_drop.h"
#include "persistence/data_folders.h"
#include "persistence/file_names.h"
#include "persistence/scheme_io.h"
#include "persistence/status.h"

namespace tabulix {

// What a document tells its one listener: every change of the scheme (SchemeListener), and
// what belongs to the document around it.
class DocumentListener : public SchemeListener {
 public:
  // A recalculation an edit brought has ended, run to its end or aborted (the answers done keep
  // their texts); the equation text follows.
  virtual void Recalculated(bool /*completed*/) {}
  // The equation box's text after a recalculation or an evaluation: the resolved form of the
  // last formula evaluated.
  virtual void EquationTextChanged(const std::string& /*text*/) {}
  // What undo and redo would take (or whether there is any) may have changed.
  virtual void HistoryChanged() {}
  // Modified() changed.
  virtual void ModifiedChanged() {}
  // The counters that hand out box numbers changed.
  virtual void CountersChanged() {}
  // Where the scheme is kept changed (opened, saved under another name).
  virtual void FileChanged() {}
};

// Where the open scheme is kept.
struct DocumentFile {
  enum class Kind {
    None,        // new, a template, a sample, a recovered copy: never saved by this document
    DataFolder,  // a scheme of the user's data folder, by its name
    Shared,      // a scheme file chosen by path, with its two companions beside it
  };
  Kind kind = Kind::None;
  std::string name;                // the data-folder name, or the scheme file's name
  persistence::SchemePaths paths;  // its three files (empty for Kind::None)
};

// The name of an undo step: a marked text, with its "%1" filled in where it has one.
struct StepName {
  StepName(const UiText& text) : text(text) {}  // NOLINT: a marked text is a name
  StepName(const UiText& text, std::string argument) : text(text), argument(std::move(argument)), hasArgument(true) {}
  std::string Shown() const { return hasArgument ? Arg(Tr(text), argument) : Tr(text); }

  UiText text;
  std::string argument;
  bool hasArgument = false;
};

// The Operate menu's commands over a selection band.
struct PlaceGroupingBox {};
using OperateCommand = std::variant<SelectionTotal, SelectionPower, TrigFunction, PreviousOperation, PlaceGroupingBox>;

// A scheme laid out from built-in template `index` (persistence/templates.h), to open whole.
Scheme TemplateScheme(int index);

class SchemeDocument {
 public:
  // `eval` may be null: then nothing is evaluated or recalculated.
  explicit SchemeDocument(EvalFunc* eval);
  ~SchemeDocument();
  SchemeDocument(const SchemeDocument&) = delete;
  SchemeDocument& operator=(const SchemeDocument&) = delete;

  const Scheme& scheme() const { return scheme_; }
  EvalFunc* Eval() const { return eval_; }

  void SetListener(DocumentListener* listener);
  // The width of one line of text on the canvas, in twips (SchemeEditor::MeasureLine).
  void SetMeasure(SchemeEditor::MeasureLine measure);

  // ---- The whole scheme ---------------------------------------------------------------------
  // Another scheme takes this one's place, kept where `file` says: the history starts here, it
  // is unmodified, no graph is pending. The listener hears Restored(), the pie and the
  // equation text.
  void Open(const Scheme& loaded, DocumentFile file = {});
  void Open(Scheme&& loaded, DocumentFile file = {});
  const DocumentFile& File() const { return file_; }
  // Changed since it was opened or last saved.
  bool Modified() const { return modified_; }
  // A graph was sent to the scheme that no save has written yet.
  bool GraphPending() const { return graphPending_; }
  void SetGraphPending(bool pending) { graphPending_ = pending; }

  // ---- Files ---------------------------------------------------------------------------------
  // Writes the scheme's three files at `paths`; on success the document is kept there, of
  // `kind`, unmodified, and a graph marker written with it ends the pending graph.
  persistence::Status SaveAs(const persistence::SchemePaths& paths, DocumentFile::Kind kind, std::string name);
  // Saves where the document is kept (nothing to do for DocumentFile::Kind::None: a failure).
  persistence::Status Save();
  // Closing autosaves the scheme as LastSession (or `name`) when input 1 is in use. NotDue: no
  // autosave was owed. Refused: a text the files cannot hold (the reason names the box and the
  // character): the scheme should stay open. Failed: the files could not be written (the
  // previous ones are whole).
  enum class AutosaveResult { NotDue, Saved, Refused, Failed };
  struct AutosaveOutcome {
    AutosaveResult result = AutosaveResult::NotDue;
    std::string reason;
  };
  bool AutosaveDue() const;
  AutosaveOutcome Autosave(const persistence::DataFolders& folders, std::string_view name = persistence::kLastSession);
  // The crash-recovery copy of the scheme as it stands: its three files' bytes.
  persistence::Result<persistence::SchemeContents> RecoveryBytes() const;
  persistence::Status WriteRecovery(const persistence::DataFolders& folders) const;

  // ---- History -------------------------------------------------------------------------------
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  std::string_view UndoName() const { return history_.UndoName(); }
  std::string_view RedoName() const { return history_.RedoName(); }
  bool Undo();
  bool Redo();
  // A run of typing in one box ends (the box lost the focus).
  void EndMerge() { history_.EndMerge(); }
  // The scheme as it stands is where the history starts.
  void ForgetHistory();
  const EditHistory& History() const { return history_; }

  // ---- Boxes: typing -----------------------------------------------------------------------
  // Typing is named by the caller ("Typing in Input 3") and merges by `mergeKey` (the box):
  // a run of typing in one box is one step.
  // A box's text as the user typed it.
  void TypeInBox(const StepName& name, std::string_view mergeKey, BoxId box, std::string_view text);
  // A key arrives in input n: the first after the box took the focus empties the box (so
  // typing replaces the old value), unless `replacedByKey` says the key itself replaces the
  // whole text (the view empties its field and the typed text arrives as one edit, with one
  // recalculation). True when it was the first key.
  bool InputKey(const StepName& name, std::string_view mergeKey, int n, bool replacedByKey);
  // The box lost the focus: the run of typing ends, the next key is a first key again, a label
  // loses its design tint (joining the step just done).
  void BoxLeft(BoxId box);
  // A new line typed in label n: it grows by one line of 200 twips.
  void LabelNewLine(const StepName& name, std::string_view mergeKey, int n);
  // A key typed into answer n (a character, Backspace): what it showed becomes its formula, the
  // equation text follows; the typed text then arrives through TypeInBox.
  void TakeTypedAnswer(const StepName& name, std::string_view mergeKey, int n);
  // A failed typing or evaluation leaves answer n empty.
  void EmptyAnswer(const StepName& name, std::string_view mergeKey, int n);
  // F1: answer n evaluates its stored formula. F2: it shows the formula.
  void EvaluateStoredFormula(const StepName& name, int n);
  void ShowStoredFormula(const StepName& name, int n);
  // Enter: what answer n shows becomes its formula and its value replaces it. False when the
  // evaluation gave up: the answer is then left empty (the formula stays).
  bool EvaluateTypedAnswer(const StepName& name, int n);

  // A value given for input n from outside a window (the command-line tool's --set), as if typed.
  void SetInputValue(int n, std::string_view text);

  // ---- Boxes: placing and moving -------------------------------------------------------------
  // The tools "Add Input Box", "Add Labels", "Add Answer Box" at (left, top).
  PlaceOutcome PlaceBox(const StepName& name, BoxKind kind, double left, double top);
  // A drag or a move by keys puts a box's top-left corner there; moves with one merge key merge.
  void MoveBox(const StepName& name, BoxId box, double left, double top, std::string_view mergeKey = {});
  // A label carried into the discard zone is thrown away (part of the carry's step).
  void DiscardLabel(const StepName& name, std::string_view mergeKey, int n);

  // ---- Canvas commands ----------------------------------------------------------------------
  void SetGridShown(const StepName& name, bool shown);
  void SetHeadingShown(const StepName& name, bool shown);
  void SetHeadingText(const StepName& name, std::string_view text);
  void SelectAnswer(int n);                     // no step of its own
  void UnselectAnswers(const StepName& name);
  void ClearAllInputs(const StepName& name);
  void ClearAllAnswers(const StepName& name);
  bool UndoGroupBox(const StepName& name);
  void Recalculate(const StepName& name);
  void RoundAnswer(const StepName& name, int n, int decimals);
  void RecalculateAnswer(const StepName& name, int n);
  OperateReport Operate(const StepName& name, const OperateCommand& command, const SelectionRect& band,
                        const AngleUnits& angles);
  // The colours a pointer over the background, or a click on it, give the boxes: they join the
  // step just done.
  void ColourForPointerOverBackground();
  void ColourForBackgroundClick();
  // The references of a hovered answer's formula are shown: no step of its own.
  void HighlightReferences(std::string_view formula);

  // ---- Labels --------------------------------------------------------------------------------
  void SetLabelBorder(const StepName& name, int n, bool on);
  void SetLabelFontBold(const StepName& name, int n, bool on);
  void SetLabelGraphical(const StepName& name, int n, bool on);
  void SetLabelAlign(const StepName& name, int n, Align align);
  void SetAllLabelBorders(const StepName& name, bool on);
  void SetAllLabelsBold(const StepName& name, bool on);

  // ---- The placed pie -----------------------------------------------------------------------
  // "Send to Scheme": the graph's values and legend go into the scheme and the pie shows; a
  // graph is then pending until a save writes its files.
  void PlacePie(const PiePlacement& placement);
  // The pie carried by the pointer, or hidden by a double click: no step of its own.
  void MovePie(double left, double top);
  void HidePie();

  // ---- Formulas ------------------------------------------------------------------------------
  void SetBuildMode(bool on);  // no step of its own
  // Click&Build: a tile, a reference clicked, Solve. One run into one answer is one step.
  bool BuildPress(Tile tile);
  void BuildReference(BoxId box);
  editing::ClickBuild::SolveOutcome BuildSolve();
  // A box dropped on an operator tile.
  editing::DropOutcome DropOnTile(BoxId box, Tile tile, const std::string& tracker);
  // A formula typed for answer n and entered (evaluated when there is an evaluator), assigned
  // as it stands, cleared; the Formula Data dialog's and the wizard's own commands.
  void EnterFormula(int n, std::string_view text);
  void AssignFormula(int n, std::string_view text);
  void ClearFormula(int n);
  void EnterFormulaData(int n, std::string_view text);
  void ClearFormulaData(int n);
  void RevealFormula(int n);
  void EnterWizardFormula(int n, std::string_view text);
  // The analysis of answer n's formula (its working text kept in the scheme); no step.
  editing::Analysis Analyze(int n);
  // Closing the analysis empties the working text; no step.
  void ClearWorkingText();

 private:
  template <class F>
  void Step(const StepName& name, F&& edit, std::string_view mergeKey = {});
  template <class F>
  void Unrecorded(F&& edit);
  template <class F>
  void Amend(F&& edit);
  void AfterEdit();
  void EquationText();
  void SetModified(bool modified);
  void OpenState(DocumentFile file);

  EvalFunc* eval_;
  Scheme scheme_;
  RecalcWorkspace recalc_;
  SchemeEditor editor_{scheme_, eval_, recalc_};
  EditHistory history_{scheme_};
  editing::ClickBuild build_{scheme_};
  DocumentListener* listener_ = nullptr;
  DocumentFile file_;
  std::shared_ptr<const Scheme> saved_;  // the scheme as last opened or saved
  bool modified_ = false;
  bool graphPending_ = false;
  bool canUndo_ = false, canRedo_ = false;
  std::string undoName_, redoName_;
  int counters_[4] = {1, 1, 1, 1};

  friend struct SchemeDocumentAccess;  // the tests' way to lay a scheme out directly
};

}  // namespace tabulix
