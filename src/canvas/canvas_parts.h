// Everything the canvas is made of, in one place that its helper classes share: the scheme,
// the services of the program, the widgets and the behaviours. SchemeCanvas creates one and wires
// it; each behaviour lives in its own file.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <string>

#include "canvas/box_accessibility.h"
#include "canvas/box_pools.h"
#include "editing/canvas_geometry.h"
#include "canvas/scheme_canvas.h"
#include "canvas/operator_column.h"
#include "canvas/tool_strip.h"
#include "core/scheme.h"
#include "core/ui_text.h"
#include "document/scheme_document.h"

namespace tabulix {
class MessageSink;
}

namespace tabulix::canvas {

class BoxInteraction;
class LabelMenu;
class AnswerKeys;
class CanvasMenu;
class OperateMenu;
class Placement;
class BackgroundPointer;
class PlacedPieView;
class BuilderRoutes;
class CanvasKeys;

class CanvasParts {
 public:
  CanvasParts(SchemeCanvas& canvas, CanvasServices services, std::shared_ptr<SchemeDocument> document);
  ~CanvasParts();

  SchemeCanvas& canvas;
  CanvasServices services;
  AngleUnits angles;  // read from the settings when the canvas opened
  // The open scheme: every edit is a named call on the document; the canvas reads the scheme.
  std::shared_ptr<SchemeDocument> documentHolder;
  SchemeDocument& document;
  const Scheme& scheme;

  // Widgets, bottom to top.
  QLabel* cross = nullptr;
  std::unique_ptr<OperatorColumn> column;
  QLineEdit* heading = nullptr;
  PlacedPieView* pie = nullptr;  // the placed pie `pic`, beneath the boxes
  std::unique_ptr<BoxInteraction> interaction;
  std::unique_ptr<BoxPools> pools;
  std::unique_ptr<BoxLabelling> labelling;  // each box's label and formula for screen readers
  ToolStrip* tools = nullptr;

  // Behaviours.
  std::unique_ptr<LabelMenu> labelMenu;
  std::unique_ptr<AnswerKeys> answerKeys;
  std::unique_ptr<CanvasMenu> canvasMenu;
  std::unique_ptr<OperateMenu> operateMenu;
  std::unique_ptr<Placement> placement;
  std::unique_ptr<BackgroundPointer> background;
  std::unique_ptr<BuilderRoutes> builders;  // Click&Build, drops on the tiles, Formula Data
  std::unique_ptr<CanvasKeys> keys;         // the keys that stand in for the pointer

  // Canvas state that is never saved.
  std::string hoverFormula;  // HoverFormula: formula of the answer last hovered
  bool closed = false;

  double WidthTwips() const;
  double HeightTwips() const;
  // Canvas pixel point to twips.
  static editing::TwipPoint ToTwips(const QPoint& pixels);

  // Text1 shows the resolved text of the scheme as it stands (a whole state put back).
  void ShowEquationText();
  MessageSink* Messages() const { return services.messages; }
  void Message(std::string_view text);  // title "Tabulix"
  void Message(const UiText& text);     // in the user's language

  // Undo and redo of the scheme's history (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y, the canvas menu).
  void Undo();
  void Redo();
};

}  // namespace tabulix::canvas
