// The operator table: one row per tile of the canvas's operator column and its Click&Build
// keypad, holding everything the program knows about that tile in one place:
//
//   tile --> picture (object name, resource, tip) and its spot in the column   (canvas)
//        --> what a click writes in Click&Build                                  (ClickBuild)
//        --> what a box dropped on it does to the active answer and the tracker  (DropOnTile)
//        --> the wizard's operator image, if it has one                          (StepDialog)
//        --> the evaluator's operator letter that the written text resolves to   (EvalFunc)
//
// Every builder reads its rows from here and switches over the small action enums below, which
// list every case, so a new operator is one Tile value and one row (plus its picture in
// data/canvas.qrc), and a forgotten case is a compiler warning, not a silent default.
// The evaluator and resolution read their letters, the order of reduction and the formula words
// from the rows too; a letter needs a new Reduction value only for arithmetic of a new kind, and
// then its case in the evaluator's Reduce, or the engine does not build (as it does not for a
// letter without its reduction, a kind without its letter, or a word out of turn).
// No Qt: the resources and object names are plain text that the canvas turns into widgets.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "core/ui_text.h"

namespace tabulix {

// Column tiles top to bottom, then the keypad. Backspace stays the last (the table's checks
// count the tiles up to it).
enum class Tile {
  Addition,
  Subtraction,
  Multiply,
  Divide,
  SquareRoot,
  Exponent,
  InsertOpen,
  InsertClose,
  Solve,
  Discard,
  Sine,
  Cosine,
  Tangent,
  ArcSine,
  ArcCosine,
  ArcTangent,
  Square,
  Help,
  Backspace,
};

// The lanes of the operator column: the tiles in one lane share their left edge and width; the
// two bracket tiles share one row. Rows are counted from the top of the column (the twips are
// worked out by PlaceOf in editing/canvas_geometry.h).
enum class TileLane { Column, OpenBracket, CloseBracket, Keypad };
struct TileSpot {
  TileLane lane = TileLane::Column;
  int row = 0;          // while Build Equation is off
  int rowBuilding = 0;  // while it is on
  bool buildOnly = false;  // shown only while Build Equation is on
};

// What a click on the tile does (the canvas acts on clicks only while Build Equation is on,
// except for Help).
enum class BuildAction {
  None,        // not a Click&Build key
  Append,      // buildText goes at the end of the active answer's text
  AppendTrig,  // the same, and the next reference clicked closes the function (TrigPending)
  WrapLast,    // the last operand is wrapped and closed by buildText (WrapLastOperand)
  Backspace,   // the last character goes, TrigPending off
  Solve,       // the text becomes the answer's formula and is evaluated
  Help,        // the Click&Build help opens, in any mode
};

// What a box dropped on the tile does (DropOnTile).
enum class DropAction {
  None,     // not a drop target
  Combine,  // answer := arithmetic(answer, dropped), or the dropped text while the answer reads 0;
            // tracker := tracker + join + name (the name alone when the tracker is empty)
  Replace,  // answer := arithmetic(answer, dropped); tracker := name + join
  Discard,  // the box leaves the canvas
};
using DropArithmetic = double (*)(double answer, double dropped);

// The equation wizard's image for the operator.
struct WizardEntry {
  int slot = -1;               // place in the wizard's column of images, from the top; -1: none
  UiText tip{"", ""};          // the image's tooltip
  std::string_view text{};     // appended to the entry line
  bool function = false;       // the caret goes between the inner brackets
};

// What a bracket level's reduction does with an evaluator letter. The list is in the order of
// reduction: every operator of one kind is reduced, left to right, before the next kind; the
// signs are folded into the numbers after them first, and the terms are added at the end.
enum class Reduction {
  Power,       // left ^ right
  Divide,      // left / right
  Multiply,    // left * right
  Root,        // of the left operand
  Sine,        // of the right operand, in the angle units (the left one is a dummy 1)
  Cosine,
  Tangent,
  ArcCosine,
  ArcSine,
  ArcTangent,
  Square,      // of the left operand
  Sign,        // + and -: no turn of their own
  None,        // the tile writes no evaluator letter
};
// The kinds that take a turn in the reduction, Power to Square.
inline constexpr int kReducedKinds = static_cast<int>(Reduction::Sign);

// The word a formula names the operator by, when it is not the letter itself: resolution
// replaces every word by its text for the evaluator, one word after the other in turn order.
struct FormulaWord {
  std::string_view text{};      // upper-case letters, "SIN"; empty: the formula writes the letter
  std::string_view resolved{};  // what it becomes, ending in the letter ("1S": a dummy left operand)
  int turn = -1;                // a word found inside another one takes its turn after it
};

// A row names only the columns its tile has; the others keep these defaults.
struct OperatorRow {
  Tile tile = Tile::Addition;
  std::string_view picture{};   // object name of the tile's picture
  std::string_view resource{};  // its picture
  UiText tip{"", ""};           // its tooltip; its accessible name is "<tip> tile"
  TileSpot spot{};
  BuildAction build = BuildAction::None;
  std::string_view buildText{};  // for Append, AppendTrig and WrapLast
  DropAction drop = DropAction::None;
  DropArithmetic arithmetic = nullptr;  // for Combine and Replace
  std::string_view join{};              // the tracker's text for Combine and Replace
  WizardEntry wizard{};
  char letter = 0;  // the evaluator's operator letter for what the tile writes; 0: none
  Reduction reduction = Reduction::None;  // what the evaluator does with the letter
  FormulaWord word{};
};

namespace operator_rows {
constexpr TileSpot Column(int row) { return {TileLane::Column, row, row, false}; }
constexpr TileSpot Keypad(int row) { return {TileLane::Keypad, row, row, true}; }
}  // namespace operator_rows

// In Tile order (checked below), so the row of a tile is kOperators[tile].
inline constexpr std::array kOperators = [] {
  using B = BuildAction;
  using D = DropAction;
  return std::to_array<OperatorRow>({
      {.tile = Tile::Addition, .picture = "Picture4", .resource = ":/canvas/tile_add.svg", .tip = TBX_TR("Operators", "Addition"),
       .spot = operator_rows::Column(0), .build = B::Append, .buildText = " + ",
       .drop = D::Combine, .arithmetic = [](double a, double d) { return a + d; }, .join = " + ",
       .wizard = {0, TBX_TR("Operators", "Add"), " + ", false}, .letter = '+', .reduction = Reduction::Sign},
      {.tile = Tile::Subtraction, .picture = "Picture3", .resource = ":/canvas/tile_subtract.svg", .tip = TBX_TR("Operators", "Subtraction"),
       .spot = operator_rows::Column(1), .build = B::Append, .buildText = " - ",
       .drop = D::Combine, .arithmetic = [](double a, double d) { return a - d; }, .join = " - ",
       .wizard = {1, TBX_TR("Operators", "Subtract"), " - ", false}, .letter = '-', .reduction = Reduction::Sign},
      {.tile = Tile::Multiply, .picture = "Picture1", .resource = ":/canvas/tile_multiply.svg", .tip = TBX_TR("Operators", "Multiply"),
       .spot = operator_rows::Column(2), .build = B::Append, .buildText = " * ",
       .drop = D::Combine, .arithmetic = [](double a, double d) { return a * d; }, .join = " * ",
       .wizard = {2, TBX_TR("Operators", "Multiply"), " * ", false}, .letter = '*', .reduction = Reduction::Multiply},
      {.tile = Tile::Divide, .picture = "Picture2", .resource = ":/canvas/tile_divide.svg", .tip = TBX_TR("Operators", "Divide"),
       .spot = operator_rows::Column(3), .build = B::Append, .buildText = " / ",
       .drop = D::Combine, .arithmetic = [](double a, double d) { return a / d; }, .join = " / ",
       .wizard = {3, TBX_TR("Operators", "Divide"), " / ", false}, .letter = '/', .reduction = Reduction::Divide},
      // The root of the dropped value, whatever the answer held.
      {.tile = Tile::SquareRoot, .picture = "Picture5", .resource = ":/canvas/tile_root.svg", .tip = TBX_TR("Operators", "Square Root"),
       .spot = operator_rows::Column(4), .build = B::WrapLast, .buildText = "R)",
       .drop = D::Replace, .arithmetic = [](double, double d) { return std::sqrt(d); }, .join = " ^.5 ",
       .wizard = {5, TBX_TR("Operators", "Square Root"), "R ", false}, .letter = 'R', .reduction = Reduction::Root},
      {.tile = Tile::Exponent, .picture = "Picture6", .resource = ":/canvas/tile_power.svg", .tip = TBX_TR("Operators", "Exponent"),
       .spot = operator_rows::Column(5), .build = B::Append, .buildText = "^",
       .drop = D::Combine, .arithmetic = [](double a, double d) { return std::pow(a, d); }, .join = " ^",
       .wizard = {4, TBX_TR("Operators", "Exponent"), "^", false}, .letter = '^', .reduction = Reduction::Power},
      // "(" and ")" share the row below the operators.
      {.tile = Tile::InsertOpen, .picture = "Picture9", .resource = ":/canvas/tile_open.svg", .tip = TBX_TR("Operators", "Insert  (  "),
       .spot = {TileLane::OpenBracket, 6, 6, true}, .build = B::Append, .buildText = "("},
      {.tile = Tile::InsertClose, .picture = "Picture10", .resource = ":/canvas/tile_close.svg", .tip = TBX_TR("Operators", "Insert  )  "),
       .spot = {TileLane::CloseBracket, 6, 6, true}, .build = B::Append, .buildText = ")"},
      {.tile = Tile::Solve, .picture = "Picture8", .resource = ":/canvas/tile_solve.svg", .tip = TBX_TR("Operators", "Solve equation"),
       .spot = {TileLane::Column, 7, 7, true}, .build = B::Solve},
      // Discard moves down below Solve while Build Equation is on.
      {.tile = Tile::Discard, .picture = "Picture7", .resource = ":/canvas/tile_discard.svg", .tip = TBX_TR("Operators", "Discard"),
       .spot = {TileLane::Column, 6, 8, false}, .drop = D::Discard},
      // The keypad Picture12(0)..(8); Help stands below Backspace.
      {.tile = Tile::Sine, .picture = "Picture12_0", .resource = ":/canvas/key_sin.svg", .tip = TBX_TR("Operators", "Sine"),
       .spot = operator_rows::Keypad(0), .build = B::AppendTrig, .buildText = "(SIN(",
       .wizard = {7, TBX_TR("Operators", "Sine"), "(SIN())", true}, .letter = 'S', .reduction = Reduction::Sine,
       .word = {"SIN", "1S", 4}},
      {.tile = Tile::Cosine, .picture = "Picture12_1", .resource = ":/canvas/key_cos.svg", .tip = TBX_TR("Operators", "Cosine"),
       .spot = operator_rows::Keypad(1), .build = B::AppendTrig, .buildText = "(COS(",
       .wizard = {6, TBX_TR("Operators", "Cosine"), "(COS())", true}, .letter = 'C', .reduction = Reduction::Cosine,
       .word = {"COS", "1C", 3}},
      {.tile = Tile::Tangent, .picture = "Picture12_2", .resource = ":/canvas/key_tan.svg", .tip = TBX_TR("Operators", "Tangent"),
       .spot = operator_rows::Keypad(2), .build = B::AppendTrig, .buildText = "(TAN(",
       .wizard = {8, TBX_TR("Operators", "Tangent"), "(TAN())", true}, .letter = 'G', .reduction = Reduction::Tangent,
       .word = {"TAN", "1G", 5}},
      // The inverse functions leave TrigPending alone: their bracket is closed by hand.
      {.tile = Tile::ArcSine, .picture = "Picture12_3", .resource = ":/canvas/key_asin.svg", .tip = TBX_TR("Operators", "ArcSine"),
       .spot = operator_rows::Keypad(3), .build = B::Append, .buildText = "(ASIN(",
       .wizard = {10, TBX_TR("Operators", "Inverse Sine"), "(ASIN())", true}, .letter = 'N', .reduction = Reduction::ArcSine,
       .word = {"ASIN", "1N", 0}},
      {.tile = Tile::ArcCosine, .picture = "Picture12_4", .resource = ":/canvas/key_acos.svg", .tip = TBX_TR("Operators", "ArcCosine"),
       .spot = operator_rows::Keypad(4), .build = B::Append, .buildText = "(ACOS(",
       .wizard = {9, TBX_TR("Operators", "Inverse Cosine"), "(ACOS())", true}, .letter = 'P', .reduction = Reduction::ArcCosine,
       .word = {"ACOS", "1P", 1}},
      {.tile = Tile::ArcTangent, .picture = "Picture12_5", .resource = ":/canvas/key_atan.svg", .tip = TBX_TR("Operators", "ArcTangent"),
       .spot = operator_rows::Keypad(5), .build = B::Append, .buildText = "(ATAN(",
       .wizard = {11, TBX_TR("Operators", "Inverse Tangent"), "(ATAN())", true}, .letter = 'F', .reduction = Reduction::ArcTangent,
       .word = {"ATAN", "1F", 2}},
      {.tile = Tile::Square, .picture = "Picture12_6", .resource = ":/canvas/key_square.svg", .tip = TBX_TR("Operators", "Square"),
       .spot = operator_rows::Keypad(6), .build = B::WrapLast, .buildText = "SQ)", .letter = 'Q', .reduction = Reduction::Square,
       .word = {"SQ", "Q", 6}},
      {.tile = Tile::Help, .picture = "Picture12_7", .resource = ":/canvas/key_help.svg", .tip = TBX_TR("Operators", "Help"),
       .spot = operator_rows::Keypad(8), .build = B::Help},
      {.tile = Tile::Backspace, .picture = "Picture12_8", .resource = ":/canvas/key_backspace.svg", .tip = TBX_TR("Operators", "Backspace"),
       .spot = operator_rows::Keypad(7), .build = B::Backspace},
  });
}();

inline constexpr int kTileCount = static_cast<int>(kOperators.size());

constexpr const OperatorRow& OperatorOf(Tile tile) { return kOperators[static_cast<size_t>(tile)]; }

// The wizard's images in their order.
inline constexpr std::array kWizardOperators = [] {
  constexpr size_t count = [] {
    size_t n = 0;
    for (const OperatorRow& row : kOperators) n += row.wizard.slot >= 0 ? 1 : 0;
    return n;
  }();
  std::array<WizardEntry, count> out{};
  for (const OperatorRow& row : kOperators) {
    if (row.wizard.slot >= 0) out[static_cast<size_t>(row.wizard.slot)] = row.wizard;
  }
  return out;
}();

// The evaluator's letters in their turn of reduction: kReductionLetters[k] is the letter of
// Reduction k. A kind no row holds is left 0 (and fails the checks below).
inline constexpr std::array kReductionLetters = [] {
  std::array<char, kReducedKinds> out{};
  for (const OperatorRow& row : kOperators) {
    const int kind = static_cast<int>(row.reduction);
    if (kind < kReducedKinds) out[static_cast<size_t>(kind)] = row.letter;
  }
  return out;
}();

// The formula words in their turn of replacement.
inline constexpr std::array kFormulaWords = [] {
  constexpr size_t count = [] {
    size_t n = 0;
    for (const OperatorRow& row : kOperators) n += row.word.text.empty() ? 0 : 1;
    return n;
  }();
  std::array<FormulaWord, count> out{};
  for (const OperatorRow& row : kOperators) {
    if (!row.word.text.empty() && row.word.turn >= 0 && row.word.turn < static_cast<int>(count)) {
      out[static_cast<size_t>(row.word.turn)] = row.word;
    }
  }
  return out;
}();

namespace operator_rows {
constexpr bool InTileOrder() {
  for (size_t i = 0; i < kOperators.size(); ++i) {
    if (static_cast<size_t>(kOperators[i].tile) != i) return false;
  }
  return true;
}
// Each wizard slot is taken by exactly one row.
constexpr bool WizardSlotsDistinct() {
  for (size_t s = 0; s < kWizardOperators.size(); ++s) {
    int holders = 0;
    for (const OperatorRow& row : kOperators) holders += row.wizard.slot == static_cast<int>(s) ? 1 : 0;
    if (holders != 1) return false;
  }
  return true;
}
// The columns an action needs are filled, and only those.
constexpr bool ActionsComplete() {
  for (const OperatorRow& row : kOperators) {
    const bool writes = row.build == BuildAction::Append || row.build == BuildAction::AppendTrig ||
                        row.build == BuildAction::WrapLast;
    if (writes == row.buildText.empty()) return false;
    // (Whether the arithmetic is there is checked by the tests: a function pointer compared in a
    // constant expression does not compile under the undefined-behaviour sanitizer.)
    const bool computes = row.drop == DropAction::Combine || row.drop == DropAction::Replace;
    if (computes == row.join.empty()) return false;
  }
  return true;
}
// A letter goes with a reduction and a reduction with a letter; each letter is one row's, each
// kind that takes a turn one letter's.
constexpr bool LettersComplete() {
  for (const OperatorRow& row : kOperators) {
    if ((row.letter == 0) != (row.reduction == Reduction::None)) return false;
    if ((row.reduction == Reduction::Sign) != (row.letter == '+' || row.letter == '-')) return false;
    for (const OperatorRow& other : kOperators) {
      if (&other != &row && row.letter != 0 && other.letter == row.letter) return false;
      if (&other != &row && static_cast<int>(row.reduction) < kReducedKinds && other.reduction == row.reduction) {
        return false;
      }
    }
  }
  for (char letter : kReductionLetters) {
    if (letter == 0) return false;
  }
  return true;
}
constexpr bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
// Words are upper-case letters (resolution relies on it) and resolve to the row's letter after
// digits only; every word has its own turn, and a word found inside another comes after it (SIN
// after ASIN), or the longer one could never be found.
constexpr bool WordsComplete() {
  for (const OperatorRow& row : kOperators) {
    const FormulaWord& w = row.word;
    if (w.text.empty()) {
      if (!w.resolved.empty() || w.turn != -1) return false;
      continue;
    }
    if (row.letter == 0 || w.resolved.empty() || w.resolved.back() != row.letter) return false;
    for (char c : w.text) {
      if (c < 'A' || c > 'Z') return false;
    }
    for (size_t i = 0; i + 1 < w.resolved.size(); ++i) {
      if (w.resolved[i] < '0' || w.resolved[i] > '9') return false;
    }
  }
  for (size_t t = 0; t < kFormulaWords.size(); ++t) {
    if (kFormulaWords[t].text.empty()) return false;  // a turn nobody takes, or one taken twice
    for (size_t later = t + 1; later < kFormulaWords.size(); ++later) {
      if (Contains(kFormulaWords[later].text, kFormulaWords[t].text)) return false;
    }
  }
  return true;
}
}  // namespace operator_rows
static_assert(operator_rows::InTileOrder(), "kOperators must list the tiles in Tile order");
static_assert(static_cast<int>(Tile::Backspace) + 1 == kTileCount, "every Tile has a row");
static_assert(operator_rows::WizardSlotsDistinct(), "wizard slots must be 0, 1, 2, ... each once");
static_assert(operator_rows::ActionsComplete(), "a row's build text and drop columns must match its actions");
static_assert(operator_rows::LettersComplete(),
              "every evaluator letter needs its own reduction, and every Reduction kind before Sign one letter");
static_assert(operator_rows::WordsComplete(),
              "a formula word is upper case, resolves to its row's letter and has a turn of its own, after the words holding it");

}  // namespace tabulix
