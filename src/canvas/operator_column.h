// The operator column at the right edge of the canvas: the operator tiles, the Discard tile, the
// bracket and Solve tiles and the Click&Build keypad (shown only while Build Equation is on), and
// the grey backing strip `Label2` behind them. Each tile is made from its row of the operator
// table (core/operators.h); what a click or a drop on a tile does belongs to the formula builders.
#pragma once

#include <QLabel>
#include <array>

#include "editing/canvas_geometry.h"
#include "canvas/svg_image.h"

namespace tabulix::canvas {

class OperatorColumn {
 public:
  explicit OperatorColumn(QWidget* canvas);

  SvgImage* TileWidget(Tile tile) const { return tiles_[static_cast<size_t>(tile)]; }
  QLabel* BackingStrip() const { return strip_; }
  // Which tile, if any, is this widget.
  bool IsTile(const QWidget* widget, Tile* which = nullptr) const;

  // Anchors the column to the right edge; the strip is as high as the canvas.
  void Layout(double canvasWidth, double canvasHeight, bool buildMode);

 private:
  QLabel* strip_ = nullptr;
  std::array<SvgImage*, kTileCount> tiles_{};
};

}  // namespace tabulix::canvas
