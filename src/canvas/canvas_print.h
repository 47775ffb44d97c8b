// The canvas on paper: while it prints, the formula header stands across its top and the editing
// chrome (the tool strip with its switches and answer options, the operator column with every
// tile and its backing strip, the crosshair) is hidden; afterwards each of them is shown or
// hidden exactly as before, so the tiles that only Build Equation shows stay as they were.
#pragma once

#include <QPointer>
#include <vector>

#include "canvas/scheme_canvas.h"
#include "platform/printable_document.h"

namespace tabulix::canvas {

class FormulaHeader;

class CanvasPrint : public PrintableDocument {
 public:
  explicit CanvasPrint(SchemeCanvas& canvas);
  ~CanvasPrint() override;

  void PrepareForPrint() override;
  void RestoreAfterPrint() override;
  QWidget* PrintedWidget() override;
  // The placed pie picture "pic", when the canvas has one and shows the pie, from the bitmap
  // image196401.bmp of the data folder.
  void ReloadGraphPicture() override;

 private:
  QPointer<SchemeCanvas> canvas_;
  QPointer<FormulaHeader> header_;
  struct Hidden {
    QPointer<QWidget> widget;
    bool wasVisible;
  };
  std::vector<Hidden> hidden_;
};

}  // namespace tabulix::canvas
