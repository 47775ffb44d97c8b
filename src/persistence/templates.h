// The six ready-made layouts of the start page. A template is a fixed arrangement of empty boxes
// built on a fresh scheme: each listed input, answer and label is shown at its place in twips
// with its text untouched (inputs empty, answers "0", labels empty), the selectors of its answers
// are shown (none switched on), and NextInput, NextLabel and NextAnswer continue after the boxes.
#pragma once

#include <string_view>
#include <vector>

#include "core/box_kind.h"
#include "core/scheme.h"
#include "core/ui_text.h"

namespace tabulix::persistence {

struct TemplateBox {
  BoxKind kind;
  int n;  // box number, from 1
  double left, top;
};

struct SchemeTemplate {
  UiText toolTip;  // the start page picture's tooltip
  std::vector<TemplateBox> boxes;
};

// In the start page's order: "7 Input - 3 Answer", "6 Input - 6 Answer", "6 Input - 3 Answer",
// "4 Input - 4 Answer", "8 Input - 2 Answer" (upper picture), "8 Input - 2 Answer" (lower).
const std::vector<SchemeTemplate>& SchemeTemplates();

// Lays template `index` (0-based, into SchemeTemplates()) out on `scheme`, which is fresh. An
// index out of range changes nothing.
void ApplyTemplate(Scheme& scheme, int index);

}  // namespace tabulix::persistence
