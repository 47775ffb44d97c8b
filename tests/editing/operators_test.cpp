// The operator table (core/operators.h) against the builders that read it: what each tile writes
// in Click&Build, that a drop on a tile computes what the same operator computes in a solved
// formula, that each written operator resolves to its row's evaluator letter, and that the
// tiles' spots give each tile its place in the column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluator.h"
#include "core/operators.h"
#include "core/resolution.h"
#include "core/scheme.h"
#include "editing/canvas_geometry.h"
#include "editing/click_build.h"
#include "editing/operator_drop.h"

namespace tabulix::editing {
namespace {

// Inputs 1 and 2 hold a and d; answer 1 is in use and active.
Scheme WithOperands(const std::string& a, const std::string& d) {
  Scheme scheme;
  scheme.SetInputText(1, a);
  scheme.SetInputText(2, d);
  // Answer 1 is marked in use and selected before any build or drop, and every test below reads
  // its result from answer 1's text.
  scheme.EditAnswer(1, [](AnswerBox& box) { box.inUse = true; });
  scheme.SelectAnswer(1);
  return scheme;
}

// Click&Build: a click on input 1, the tile, a click on input 2.
std::string Built(Scheme& scheme, Tile tile) {
  // The builder works on the caller's scheme, so the text it writes is read back from that same
  // scheme once the clicks are done.
  ClickBuild build(scheme);
  // Build mode goes on before the first click; the sequence is then operand, tile, operand.
  build.SetBuildMode(true);
  build.ClickInput(1);
  build.Press(tile);
  build.ClickInput(2);
  return scheme.AnswerText(1);
}

TEST(OperatorTable, EveryTileWritesItsClickAndBuildText) {
  // Solve, Discard and Help write nothing between the operands, giving "I1I2". Backspace takes the
  // last character of "I1" away before "I2" is added, giving "II2".
  const std::vector<std::pair<Tile, std::string>> cases = {
      {Tile::Addition, "I1 + I2"},     {Tile::Subtraction, "I1 - I2"},    {Tile::Multiply, "I1 * I2"},
      {Tile::Divide, "I1 / I2"},       {Tile::SquareRoot, "(I1R)I2"},     {Tile::Exponent, "I1^I2"},
      {Tile::InsertOpen, "I1(I2"},     {Tile::InsertClose, "I1)I2"},      {Tile::Solve, "I1I2"},
      {Tile::Discard, "I1I2"},         {Tile::Sine, "I1(SIN(I2))"},       {Tile::Cosine, "I1(COS(I2))"},
      {Tile::Tangent, "I1(TAN(I2))"},  {Tile::ArcSine, "I1(ASIN(I2"},     {Tile::ArcCosine, "I1(ACOS(I2"},
      {Tile::ArcTangent, "I1(ATAN(I2"}, {Tile::Square, "(I1SQ)I2"},       {Tile::Help, "I1I2"},
      {Tile::Backspace, "II2"},
  };
  // One case per operator row: a row added to the table fails here until its expected text is
  // listed.
  ASSERT_EQ(cases.size(), kOperators.size());
  for (const auto& [tile, text] : cases) {
    // A fresh scheme for each tile, so no text written by an earlier tile carries over.
    Scheme scheme = WithOperands("6", "4");
    EXPECT_EQ(Built(scheme, tile), text) << OperatorOf(tile).tip.source;
  }
}

TEST(OperatorTable, DropsComputeWhatTheSolvedFormulaComputes) {
  struct Case {
    Tile tile;
    const char* value;    // answer 6, dropped input 4
    const char* tracker;  // after "A1"
  };
  const std::vector<Case> cases = {
      {Tile::Addition, "10", "A1 + I2"},  {Tile::Subtraction, "2", "A1 - I2"}, {Tile::Multiply, "24", "A1 * I2"},
      {Tile::Divide, "1.5", "A1 / I2"},   {Tile::Exponent, "1296", "A1 ^I2"},  {Tile::SquareRoot, "2", "I2 ^.5 "},
  };
  int targets = 0;
  // A row must have an arithmetic function exactly when its drop action is Combine or Replace. The
  // count of such rows must then equal the number of cases, so every computing row is tried.
  for (const OperatorRow& row : kOperators) {
    const bool computes = row.drop == DropAction::Combine || row.drop == DropAction::Replace;
    EXPECT_EQ(row.arithmetic != nullptr, computes) << row.tip.source;
    targets += computes ? 1 : 0;
  }
  ASSERT_EQ(static_cast<int>(cases.size()), targets);

  EvalFunc eval;
  for (const Case& c : cases) {
    Scheme dropped = WithOperands("6", "4");
    // The answer's value is set to 6 here; the drop combines it with input 2's 4, e.g. Divide
    // gives 6 / 4 = 1.5 and Exponent 6^4 = 1296.
    dropped.SetAnswerText(1, "6");
    const DropOutcome outcome = DropOnTile(dropped, {false, 2}, c.tile, "A1");
    EXPECT_EQ(dropped.AnswerText(1), c.value) << OperatorOf(c.tile).tip.source;
    EXPECT_EQ(outcome.tracker, c.tracker) << OperatorOf(c.tile).tip.source;

    // The same operator written by Click&Build (a root over input 2 alone) and solved.
    Scheme built = WithOperands("6", "4");
    ClickBuild build(built);
    build.SetBuildMode(true);
    // Combine rows are built as input 1, tile, input 2. The other rows are built as input 2 then
    // tile, so the square root covers 4 alone and gives 2, the same as its drop.
    if (OperatorOf(c.tile).drop == DropAction::Combine) {
      build.ClickInput(1);
      build.Press(c.tile);
      build.ClickInput(2);
    } else {
      build.ClickInput(2);
      build.Press(c.tile);
    }
    // The solved formula must not fail and must leave answer 1 with the value the drop produced.
    const ClickBuild::SolveOutcome solved = build.Solve(eval);
    EXPECT_FALSE(solved.failed) << solved.formula;
    EXPECT_EQ(built.AnswerText(1), c.value) << solved.formula;
  }
}

TEST(OperatorTable, WrittenOperatorsResolveToTheirLetters) {
  for (const OperatorRow& row : kOperators) {
    // Rows without an evaluator letter are skipped. For the others, the Click&Build text and,
    // where the row has a wizard slot, the typed form "I1<wizard text>I2" must each contain the
    // row's letter after Mind.
    if (row.letter == 0) continue;
    Scheme scheme = WithOperands("6", "4");
    const std::string built = Mind(scheme, Built(scheme, row.tile));
    EXPECT_NE(built.find(row.letter), std::string::npos) << row.tip.source << ": " << built;
    if (row.wizard.slot >= 0) {
      const std::string typed = Mind(scheme, "I1" + std::string(row.wizard.text) + "I2");
      EXPECT_NE(typed.find(row.letter), std::string::npos) << row.wizard.tip.source << ": " << typed;
    }
  }
}

TEST(OperatorTable, WizardImagesKeepTheirOrder) {
  std::vector<std::string> tips;
  for (const WizardEntry& entry : kWizardOperators) tips.emplace_back(entry.tip.source);
  // The expected list holds twelve tips in a fixed order; the test compares the whole list, so a
  // moved, added or renamed wizard entry fails it.
  EXPECT_EQ(tips, (std::vector<std::string>{"Add", "Subtract", "Multiply", "Divide", "Exponent", "Square Root",
                                            "Cosine", "Sine", "Tangent", "Inverse Cosine", "Inverse Sine",
                                            "Inverse Tangent"}));
}

TEST(OperatorTable, SpotsGiveEachTileItsPlace) {
  struct Case {
    Tile tile;
    double fromRight, top, topBuilding, width;
    bool alwaysShown;
  };
  const std::vector<Case> cases = {
      {Tile::Addition, 1065, 1200, 1200, 705, true},    {Tile::Subtraction, 1065, 1920, 1920, 705, true},
      {Tile::Multiply, 1065, 2640, 2640, 705, true},    {Tile::Divide, 1065, 3360, 3360, 705, true},
      {Tile::SquareRoot, 1065, 4080, 4080, 705, true},  {Tile::Exponent, 1065, 4800, 4800, 705, true},
      {Tile::InsertOpen, 1065, 5520, 5520, 315, false}, {Tile::InsertClose, 750, 5520, 5520, 315, false},
      {Tile::Solve, 1065, 6240, 6240, 705, false},      {Tile::Discard, 1065, 5520, 6960, 705, true},
      {Tile::Sine, 2000, 1200, 1200, 705, false},       {Tile::Cosine, 2000, 1920, 1920, 705, false},
      {Tile::Tangent, 2000, 2640, 2640, 705, false},    {Tile::ArcSine, 2000, 3360, 3360, 705, false},
      {Tile::ArcCosine, 2000, 4080, 4080, 705, false},  {Tile::ArcTangent, 2000, 4800, 4800, 705, false},
      {Tile::Square, 2000, 5520, 5520, 705, false},     {Tile::Help, 2000, 6960, 6960, 705, false},
      {Tile::Backspace, 2000, 6240, 6240, 705, false},
  };
  ASSERT_EQ(cases.size(), kOperators.size());
  const double w = 24000;
  for (const Case& c : cases) {
    const char* tip = OperatorOf(c.tile).tip.source;
    // A tile's left edge is w minus fromRight (Addition: 24000 - 1065 = 22935). Every tile is 570
    // high, and the tops step by 720. While building, Discard moves down from 5520 to 6960 and
    // every tile is shown.
    EXPECT_EQ(PlaceOf(c.tile, w, false).rect, (TwipRect{w - c.fromRight, c.top, c.width, 570})) << tip;
    EXPECT_EQ(PlaceOf(c.tile, w, true).rect, (TwipRect{w - c.fromRight, c.topBuilding, c.width, 570})) << tip;
    EXPECT_EQ(PlaceOf(c.tile, w, false).shown, c.alwaysShown) << tip;
    EXPECT_TRUE(PlaceOf(c.tile, w, true).shown) << tip;
  }
}

// A new row must find a free spot: no two tiles shown together overlap, and all stand on the
// grey strip behind the column.
TEST(OperatorTable, ShownTilesNeitherOverlapNorLeaveTheStrip) {
  const double w = 24000;
  for (bool building : {false, true}) {
    // Only the horizontal extent of each shown tile is checked against the strip.
    const TwipRect strip = BackingStripPlace(w, 15000, building);
    for (const OperatorRow& a : kOperators) {
      const TilePlace pa = PlaceOf(a.tile, w, building);
      if (!pa.shown) continue;
      EXPECT_GE(pa.rect.left, strip.left) << a.tip.source;
      EXPECT_LE(pa.rect.left + pa.rect.width, strip.left + strip.width) << a.tip.source;
      for (const OperatorRow& b : kOperators) {
        const TilePlace pb = PlaceOf(b.tile, w, building);
        // The a.tile >= b.tile test skips a tile against itself and tests each pair once. Hidden
        // tiles are left out, so Discard and InsertOpen may share top 5520 when not building,
        // because InsertOpen is hidden then.
        if (a.tile >= b.tile || !pb.shown) continue;
        // Rectangles that only touch at an edge count as apart, since each comparison uses <=.
        const bool apart = pa.rect.left + pa.rect.width <= pb.rect.left || pb.rect.left + pb.rect.width <= pa.rect.left ||
                           pa.rect.top + pa.rect.height <= pb.rect.top || pb.rect.top + pb.rect.height <= pa.rect.top;
        EXPECT_TRUE(apart) << a.tip.source << " and " << b.tip.source << (building ? " while building" : "");
      }
    }
  }
}

}  // namespace
}  // namespace tabulix::editing
