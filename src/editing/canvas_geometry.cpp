/*
 * Lays out the canvas in twips: the tool images, the option buttons, the operator tiles and their
 * backing strip, the discard zone, the grid lines, and the snapping of dropped boxes to grid
 * cells. Places measured from the right edge are canvasWidth minus a fixed offset. Build mode
 * moves tiles to their building rows and widens the strip. The remaining helpers turn presses,
 * drops and key moves into points, rectangles and yes/no answers.
 */
#include "canvas_geometry.h"

#include <cmath>

namespace tabulix::editing {
namespace {

constexpr double kTileWidth = 705;
constexpr double kTileHeight = 570;
constexpr double kBracketWidth = 315;  // "(" and ")" share one row of the column
constexpr double kColumnFromRight = 1065;
constexpr double kCloseBracketFromRight = 750;
constexpr double kKeypadFromRight = 2000;
constexpr double kFirstRowTop = 1200;
constexpr double kRowSpacing = 720;

constexpr double kRowBoundaryFirst = 1800, kRowBoundaryLast = 8400, kRowStep = kGridRowStep;
constexpr double kColBoundaryFirst = 1680, kColBoundaryLast = 16080, kColStep = kGridColumnStep;
constexpr double kSnapInset = 120;

}  // namespace

TwipRect ToolImagePlace(ToolImage image, double canvasWidth) {
  const double s = kToolImageSize;
  switch (image) {
    case ToolImage::AddInput: return {240, 90, s, s};
    case ToolImage::AddLabel: return {900, 90, s, s};
    case ToolImage::AddAnswer: return {1600, 90, s, s};
    case ToolImage::SaveScheme: return {2300, 90, s, s};
    case ToolImage::Recalculate: return {3000, 90, s, s};
    case ToolImage::CloseScheme: return {canvasWidth - 1000, 180, s, s};
  }
  return {};
}

TwipRect OptionPlace(int n) {
  static constexpr double kRowTops[] = {100, 310, 530};
  const int column = (n - 1) / 3;
  // Buttons fill columns of three from the top. For n=5, that is column 1, row 1, at {7600, 310,
  // 1095, 255}; for n=10, it is column 3, row 0, at left 10000 with width 1215.
  const int row = (n - 1) % 3;
  // The last column holds the two-digit captions and gets the wider button.
  const double width = column == 3 ? 1215 : 1095;
  return {6400 + 1200.0 * column, kRowTops[row], width, 255};
}

TilePlace PlaceOf(Tile tile, double canvasWidth, bool buildMode) {
  const TileSpot spot = OperatorOf(tile).spot;
  double fromRight = kColumnFromRight;
  double width = kTileWidth;
  switch (spot.lane) {
    case TileLane::Column: break;
    case TileLane::OpenBracket: width = kBracketWidth; break;
    case TileLane::CloseBracket:
      fromRight = kCloseBracketFromRight;
      width = kBracketWidth;
      break;
    case TileLane::Keypad: fromRight = kKeypadFromRight; break;
  }
  // Example: a Column-lane tile in row 2 outside build mode sits at left canvasWidth-1065, top
  // 1200+2*720=2640, and is 705 by 570. It is reported as shown when build mode is on or the tile
  // is not build-only.
  const double top = kFirstRowTop + kRowSpacing * (buildMode ? spot.rowBuilding : spot.row);
  return {{canvasWidth - fromRight, top, width, kTileHeight}, buildMode || !spot.buildOnly};
}

TwipRect BackingStripPlace(double canvasWidth, double canvasHeight, bool buildMode) {
  if (buildMode) return {canvasWidth - 2195, 0, 1950, canvasHeight};
  return {canvasWidth - 1220, 0, 975, canvasHeight};
}

bool InDiscardZone(double labelLeft, double labelTop, double canvasWidth, bool buildMode) {
  const TwipRect discard = PlaceOf(Tile::Discard, canvasWidth, buildMode).rect;
  // The zone takes labels whose left edge is more than 600 twips left of the discard tile's left
  // edge, or anywhere right of that, and whose top is below the tile's top.
  return labelLeft > discard.left - 600 && labelTop > discard.top;
}

const std::array<GridLine, kGridLineCount>& GridLines() {
  static const std::array<GridLine, kGridLineCount> lines = [] {
    std::array<GridLine, kGridLineCount> out{};
    int i = 0;
    for (double y = 1200; y <= 9000; y += 600) {
      out[i++] = y == 1200 ? GridLine{720, y, 19800, y} : GridLine{120, y, 19200, y};
    }
    out[i++] = GridLine{120, 9480, 19200, 9480};
    for (int k = 0; k < 12; ++k) {
      const double x = 1680 + 1440.0 * k;
      out[i++] = GridLine{x, x == 10320 ? 1080.0 : 1200.0, x, 9480};
    }
    return out;
  }();
  return lines;
}

double SnapTop(double top) {
  // A top at or above the first boundary goes to 1320. Otherwise the top lands kSnapInset below
  // the boundary just above it, and a top lying exactly on a boundary belongs to the row above.
  if (top <= kRowBoundaryFirst) return kRowBoundaryFirst - 600 + kSnapInset;
  for (double b = kRowBoundaryFirst; b <= kRowBoundaryLast; b += kRowStep) {
    if (b < top && top <= b + kRowStep) return b + kSnapInset;
  }
  return kRowBoundaryLast + kRowStep + kSnapInset;  // below 9000
}

double SnapLeft(double left) {
  // Left edges at or before 1680 snap to 360 rather than to a boundary plus the inset; beyond that
  // the loop works as in SnapTop.
  if (left <= kColBoundaryFirst) return 360;
  for (double b = kColBoundaryFirst; b <= kColBoundaryLast; b += kColStep) {
    if (b < left && left <= b + kColStep) return b + kSnapInset;
  }
  return kColBoundaryLast + kColStep + kSnapInset;  // right of 17520
}

TwipPoint DropCorner(TwipPoint drop, double width, double height) {
  // The box is first centred on the drop point, and only then is its top-left corner snapped.
  return {SnapLeft(drop.x - width / 2), SnapTop(drop.y - height / 2)};
}

TwipRect BoxPlace(const Scheme& scheme, BoxKind kind, int n) {
  switch (kind) {
    case BoxKind::Input: {
      const InputBox& b = scheme.Input(n);
      return {b.left, b.top, b.width, b.height};
    }
    case BoxKind::Answer: {
      const AnswerBox& b = scheme.Answer(n);
      return {b.left, b.top, b.width, b.height};
    }
    case BoxKind::Label: {
      const LabelBox& b = scheme.Label(n);
      return {b.left, b.top, b.width, b.height};
    }
  }
  return {};
}

bool InDrawingArea(TwipPoint at, double canvasWidth, double canvasHeight) {
  return at.x >= 0 && at.x < canvasWidth && at.y >= kToolStripHeight && at.y < canvasHeight;
}

TwipPoint GridStep(TwipPoint from, int columns, int rows) {
  return {from.x + columns * kGridColumnStep, from.y + rows * kGridRowStep};
}

TwipRect GridCellAt(TwipPoint at) {
  const double left = kColBoundaryFirst - kColStep;
  const double top = kRowBoundaryFirst - kRowStep;
  // floor keeps points left of or above the first cell in cells further out, instead of rounding
  // toward zero.
  return {left + std::floor((at.x - left) / kColStep) * kColStep, top + std::floor((at.y - top) / kRowStep) * kRowStep,
          kColStep, kRowStep};
}

TwipPoint KeyDropPoint(TwipRect box, int columns, int rows) {
  return GridStep({box.left + box.width / 2, box.top + box.height / 2}, columns, rows);
}

bool InSelection(TwipPoint press, TwipPoint pointer, double boxLeft, double boxTop) {
  // A box counts as selected when its top-left corner lies in the band spanned by the press and
  // the pointer.
  return SelectionRect{press.x, press.y, pointer.x, pointer.y}.Contains(boxLeft, boxTop);
}

bool OpensOperateMenu(TwipPoint press, TwipPoint pointer) {
  // Only a drag more than 200 twips both right of and below the press opens the menu; drags up or
  // left never do.
  return pointer.x > press.x + 200 && pointer.y > press.y + 200;
}

}  // namespace tabulix::editing
