// Places on the canvas, in twips (origin at the top-left of the canvas, y downwards): the design
// places of the canvas's own parts, the layout of the operator column for a canvas width, the
// grid that dropped boxes snap to, the selection band and the discard zone of labels.
// No Qt here: these rules are tested as plain arithmetic.
#pragma once

#include <algorithm>
#include <array>

#include "core/box_kind.h"
#include "core/operators.h"
#include "core/scheme.h"
#include "core/selection.h"

namespace tabulix::editing {

struct TwipPoint {
  double x = 0, y = 0;
  friend constexpr bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

struct TwipRect {
  double left = 0, top = 0, width = 0, height = 0;
  friend constexpr bool operator==(const TwipRect&, const TwipRect&) = default;
};

// Where box n of `kind` stands in the model.
TwipRect BoxPlace(const Scheme& scheme, BoxKind kind, int n);

// ---- Canvas parts at opening ---------------------------------------------------------------
inline constexpr double kToolStripHeight = 880;
inline constexpr TwipPoint kCrossStart{1560, 1680};
inline constexpr double kCrossSize = 255;
// A new box lands this far right of and below the crosshair's corner, which puts its corner on
// the point last left-pressed on the background.
inline constexpr TwipPoint kPlaceOffset{80, 130};
inline constexpr TwipRect kHeadingPlace{240, 900, 5175, 450};
inline constexpr double kHeadingMargin = 2700;  // heading width = canvas width - 2700
inline constexpr TwipRect kCheck1Place{4200, 130, 1095, 210};
inline constexpr TwipRect kCheck2Place{4200, 330, 1095, 255};
inline constexpr TwipRect kCheck3Place{4200, 560, 1815, 255};
inline constexpr double kToolImageSize = 645;

// The tool images, left to right (objects Image1, Image2, Image3, Image4, Image6, Image5); the
// close image follows the right edge.
enum class ToolImage { AddInput, AddLabel, AddAnswer, SaveScheme, Recalculate, CloseScheme };
inline constexpr std::array<ToolImage, 6> kToolImages = {ToolImage::AddInput, ToolImage::AddLabel, ToolImage::AddAnswer,
                                                         ToolImage::SaveScheme, ToolImage::Recalculate, ToolImage::CloseScheme};
TwipRect ToolImagePlace(ToolImage image, double canvasWidth);

// Option button n (1..12): three rows, four columns.
TwipRect OptionPlace(int n);

// ---- Operator column ---------------------------------------------------------------------------
// The tiles and their spots are rows of kOperators (core/operators.h); here are their twips.
struct TilePlace {
  TwipRect rect;
  bool shown = true;
};
// The tile's spot: the lanes stand 1065 (the operators, Solve, Discard, "("), 750 (")") and
// 2000 (the keypad) left of the right edge, their rows 720 apart from 1200 down.
TilePlace PlaceOf(Tile tile, double canvasWidth, bool buildMode);
// The grey strip behind the tiles: 975 wide at width - 1220, or 1950 wide at width - 2195 while
// Build Equation is on; as high as the canvas.
TwipRect BackingStripPlace(double canvasWidth, double canvasHeight, bool buildMode);

// A label whose corner lies right of (Discard Left - 600) and below the Discard tile's Top, both
// strictly, is thrown away.
bool InDiscardZone(double labelLeft, double labelTop, double canvasWidth, bool buildMode);

// The point lies on the canvas below the tool strip, where the background can be pressed.
bool InDrawingArea(TwipPoint at, double canvasWidth, double canvasHeight);

// ---- Grid ------------------------------------------------------------------------------------
// One cell of the grid: the step of the keyboard's moves and band.
inline constexpr double kGridColumnStep = 1440;
inline constexpr double kGridRowStep = 600;

struct GridLine {
  double x1, y1, x2, y2;
};
inline constexpr int kGridLineCount = 27;
const std::array<GridLine, kGridLineCount>& GridLines();

// The top-left corner of a box whose corner was put at (left, top) moves 120 twips right of and
// below the grid crossing at the top-left of its cell; the first column gives 360, the top row 1320.
double SnapLeft(double left);
double SnapTop(double top);
// A box of the given size dropped at (x, y): centred on the point, then snapped.
TwipPoint DropCorner(TwipPoint drop, double width, double height);

// ---- Moves and the band by keys ------------------------------------------------------------------
// `from` moved by whole grid cells (negative: left or up).
TwipPoint GridStep(TwipPoint from, int columns, int rows);
// The grid cell the point lies in: columns 1440 wide from 240 (the first grid line is at 1680),
// rows 600 high from 1200; a point on a grid line belongs to the cell right of or below it.
TwipRect GridCellAt(TwipPoint at);
// The drop point of an input or answer moved by keys: its middle, moved by the cells. Dropped
// there (DropCorner), the box lands as if the pointer had carried it to that point.
TwipPoint KeyDropPoint(TwipRect box, int columns, int rows);

// ---- Selection band ----------------------------------------------------------------------------
// A box is in the band when its top-left corner lies in it, the press side inclusive.
bool InSelection(TwipPoint press, TwipPoint pointer, double boxLeft, double boxTop);
// A left-button band opens the Operate menu only when it is more than 200 twips wide and high,
// drawn to the right and downwards.
bool OpensOperateMenu(TwipPoint press, TwipPoint pointer);

// PressPoint, PointerPoint and BandTracking of the canvas background.
//
// The band by keys (StepFrom) is the same band: it starts as the grid cell holding a box's
// top-left corner, so it holds that box from the first key, and it spans from that cell to the
// cell the keys have reached, whichever way they went (Shift+Down twice: a column of three
// cells; Shift+Left: the cell and the one on its left). Its rectangle is always kept from its
// top-left to its bottom-right corner. It is drawn at once and never tracks, so the pointer
// passing over the background leaves it alone. Release, Contains and Rect are the pointer's,
// whoever drew it.
class BandSelection {
 public:
  void Press(TwipPoint at) {
    if (byKeys_) drawn_ = false;  // the pointer starts a band of its own
    press_ = at;
    tracking_ = true;
    byKeys_ = false;
  }
  void Move(TwipPoint at) {
    if (byKeys_) return;
    pointer_ = at;
    if (tracking_) drawn_ = true;
  }
  // A band by keys: from the grid cell of `corner` when none is drawn by keys yet, then the
  // cell it reaches moves by `columns` and `rows`.
  void StepFrom(TwipPoint corner, int columns, int rows) {
    if (!(byKeys_ && drawn_)) {
      anchor_ = GridCellAt(corner);
      columns_ = 0;
      rows_ = 0;
    }
    columns_ += columns;
    rows_ += rows;
    const TwipPoint reached = GridStep({anchor_.left, anchor_.top}, columns_, rows_);
    press_ = {std::min(anchor_.left, reached.x), std::min(anchor_.top, reached.y)};
    pointer_ = {std::max(anchor_.left, reached.x) + anchor_.width, std::max(anchor_.top, reached.y) + anchor_.height};
    tracking_ = false;
    drawn_ = true;
    byKeys_ = true;
  }
  // Ends tracking; true when the band is one for the Operate menu (left button only).
  bool Release(bool leftButton) {
    tracking_ = false;
    return leftButton && OpensOperateMenu(press_, pointer_);
  }
  void StopTracking() { tracking_ = false; }
  void Erase() {
    drawn_ = false;
    byKeys_ = false;
  }

  TwipPoint PressPoint() const { return press_; }
  TwipPoint PointerPoint() const { return pointer_; }
  bool Tracking() const { return tracking_; }
  // The outline from PressPoint to PointerPoint is on the canvas.
  bool Drawn() const { return drawn_; }
  // The band on the canvas was drawn by keys (StepFrom), not by the pointer.
  bool DrawnByKeys() const { return drawn_ && byKeys_; }
  bool Contains(double boxLeft, double boxTop) const { return Rect().Contains(boxLeft, boxTop); }
  // The rectangle the Operate commands work on.
  SelectionRect Rect() const { return {press_.x, press_.y, pointer_.x, pointer_.y}; }

 private:
  TwipPoint press_, pointer_;
  // The band by keys: the cell it started in and how many cells on the keys have gone.
  TwipRect anchor_;
  int columns_ = 0, rows_ = 0;
  bool tracking_ = false;
  bool drawn_ = false;
  bool byKeys_ = false;
};

}  // namespace tabulix::editing
