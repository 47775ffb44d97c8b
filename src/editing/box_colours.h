// The background colours that pointer movement, clicks and the answer hover give the input and
// answer boxes (the table is in colour_table.h). These act on the model only; the canvas
// mirrors the colours into the widgets.
#pragma once

#include <string_view>

#include "core/scheme.h"

namespace tabulix::editing {

// Pointer over the canvas background: all 60 inputs RGB(192,255,255), all 12 answers
// RGB(255,224,192). This also takes the active answer's own colour away.
void ColourForPointerOverBackground(Scheme& scheme);
// Click on the background: all inputs white, all answers RGB(255,224,192).
void ColourForBackgroundClick(Scheme& scheme);
// HighlightReferences: every box the formula names gets RGB(255,192,192); nothing is switched
// back here.
void HighlightReferences(Scheme& scheme, std::string_view formula);

}  // namespace tabulix::editing
