/*
 * Turns the nine data texts into pie rows and hands them to the scheme. ComputePieRows charts each
 * row whose value is above 1 when the total is above 0 and finite, and each charted row adds a
 * section whose whole percent is read back from its two-decimal text. PlacementOf then copies the
 * rows and the names into a placement, and PutPieOnScheme writes that placement into the formula
 * store and the placed pie.
 */
#include "core/pie_rows.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "core/numeric_text.h"

namespace tabulix {

int WholePercent(double percent) {
  if (!(percent > 0)) return 0;  // also NaN
  if (percent >= 100) return 100;
  // For example, 12.5 becomes 12 and 13.5 becomes 14.
  return static_cast<int>(std::nearbyint(percent));  // the default rounding: halves to even
}

int RowOfColour(Rgb colour) {
  for (int r = 1; r <= kPieRows; ++r) {
    if (kPieSectionColours[static_cast<size_t>(r - 1)] == colour) return r;
  }
  return 0;
}

int PieRows::LastCharted() const {
  for (int r = kPieRows; r >= 1; --r) {
    if (charted[static_cast<size_t>(r - 1)]) return r;
  }
  return 0;
}

namespace {
// Exactly two decimals with a point, whatever the process locale (printf would write the
// locale's decimal comma, which reads back as a whole number). Correctly rounded, as "%.2f" is.
std::string TwoDecimals(double value) {
  char buffer[400];  // the widest double in fixed notation with 2 decimals fits
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  // If to_chars fails, the end pointer falls back to the start of the buffer, so the text is
  // empty.
  std::string text(buffer, written.ec == std::errc() ? written.ptr : buffer);
  // A small negative share such as -0.001 formats as "-0.00", which is shown as "0.00".
  if (text == "-0.00") text = "0.00";
  return text;
}
}  // namespace

PieRows ComputePieRows(const std::array<std::string, kPieRows>& dataTexts,
                       const std::array<std::string, kPieRows>& previousValueTexts) {
  PieRows rows;
  rows.valueTexts = previousValueTexts;
  for (size_t k = 0; k < kPieRows; ++k) {
    rows.values[k] = ValueOf(dataTexts[k]);
    rows.total += rows.values[k];
  }
  rows.totalTooLarge = !std::isfinite(rows.total);
  const bool totalUsable = rows.total > 0 && !rows.totalTooLarge;
  for (size_t k = 0; k < kPieRows; ++k) {
    const double value = rows.values[k];
    rows.percentTexts[k] = "0";
    // NaN values fail this test as well. Skipped rows keep the percent text "0" and their previous
    // value text.
    if (!(value > 1)) continue;
    if (!totalUsable) {
      // An infinite total reports only totalTooLarge, not noTotal.
      rows.noTotal = !rows.totalTooLarge;
      continue;
    }
    const double percent = 100 * value / rows.total;
    rows.charted[k] = true;
    rows.percentTexts[k] = TwoDecimals(percent);
    rows.valueTexts[k] = NumberText(value);
    // The section uses the rounded text rather than the raw percent. For example, 12.499 becomes
    // "12.50", which becomes 12.
    rows.sections.push_back({WholePercent(ValueOf(rows.percentTexts[k])), kPieSectionColours[k]});
  }
  return rows;
}

PiePlacement PlacementOf(const PieRows& rows, const std::array<std::string, kPieRows>& names) {
  PiePlacement placement;
  placement.sectionValues = rows.percentTexts;
  placement.legendNames = names;
  placement.legendValues = rows.valueTexts;
  placement.sections = rows.sections;
  return placement;
}

void PutPieOnScheme(Scheme& scheme, const PiePlacement& placement) {
  scheme.Formulas().sections = placement.sectionValues;
  scheme.EditPie([&](PlacedPie& pie) {
    pie.legendNames = placement.legendNames;
    pie.legendValues = placement.legendValues;
    pie.shown = true;
  });
}

}  // namespace tabulix
