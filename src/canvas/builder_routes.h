// Where the canvas hands its events to the formula builders: clicks on the operator tiles and
// the keypad, secondary-button clicks on boxes while "Build Equation" is on, boxes dropped on
// the tiles, the answer menu's "Formula Data" and the Click&Build help. What each event writes
// is decided by the editing rules (src/editing); this class only routes and reports (messages,
// the side panel's formula box and tracker through the canvas's services and signals).
#pragma once

#include <string>

#include <QPointer>
#include <memory>

#include "editing/click_build.h"
#include "builders/formula_dialogs.h"
#include "canvas/box_widgets.h"
#include "editing/canvas_geometry.h"

namespace tabulix::canvas {

class CanvasParts;

class BuilderRoutes {
 public:
  explicit BuilderRoutes(CanvasParts& parts);
  ~BuilderRoutes();


  void BuildSwitched(bool on);
  void TileClicked(Tile tile);
  // A secondary-button press on an input or answer (acts only while build mode is on).
  void ReferenceClicked(BoxId box);
  // A box carried onto a tile and released there.
  void Dropped(BoxId box, Tile tile);

  void OpenFormulaData(int n);
  void CloseFormulaData();
  builders::FormulaDataDialog* FormulaData() const { return formulaData_; }
  builders::ClickBuildHelp* Help() const { return help_; }

 private:
  void Solve();
  void Backspace();
  void OpenHelp();

  CanvasParts& parts_;
  QPointer<builders::FormulaDataDialog> formulaData_;
  QPointer<builders::ClickBuildHelp> help_;
};

}  // namespace tabulix::canvas
