// The arithmetic of the pie graph, with no window: the nine data rows of the graph window turned
// into percent texts, value texts and the sections the renderer draws.
//
//   data texts --ValueOf--> values --total--> percent texts ("%.2f" of 100 x value / total)
//        --> whole percentages (halves to even) --> sections (one per row whose value > 1)
//
// The same row order is used everywhere: row r has colour kPieSectionColours[r - 1] and its
// percent goes to the formula store's section value r (per11, per12, ... per24).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/scheme.h"

namespace tabulix {

inline constexpr int kPieRows = Scheme::kPieSections;

// Colours of the sections of rows 1..9 (and of the slices of the placed pie).
inline constexpr std::array<Rgb, kPieRows> kPieSectionColours = {{
    {75, 95, 146}, {140, 217, 132}, {180, 54, 48}, {218, 226, 118}, {220, 112, 196},
    {175, 227, 228}, {214, 140, 58}, {6, 125, 99}, {126, 82, 126}}};

struct PieSection {
  int percentage = 0;  // whole percent
  Rgb colour;
  friend bool operator==(const PieSection&, const PieSection&) = default;
};

// A percentage as the renderer takes it: rounded to a whole number, halves to the even
// neighbour, kept inside 0..100 so that no section runs past the whole circle.
int WholePercent(double percent);

// The row with this section colour (1..9), 0 when the colour is no section's.
int RowOfColour(Rgb colour);

struct PieRows {
  double total = 0;                                // sum of all nine values
  std::array<double, kPieRows> values{};
  std::array<bool, kPieRows> charted{};            // value > 1 and a total above 0
  std::array<std::string, kPieRows> percentTexts;  // 2 decimals when charted, else "0"
  std::array<std::string, kPieRows> valueTexts;    // NumberText(value) when charted, else as before
  std::vector<PieSection> sections;                // one per charted row, in row order

  // The last charted row (1..9), 0 when none.
  int LastCharted() const;
  // True when rows above 1 exist but the total is not above 0, so no share can be worked out.
  bool noTotal = false;
  // True when the total is beyond the range of numbers (rows of 1E308): nothing is charted.
  bool totalTooLarge = false;
};

// The row computation of "Create Graph" and "Send to Scheme". `previousValueTexts` are the
// value texts the rows showed before; a row that is not charted keeps its own.
// A total of 0 or below charts nothing (every percent text "0"): shares of such a total are
// meaningless, and dividing by it would fail. Nor does a total too large for a number.
PieRows ComputePieRows(const std::array<std::string, kPieRows>& dataTexts,
                       const std::array<std::string, kPieRows>& previousValueTexts);

// What "Send to Scheme" hands to the canvas.
struct PiePlacement {
  std::array<std::string, kPieRows> sectionValues;  // the formula store's per11 .. per24
  std::array<std::string, kPieRows> legendNames;
  std::array<std::string, kPieRows> legendValues;
  std::vector<PieSection> sections;                 // what to draw, radius 70
};

PiePlacement PlacementOf(const PieRows& rows, const std::array<std::string, kPieRows>& names);

// "Send to Scheme" on the model: the section values go into the formula store and the legend
// into the placed pie, which shows. Drawing its picture is the canvas's part.
void PutPieOnScheme(Scheme& scheme, const PiePlacement& placement);

}  // namespace tabulix
