// The three kinds of box on a canvas. The order is the keyboard's: Tab visits the inputs, then
// the answers, then the labels (the main window ranks boxes by this value).
#pragma once

namespace tabulix {

enum class BoxKind { Input, Answer, Label };

// One box of a scheme: its kind and its number, from 1.
struct BoxId {
  BoxKind kind = BoxKind::Input;
  int n = 0;
  friend constexpr bool operator==(const BoxId&, const BoxId&) = default;
};

}  // namespace tabulix
