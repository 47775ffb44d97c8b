/*
 * Label formatting as edits on the scheme through EditLabel. The rule that sets a label with fewer
 * than 16 characters to 1500 twips wide is shared by bold and Graphical.
 */
#include "label_format.h"

#include "core/text_length.h"
#include "editing/colour_table.h"

namespace tabulix::editing {
namespace {

constexpr double kFormattedWidth = 1500;

bool ShortText(const LabelBox& label) { return CharacterCount(label.text) < 16; }

}  // namespace

LabelMarks MarksOf(const LabelBox& label) {
  // The Graphical mark is read from the background colour, not from the graphical flag.
  return {label.border, label.bold, label.back == tabulix::colours::kGraphicalLabel, label.align};
}

void SetLabelAlign(Scheme& scheme, int n, Align align) {
  scheme.EditLabel(n, [align](LabelBox& label) { label.align = align; });
}

void SetLabelBorder(Scheme& scheme, int n, bool on) {
  scheme.EditLabel(n, [on](LabelBox& label) { label.border = on; });
}

void SetLabelFontBold(Scheme& scheme, int n, bool on) {
  scheme.EditLabel(n, [on](LabelBox& label) {
    // The width is set before bold and only when switching on: a five-character "Total" becomes
    // 1500 wide, while a longer text keeps its width.
    if (on && ShortText(label)) label.width = kFormattedWidth;
    label.bold = on;
  });
}

void SetAllLabelsFontBold(Scheme& scheme, bool on) {
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    if (scheme.Label(n).inUse) {
      SetLabelFontBold(scheme, n, on);
    } else {
      scheme.EditLabel(n, [on](LabelBox& label) { label.bold = on; });
    }
  }
}

void SetLabelGraphical(Scheme& scheme, int n, bool on) {
  scheme.EditLabel(n, [on](LabelBox& label) {
    label.graphical = on;
    label.back = on ? tabulix::colours::kGraphicalLabel : colours::kCanvas;
    label.border = on;
    label.bold = on;
    if (on && ShortText(label)) label.width = kFormattedWidth;
  });
}

void LabelLostFocus(Scheme& scheme, int n) {
  // Only the design tint is replaced, so a Graphical label's green ground survives the focus loss.
  if (!(scheme.Label(n).back == tabulix::colours::kLabelBack)) return;
  scheme.EditLabel(n, [](LabelBox& label) { label.back = colours::kCanvas; });
}

}  // namespace tabulix::editing
