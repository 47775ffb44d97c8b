// Formatting of labels from the Labels menu and the side panel, on the model.
#pragma once

#include "core/scheme.h"

namespace tabulix::editing {

// The marks the Labels menu shows for a label when it opens.
struct LabelMarks {
  bool border = false;
  bool bold = false;
  bool graphical = false;  // background exactly RGB(149,226,137)
  Align align = Align::Center;
};
LabelMarks MarksOf(const LabelBox& label);

void SetLabelAlign(Scheme& scheme, int n, Align align);
void SetLabelBorder(Scheme& scheme, int n, bool on);
// On: a label whose text has fewer than 16 characters becomes 1500 wide, then bold.
// Off: bold off, the width stays.
void SetLabelFontBold(Scheme& scheme, int n, bool on);
// The side panel's switch for all 20 labels: each label in use as by SetLabelFontBold (so a short
// one becomes 1500 wide when bold goes on); a label not in use only takes the boldness, its
// width kept for when it is placed.
void SetAllLabelsFontBold(Scheme& scheme, bool on);
// On: green ground, single border, bold, and 1500 wide when the text has fewer than 16
// characters. Off: white ground, no border, not bold (also undoing a border or boldness set on
// its own); the width stays.
void SetLabelGraphical(Scheme& scheme, int n, bool on);
// A label that loses the focus while it still has the design tint turns white.
void LabelLostFocus(Scheme& scheme, int n);

}  // namespace tabulix::editing
