// The colours the canvas gives its parts and boxes, by event.
//
//   event                          inputs            answers
//   design state                   255,255,255       255,192,192
//   pointer over the background    all 192,255,255   all 255,224,192
//   click on the background        all 255,255,255   all 255,224,192
//   SelectAnswer(n)                unchanged         n 255,192,192, the others 255,224,192
//   UnselectAnswers                unchanged         all 255,224,192
//   HighlightReferences            each named input  each named answer 255,192,192
//
// Labels: 226,245,245 at design, white once they lose the focus, 149,226,137 while Graphical.
// The shared box colours are in core/scheme.h (tabulix::colors); this adds the canvas's own.
#pragma once

#include "core/scheme.h"

namespace tabulix::editing::colours {

inline constexpr Rgb kCanvas = tabulix::colours::kWhite;
inline constexpr Rgb kInputIdle = tabulix::colours::kWhite;
inline constexpr Rgb kInputPointerOver{192, 255, 255};
inline constexpr Rgb kAnswerIdle = tabulix::colours::kOtherAnswer;
inline constexpr Rgb kHighlight = tabulix::colours::kActiveAnswer;
inline constexpr Rgb kToolStrip{64, 64, 64};
inline constexpr Rgb kToolText{224, 224, 224};
inline constexpr Rgb kBackingStrip{128, 128, 128};
inline constexpr Rgb kToolFrame{224, 224, 224};
inline constexpr Rgb kBand = tabulix::colours::kBlack;
inline constexpr Rgb kGroupOutline = tabulix::colours::kWhite;

}  // namespace tabulix::editing::colours
