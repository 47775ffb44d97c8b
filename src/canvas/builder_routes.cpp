/*
 * Hands the canvas's tile clicks, secondary-button presses on boxes, drops on tiles and dialog
 * requests to the scheme document's build operations, running each under Trap with lcBuilders and
 * the method's own name. The Help tile works in any mode. Tile actions and reference clicks need
 * build mode, and Solve and Formula Data need an evaluator service. Results go out through the
 * canvas's formulaBoxText signal, the message service and the tracker text setter. The Formula
 * Data dialog and the help window are made on first use and reused after that.
 */
#include "builder_routes.h"

#include <QLineEdit>

#include "builders/formula_dialogs.h"
#include "editing/operator_drop.h"
#include "builders/texts.h"
#include "canvas/canvas_parts.h"
#include "core/evaluator.h"
#include "core/texts.h"
#include "platform/messages.h"
#include "platform/scheme_characters.h"
#include "platform/trap.h"

namespace tabulix::canvas {

// One connection per tile, for indices 0 to kTileCount-1 cast to Tile. The lambda captures the
// tile by value so each click reports its own tile, and the canvas is the context object, so the
// connections end with it.
BuilderRoutes::BuilderRoutes(CanvasParts& parts) : parts_(parts) {
  for (int i = 0; i < kTileCount; ++i) {
    const Tile tile = static_cast<Tile>(i);
    QObject::connect(parts_.column->TileWidget(tile), &SvgImage::clicked, &parts_.canvas,
                     [this, tile] { TileClicked(tile); });
  }
}

// Both members are QPointer, so a dialog already destroyed reads as null here, and deleting null
// does nothing.
BuilderRoutes::~BuilderRoutes() {
  delete formulaData_;
  delete help_;
}

void BuilderRoutes::BuildSwitched(bool on) {
  Trap(lcBuilders(), "BuilderRoutes::BuildSwitched", [&] { parts_.document.SetBuildMode(on); });
}

void BuilderRoutes::TileClicked(Tile tile) {
  const BuildAction action = OperatorOf(tile).build;
  // Help is checked before the build-mode test, so it opens in any mode.
  if (action == BuildAction::Help) {
    OpenHelp();  // in any mode
    return;
  }
  // Outside build mode every other tile click is ignored.
  if (!parts_.scheme.BuildMode()) return;
  switch (action) {
    case BuildAction::Solve: Solve(); return;
    case BuildAction::Backspace: Backspace(); return;
    case BuildAction::Append:
    case BuildAction::AppendTrig:
    case BuildAction::WrapLast:
      // Failures inside the keypad and the wraps are ignored; the text keeps its last step.
      Trap(lcBuilders(), "BuilderRoutes::TileClicked",
           [&] { parts_.document.BuildPress(tile); });
      return;
    case BuildAction::None:
    case BuildAction::Help: return;
  }
}

void BuilderRoutes::ReferenceClicked(BoxId box) {
  if (!parts_.scheme.BuildMode()) return;
  Trap(lcBuilders(), "BuilderRoutes::ReferenceClicked", [&] {
    parts_.document.BuildReference(box);
  });
}

// Focus moves only when BuildPress reports that the press took effect and the active answer number
// is valid. The cursor then goes to the text's end without selecting.
void BuilderRoutes::Backspace() {
  Trap(lcBuilders(), "BuilderRoutes::Backspace", [&] {
    if (!parts_.document.BuildPress(Tile::Backspace)) return;
    const int k = parts_.scheme.ActiveAnswer();
    if (!Scheme::ValidAnswer(k)) return;
    QLineEdit* box = parts_.pools->Answer(k);
    box->setFocus(Qt::OtherFocusReason);
    box->end(false);
  });
}

// An outcome with answer 0 means nothing was solved, and nothing is emitted. Otherwise the formula
// reaches the formula box even when evaluating it failed.
void BuilderRoutes::Solve() {
  if (!parts_.services.eval) return;
  Trap(lcBuilders(), "BuilderRoutes::Solve", [&] {
    const editing::ClickBuild::SolveOutcome outcome = parts_.document.BuildSolve();
    if (outcome.answer == 0) return;
    emit parts_.canvas.formulaBoxText(QString::fromStdString(outcome.formula));
    if (outcome.failed) {
      // Click&Build traps the failure of evaluating the new formula; the message tells the user.
      qCWarning(lcBuilders) << "BuilderRoutes::Solve: the formula of answer" << outcome.answer << "could not be evaluated";
      parts_.Message(builders::texts::kInvalidOrLarge);
    }
  });
}

// Labels and tiles without a drop action are turned away before any work. The current tracker text
// (empty without a getter) goes into the drop. On failure a memory-overflow warning is shown and
// the tracker is left as it was. Otherwise the tracker is written back only when it changed.
void BuilderRoutes::Dropped(BoxId box, Tile tile) {
  if (box.kind == BoxKind::Label || OperatorOf(tile).drop == DropAction::None) return;
  Trap(lcBuilders(), "BuilderRoutes::Dropped", [&] {
    const CanvasServices& services = parts_.services;
    const std::string tracker = services.trackerText ? services.trackerText().toStdString() : std::string();
    const editing::DropOutcome outcome = parts_.document.DropOnTile(box, tile, tracker);
    if (outcome.failed) {
      if (services.messages) services.messages->Warning(QTr(tabulix::texts::kMemoryOverflow));  // a drop on a tile
      return;
    }
    if (outcome.tracker != tracker && services.setTrackerText)
      services.setTrackerText(QString::fromStdString(outcome.tracker));
  });
}

// The dialog is parented to the canvas and filtered by KeepSchemeCharacters, and its entered
// formulas are forwarded as formulaBoxText. It is centred only when first created.
void BuilderRoutes::OpenFormulaData(int n) {
  if (!parts_.services.eval) return;
  Trap(lcBuilders(), "BuilderRoutes::OpenFormulaData", [&] {
    if (!formulaData_) {
      formulaData_ = new builders::FormulaDataDialog(parts_.document, &parts_.canvas);
      KeepSchemeCharacters(formulaData_->Field(), parts_.services.messages);
      QObject::connect(formulaData_, &builders::FormulaDataDialog::formulaEntered, &parts_.canvas,
                       [this](const QString& text) { emit parts_.canvas.formulaBoxText(text); });
      formulaData_->CentreOverParent();
    }
    formulaData_->OpenFor(n);
  });
}

// Closes only when the dialog exists and is visible.
void BuilderRoutes::CloseFormulaData() {
  if (formulaData_ && formulaData_->isVisible()) formulaData_->close();
}

// show plus raise brings an already open help window to the front as well.
void BuilderRoutes::OpenHelp() {
  Trap(lcBuilders(), "BuilderRoutes::OpenHelp", [&] {
    if (!help_) {
      help_ = new builders::ClickBuildHelp(&parts_.canvas);
      help_->CentreOverParent();
    }
    help_->show();
    help_->raise();
  });
}

}  // namespace tabulix::canvas
