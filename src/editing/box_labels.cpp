/*
 * Finds the label that names an input or answer box and builds the text a screen reader gets for
 * it. LabelOfBox scans every label against the box's rectangle from BoxPlace, and uses BoxBetween
 * to drop row labels with another box in front. BoxDescription then joins that label's text,
 * flattened by OneLine, with an answer's formula.
 */
#include "editing/box_labels.h"

#include <algorithm>
#include <limits>

#include "editing/canvas_geometry.h"
#include "editing/texts.h"

namespace tabulix::editing {
namespace {

double Right(const TwipRect& r) { return r.left + r.width; }
double Bottom(const TwipRect& r) { return r.top + r.height; }
double MiddleX(const TwipRect& r) { return r.left + r.width / 2; }
double MiddleY(const TwipRect& r) { return r.top + r.height / 2; }
bool OverlapInHeight(const TwipRect& a, const TwipRect& b) { return a.top < Bottom(b) && b.top < Bottom(a); }
bool OverlapInWidth(const TwipRect& a, const TwipRect& b) { return a.left < Right(b) && b.left < Right(a); }

// An empty string also counts as blank, so a label with no text is never chosen.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Another shown input or answer box stands on the box's row between the label and the box.
bool BoxBetween(const Scheme& scheme, BoxKind kind, int n, const TwipRect& box, const TwipRect& label) {
  auto between = [&](BoxKind otherKind, int m) {
    if ((otherKind == kind && m == n) || !ValueBoxShown(scheme, otherKind, m)) return false;
    const TwipRect other = BoxPlace(scheme, otherKind, m);
    // The other box must share the row and have its middle between the label's middle and this
    // box's left edge. The box itself is skipped.
    return OverlapInHeight(other, box) && MiddleX(other) > MiddleX(label) && MiddleX(other) < box.left;
  };
  for (int m = 1; m <= Scheme::kInputs; ++m)
    if (between(BoxKind::Input, m)) return true;
  for (int m = 1; m <= Scheme::kAnswers; ++m)
    if (between(BoxKind::Answer, m)) return true;
  return false;
}

}  // namespace

bool ValueBoxShown(const Scheme& scheme, BoxKind kind, int n) {
  return kind == BoxKind::Input ? scheme.Input(n).inUse : BoxShown(scheme.Answer(n));
}

int LabelOfBox(const Scheme& scheme, BoxKind kind, int n) {
  if (kind == BoxKind::Label || !ValueBoxShown(scheme, kind, n)) return 0;
  const TwipRect box = BoxPlace(scheme, kind, n);
  constexpr double kNone = std::numeric_limits<double>::infinity();
  int left = 0, above = 0;
  double leftGap = kNone, aboveGap = kNone;
  for (int m = 1; m <= Scheme::kLabels; ++m) {
    if (!scheme.Label(m).inUse || Blank(scheme.Label(m).text)) continue;
    const TwipRect label = BoxPlace(scheme, BoxKind::Label, m);
    if (OverlapInHeight(label, box) && MiddleX(label) < box.left) {
      // A label overlapping the box gives a negative gap, which is clamped to zero. Strict
      // less-than keeps the lower-numbered label on a tie.
      const double gap = std::max(0.0, box.left - Right(label));
      if (gap < leftGap && !BoxBetween(scheme, kind, n, box, label)) {
        leftGap = gap;
        left = m;
      }
    } else if (OverlapInWidth(label, box) && MiddleY(label) < box.top) {
      const double gap = std::max(0.0, box.top - Bottom(label));
      if (gap < aboveGap) {
        aboveGap = gap;
        above = m;
      }
    }
  }
  // A row label wins even when a label above is closer.
  return left != 0 ? left : above;
}

std::string OneLine(const std::string& text) {
  std::string line;
  bool blank = false;
  // Trace: "  a \n b " gives "a b". The leading blanks are dropped because the line is still
  // empty, the run between a and b becomes one space, and the trailing blank never adds one.
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      blank = !line.empty();
      continue;
    }
    if (blank) line += ' ';
    blank = false;
    line += c;
  }
  return line;
}

std::string BoxDescription(const Scheme& scheme, BoxKind kind, int n, int label) {
  std::string description = Scheme::ValidLabel(label) ? OneLine(scheme.Label(label).text) : std::string();
  if (kind != BoxKind::Answer) return description;
  const std::string formula = OneLine(scheme.Formula(n));
  if (formula.empty()) return description;
  if (!description.empty()) {
    // A label that ends a sentence or asks for a value needs no full stop of its own.
    const char last = description.back();
    // Example: label "Rate" and formula "A+B" give "Rate. ", then the formula-description text,
    // then "A+B". A label "Rate:" gives "Rate: " instead.
    description += (last == '.' || last == ':' || last == '?' || last == '!') ? " " : ". ";
  }
  return description + Tr(texts::kFormulaDescription) + formula;
}

}  // namespace tabulix::editing
