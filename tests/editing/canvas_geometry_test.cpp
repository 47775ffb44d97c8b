// Pure placement rules of the canvas: snapping, the band, the discard zone, the operator column
// and the reference patterns of the answer hover.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "editing/canvas_geometry.h"
#include "editing/reference_marks.h"

namespace tabulix::editing {
namespace {

struct SnapCase {
  TwipPoint corner;  // the box's corner after centring on the drop point
  TwipPoint snapped;
};

TEST(SnapToGrid, CornerGoesTo120PastTheCellsTopLeftCrossing) {
  const SnapCase cases[] = {
      {{2000, 2000}, {1800, 1920}},
      {{1500, 1700}, {360, 1320}},     // first column, top row
      {{18000, 9500}, {17640, 9120}},  // past the last boundaries
      {{3120, 2400}, {1800, 1920}},    // a band's far boundary belongs to that band
      {{1680, 1800}, {360, 1320}},
      {{1681, 1801}, {1800, 1920}},
      {{17520, 9000}, {16200, 8520}},
      {{17521, 9001}, {17640, 9120}},
      {{-500, -500}, {360, 1320}},
  };
  for (const SnapCase& c : cases) {
    EXPECT_EQ(SnapLeft(c.corner.x), c.snapped.x) << "left " << c.corner.x;
    EXPECT_EQ(SnapTop(c.corner.y), c.snapped.y) << "top " << c.corner.y;
  }
}

TEST(SnapToGrid, DropCentresTheBoxOnThePointFirst) {
  // A 1215 x 375 input dropped at (2607.5, 2187.5) has its corner at (2000, 2000).
  EXPECT_EQ(DropCorner({2607.5, 2187.5}, 1215, 375), (TwipPoint{1800, 1920}));
}

TEST(BandSelection, OpensOperateOnlyPast200TwipsRightAndDown) {
  const TwipPoint press{1000, 2000};
  EXPECT_FALSE(OpensOperateMenu(press, {1150, 3000}));  // 150 wide
  EXPECT_TRUE(OpensOperateMenu(press, {1300, 2300}));
  EXPECT_FALSE(OpensOperateMenu(press, {1200, 2300}));  // exactly 200 wide
  EXPECT_FALSE(OpensOperateMenu(press, {1300, 2200}));  // exactly 200 high
  EXPECT_FALSE(OpensOperateMenu(press, {500, 1000}));   // drawn up and to the left
}

TEST(BandSelection, PressSideIsInsideAndFarSideOutside) {
  const TwipPoint press{1000, 2000}, pointer{3000, 4000};
  EXPECT_TRUE(InSelection(press, pointer, 1000, 2000));
  EXPECT_FALSE(InSelection(press, pointer, 3000, 4000));
  EXPECT_FALSE(InSelection(press, pointer, 2000, 4000));
  EXPECT_FALSE(InSelection(press, pointer, 999, 2500));
  EXPECT_TRUE(InSelection(press, pointer, 2999, 3999));
}

TEST(BandSelection, ByKeysStartsAsTheBoxCellAndSpansToTheCellReachedThePointerLeavesIt) {
  BandSelection band;
  band.StepFrom({1800, 1920}, 1, 0);  // the cell of 1800,1920 is 1680,1800 .. 3120,2400
  band.StepFrom({9999, 9999}, 1, 0);  // a band by keys keeps its start
  band.StepFrom({9999, 9999}, 0, 1);
  EXPECT_TRUE(band.DrawnByKeys());
  EXPECT_FALSE(band.Tracking());
  EXPECT_EQ(band.PressPoint(), (TwipPoint{1680, 1800}));
  EXPECT_EQ(band.PointerPoint(), (TwipPoint{1680 + 3 * kGridColumnStep, 1800 + 2 * kGridRowStep}));
  band.Move({5000, 5000});  // the pointer passing over the background
  EXPECT_EQ(band.PointerPoint(), (TwipPoint{6000, 3000}));
  EXPECT_TRUE(band.Release(true));  // the pointer's threshold decides
  band.Erase();
  EXPECT_FALSE(band.Drawn());
  band.StepFrom({360, 1320}, 0, -1);  // after an erase a new band starts at the new cell
  EXPECT_EQ(band.PressPoint(), (TwipPoint{240, 600}));  // up: the cell above and the box's own
  EXPECT_EQ(band.PointerPoint(), (TwipPoint{1680, 1800}));
  band.Press({100, 100});  // the pointer starts a band of its own: the one by keys goes
  EXPECT_FALSE(band.Drawn());
  EXPECT_FALSE(band.DrawnByKeys());
}

// The band by keys from the box at 1800,1920 (its cell 1680,1800): which of its neighbours, one
// and two cells away in each direction, it holds after the keys.
TEST(BandSelection, ByKeysHoldsTheRowOrColumnTheKeysWent) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> steps;
    std::vector<TwipPoint> inside, outside;
  };
  const TwipPoint box{1800, 1920};
  const TwipPoint right1{3240, 1920}, right2{4680, 1920}, below1{1800, 2520}, below2{1800, 3120},
      left1{360, 1920}, above1{1800, 1320}, diagonal{3240, 2520};
  const std::vector<Case> cases = {
      {"Shift+Down twice: a column", {{0, 1}, {0, 1}}, {box, below1, below2}, {right1, diagonal, above1}},
      {"Shift+Right twice: a row", {{1, 0}, {1, 0}}, {box, right1, right2}, {below1, diagonal, left1}},
      {"Shift+Up: the box and the one above", {{0, -1}}, {box, above1}, {below1, right1}},
      {"Shift+Left: the box and the one left", {{-1, 0}}, {box, left1}, {right1, below1}},
      {"Right then Down: a block", {{1, 0}, {0, 1}}, {box, right1, below1, diagonal}, {right2, below2}},
      {"Down then Up again: the box alone", {{0, 1}, {0, -1}}, {box}, {below1, above1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BandSelection band;
    for (const auto& [columns, rows] : c.steps) band.StepFrom(box, columns, rows);
    for (const TwipPoint& p : c.inside) EXPECT_TRUE(band.Contains(p.x, p.y)) << p.x << "," << p.y;
    for (const TwipPoint& p : c.outside) EXPECT_FALSE(band.Contains(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_TRUE(band.Release(true));  // drawn from its top-left, every band by keys is wide and high enough
  }
}

TEST(BandSelection, GridCellAtPutsALineWithTheCellRightOfAndBelowIt) {
  EXPECT_EQ(GridCellAt({360, 1320}), (TwipRect{240, 1200, kGridColumnStep, kGridRowStep}));
  EXPECT_EQ(GridCellAt({1680, 1800}), (TwipRect{1680, 1800, kGridColumnStep, kGridRowStep}));
  EXPECT_EQ(GridCellAt({1679, 1799}), (TwipRect{240, 1200, kGridColumnStep, kGridRowStep}));
  EXPECT_EQ(GridCellAt({100, 100}), (TwipRect{-1200, 0, kGridColumnStep, kGridRowStep}));  // off the grid
}

TEST(KeyMoves, TheDropPointIsTheBoxMiddleOneCellOn) {
  const TwipRect input{1800, 1920, 1215, 375};
  EXPECT_EQ(DropCorner(KeyDropPoint(input, 1, 0), input.width, input.height), (TwipPoint{3240, 1920}));
  EXPECT_EQ(DropCorner(KeyDropPoint(input, 0, 1), input.width, input.height), (TwipPoint{1800, 2520}));
  EXPECT_EQ(DropCorner(KeyDropPoint(input, -1, -1), input.width, input.height), (TwipPoint{360, 1320}));
}

TEST(BandSelection, TracksFromPressToReleaseAndKeepsItsPoints) {
  BandSelection band;
  EXPECT_FALSE(band.Tracking());
  band.Press({1000, 2000});
  band.Move({1300, 2300});
  EXPECT_TRUE(band.Drawn());
  EXPECT_FALSE(band.Release(/*leftButton=*/false));  // only the left button opens Operate
  band.Press({1000, 2000});
  band.Move({1300, 2300});
  EXPECT_TRUE(band.Release(true));
  EXPECT_FALSE(band.Tracking());
  band.Move({5000, 5000});  // moves after the release change PointerPoint but draw nothing new
  EXPECT_EQ(band.PressPoint(), (TwipPoint{1000, 2000}));
  EXPECT_TRUE(band.Contains(1000, 2000));
  band.Erase();
  EXPECT_FALSE(band.Drawn());
}

TEST(DiscardZone, IsRightOfDiscardLeftMinus600AndBelowItsTopStrictly) {
  const double width = 24000;
  const double left = width - 1065 - 600;
  EXPECT_TRUE(InDiscardZone(left + 1, 5521, width, false));
  EXPECT_FALSE(InDiscardZone(left, 5521, width, false));
  EXPECT_FALSE(InDiscardZone(left + 1, 5520, width, false));
  // With Build Equation on the tile sits lower.
  EXPECT_FALSE(InDiscardZone(left + 1, 6000, width, true));
  EXPECT_TRUE(InDiscardZone(left + 1, 6961, width, true));
}

TEST(OperatorColumn, FollowsTheRightEdgeAndBuildMode) {
  const double w = 24000;
  EXPECT_EQ(PlaceOf(Tile::Addition, w, false).rect, (TwipRect{w - 1065, 1200, 705, 570}));
  EXPECT_EQ(PlaceOf(Tile::Exponent, w, false).rect.top, 4800);
  EXPECT_EQ(PlaceOf(Tile::Discard, w, false).rect.top, 5520);
  EXPECT_EQ(PlaceOf(Tile::Discard, w, true).rect.top, 6960);
  EXPECT_EQ(PlaceOf(Tile::Solve, w, true).rect.top, 6240);
  EXPECT_EQ(PlaceOf(Tile::InsertClose, w, true).rect.left, w - 750);
  EXPECT_EQ(PlaceOf(Tile::Sine, w, true).rect.left, w - 2000);
  for (Tile hidden : {Tile::InsertOpen, Tile::InsertClose, Tile::Solve, Tile::Sine, Tile::Help}) {
    EXPECT_FALSE(PlaceOf(hidden, w, false).shown);
    EXPECT_TRUE(PlaceOf(hidden, w, true).shown);
  }
  EXPECT_EQ(BackingStripPlace(w, 9000, false), (TwipRect{w - 1220, 0, 975, 9000}));
  EXPECT_EQ(BackingStripPlace(w, 9000, true), (TwipRect{w - 2195, 0, 1950, 9000}));
  // Keypad top to bottom: ... Square, Backspace, Help.
  EXPECT_LT(PlaceOf(Tile::Square, w, true).rect.top, PlaceOf(Tile::Backspace, w, true).rect.top);
  EXPECT_LT(PlaceOf(Tile::Backspace, w, true).rect.top, PlaceOf(Tile::Help, w, true).rect.top);
}

TEST(Grid, Has27LinesWithTheTwoLongerOnes) {
  const auto& lines = GridLines();
  int horizontal = 0, vertical = 0;
  for (const GridLine& l : lines) {
    if (l.y1 == l.y2) {
      ++horizontal;
      EXPECT_EQ(l.x1, l.y1 == 1200 ? 720 : 120);
      EXPECT_EQ(l.x2, l.y1 == 1200 ? 19800 : 19200);
    } else {
      ++vertical;
      EXPECT_EQ(l.y1, l.x1 == 10320 ? 1080 : 1200);
      EXPECT_EQ(l.y2, 9480);
    }
  }
  EXPECT_EQ(horizontal, 15);
  EXPECT_EQ(vertical, 12);
}

TEST(ToolStripPlaces, OptionButtonsFormFourColumnsOfThree) {
  EXPECT_EQ(OptionPlace(1), (TwipRect{6400, 100, 1095, 255}));
  EXPECT_EQ(OptionPlace(5).left, 7600);
  EXPECT_EQ(OptionPlace(5).top, 310);
  EXPECT_EQ(OptionPlace(9).top, 530);
  EXPECT_EQ(OptionPlace(12), (TwipRect{10000, 530, 1215, 255}));
  EXPECT_EQ(ToolImagePlace(ToolImage::CloseScheme, 24000), (TwipRect{23000, 180, 645, 645}));
}

struct MarkCase {
  const char* formula;
  std::vector<int> inputs;
  std::vector<int> answers;
};

TEST(ReferenceMarks, PrefixReferencesNeedAFollowerTheOthersDoNot) {
  const MarkCase cases[] = {
      {"I12 + I1", {12}, {}},
      {"I12 + I1 ", {1, 12}, {}},
      {"(I1 + A10)", {1}, {10}},
      {"(I1SQ)", {}, {}},
      {"(I1R)", {1}, {}},
      {"I6^2 + I60", {6, 60}, {}},
      {"A1", {}, {}},
      {"A1 * A2 + A12", {}, {1, 2, 12}},
      {"I7 + I70", {7}, {}},
      {"i1 + a2", {}, {}},  // case-sensitive
      {"", {}, {}},
  };
  for (const MarkCase& c : cases) {
    const ReferenceMarks marks = FindReferences(c.formula);
    std::vector<int> inputs, answers;
    for (int n = 1; n <= 60; ++n)
      if (marks.inputs[n - 1]) inputs.push_back(n);
    for (int n = 1; n <= 12; ++n)
      if (marks.answers[n - 1]) answers.push_back(n);
    EXPECT_EQ(inputs, c.inputs) << c.formula;
    EXPECT_EQ(answers, c.answers) << c.formula;
  }
}

}  // namespace
}  // namespace tabulix::editing
