/*
 * Prints the active document window of an MDI area. Each visible sub-window's widget becomes a
 * PrintableDocument: the canvas through CanvasPrint, the graph window through GraphPrint, any
 * other widget only if it implements the interface. The active one, with the list of all open
 * ones, goes to PrintDocument. The adapters live in a vector local to the call, so they outlast
 * PrintDocument.
 */
#include "print_command.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <vector>

#include "canvas/canvas_print.h"
#include "canvas/scheme_canvas.h"
#include "graph/graph_window.h"
#include "platform/printable_document.h"

namespace tabulix {

namespace {

// The graph window goes on paper without its toolbar, which comes back as it was.
class GraphPrint : public PrintableDocument {
 public:
  explicit GraphPrint(GraphWindow& graph) : graph_(graph) {}
  void PrepareForPrint() override {
    // The toolbar's state is saved before it is hidden, so RestoreAfterPrint puts back whatever
    // was shown, not always "visible".
    toolbarWasVisible_ = graph_.ToolbarVisible();
    graph_.SetToolbarVisible(false);
  }
  void RestoreAfterPrint() override { graph_.SetToolbarVisible(toolbarWasVisible_); }
  QWidget* PrintedWidget() override { return &graph_; }
  void ReloadGraphPicture() override { graph_.ReloadChartPicture(); }

 private:
  GraphWindow& graph_;
  // True, so a restore without a prior prepare shows the toolbar.
  bool toolbarWasVisible_ = true;
};

}  // namespace

bool PrintCurrentDocument(QMdiArea& area, const PrinterSetup& setup) {
  // The canvas takes part through its adapter; other document windows derive from the interface.
  std::vector<std::unique_ptr<PrintableDocument>> adapters;
  // The canvas and graph checks come before dynamic_cast, because these two get adapters rather
  // than being cast directly.
  auto printable = [&adapters](QWidget* widget) -> PrintableDocument* {
    if (!widget) return nullptr;
    if (auto* canvas = qobject_cast<SchemeCanvas*>(widget)) {
      adapters.push_back(std::make_unique<canvas::CanvasPrint>(*canvas));
      return adapters.back().get();
    }
    if (auto* graph = qobject_cast<GraphWindow*>(widget)) {
      adapters.push_back(std::make_unique<GraphPrint>(*graph));
      return adapters.back().get();
    }
    return dynamic_cast<PrintableDocument*>(widget);
  };

  QMdiSubWindow* current = area.currentSubWindow();
  PrintableDocument* active = nullptr;
  std::vector<PrintableDocument*> open;
  for (QMdiSubWindow* sub : area.subWindowList()) {
    if (!sub->isVisible()) continue;  // a closed canvas waiting for deletion
    PrintableDocument* document = printable(sub->widget());
    if (!document) continue;
    open.push_back(document);
    if (sub == current) active = document;
  }
  // Returns false without printing when no sub-window is current, or when the current one is
  // hidden or cannot be printed, as with the start page.
  if (!active) return false;
  return PrintDocument(*active, open, setup);
}

}  // namespace tabulix
