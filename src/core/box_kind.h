// The three kinds of box on a canvas. The order is the keyboard's: Tab visits the inputs, then
// the answers, then the labels (the main window ranks boxes by this value).
#pragma once

namespace tabulix {

enum class BoxKind { Input, Answer, Label };

}  // namespace tabulix
