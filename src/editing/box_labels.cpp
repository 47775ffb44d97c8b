#include "editing/box_labels.h"

#include <limits>

#include "editing/texts.h"

namespace tabulix::editing {
namespace {

struct Area {
  double left = 0, top = 0, width = 0, height = 0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  double MiddleX() const { return left + width / 2; }
  double MiddleY() const { return top + height / 2; }
};

bool OverlapInHeight(const Area& a, const Area& b) { return a.top < b.Bottom() && b.top < a.Bottom(); }
bool OverlapInWidth(const Area& a, const Area& b) { return a.left < b.Right() && b.left < a.Right(); }

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

bool ValueBoxShown(const Scheme& scheme, BoxKind kind, int n) {
  return kind == BoxKind::Input ? scheme.Input(n).inUse : BoxShown(scheme.Answer(n));
}

Area ValueBoxArea(const Scheme& scheme, BoxKind kind, int n) {
  if (kind == BoxKind::Input) {
    const InputBox& b = scheme.Input(n);
    return {b.left, b.top, b.width, b.height};
  }
  const AnswerBox& b = scheme.Answer(n);
  return {b.left, b.top, b.width, b.height};
}

// Another shown input or answer box stands on the box's row between the label and the box.
bool BoxBetween(const Scheme& scheme, BoxKind kind, int n, const Area& box, const Area& label) {
  auto between = [&](BoxKind otherKind, int m) {
    if ((otherKind == kind && m == n) || !ValueBoxShown(scheme, otherKind, m)) return false;
    const Area other = ValueBoxArea(scheme, otherKind, m);
    return OverlapInHeight(other, box) && other.MiddleX() > label.MiddleX() && other.MiddleX() < box.left;
  };
  for (int m = 1; m <= Scheme::kInputs; ++m)
    if (between(BoxKind::Input, m)) return true;
  for (int m = 1; m <= Scheme::kAnswers; ++m)
    if (between(BoxKind::Answer, m)) return true;
  return false;
}

}  // namespace

int LabelOfBox(const Scheme& scheme, BoxKind kind, int n) {
  if (kind == BoxKind::Label || !ValueBoxShown(scheme, kind, n)) return 0;
  const Area box = ValueBoxArea(scheme, kind, n);
  constexpr double kNone = std::numeric_limits<double>::infinity();
  int left = 0, above = 0;
  double leftGap = kNone, aboveGap = kNone;
  for (int m = 1; m <= Scheme::kLabels; ++m) {
    const LabelBox& l = scheme.Label(m);
    if (!l.inUse || Blank(l.text)) continue;
    const Area label{l.left, l.top, l.width, l.height};
    if (OverlapInHeight(label, box) && label.MiddleX() < box.left) {
      const double gap = std::max(0.0, box.left - label.Right());
      if (gap < leftGap && !BoxBetween(scheme, kind, n, box, label)) {
        leftGap = gap;
        left = m;
      }
    } else if (OverlapInWidth(label, box) && label.MiddleY() < box.top) {
      const double gap = std::max(0.0, box.top - label.Bottom());
      if (gap < aboveGap) {
        aboveGap = gap;
        above = m;
      }
    }
  }
  return left != 0 ? left : above;
}

std::string OneLine(const std::string& text) {
  std::string line;
  bool blank = false;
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
    description += (last == '.' || last == ':' || last == '?' || last == '!') ? " " : ". ";
  }
  return description + std::string(texts::kFormulaDescription) + formula;
}

}  // namespace tabulix::editing
