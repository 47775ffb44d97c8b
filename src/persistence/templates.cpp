/*
 * Builds the start page's ready-made layouts once and lays a chosen one out on a scheme.
 * SchemeTemplates holds, per layout, a tooltip and a list of boxes (kind, number, left and top in
 * twips). ApplyTemplate walks that list, placing and showing each box through the scheme's Edit
 * calls, then sets the next numbers past each kind's highest box.
 */
#include "persistence/templates.h"

#include <algorithm>

namespace tabulix::persistence {

namespace {
// Short names so each table row reads {kind, number, left, top}.
constexpr BoxKind I = BoxKind::Input;
constexpr BoxKind A = BoxKind::Answer;
constexpr BoxKind L = BoxKind::Label;
}  // namespace

const std::vector<SchemeTemplate>& SchemeTemplates() {
  // Built on the first call and kept for the program's life; its order is the start page's, and
  // ApplyTemplate's index counts into it. The two "8 Input - 2 Answer" entries differ: the first
  // sets its boxes in rows, the second in two columns.
  static const std::vector<SchemeTemplate> templates = {
      {TBX_TR("Templates", "7 Input - 3 Answer"),
       {{L, 1, 1850, 1900}, {I, 1, 3250, 1900}, {L, 2, 1850, 2500}, {I, 2, 3250, 2500}, {L, 3, 1850, 3100},
        {I, 3, 3250, 3100}, {L, 4, 1850, 3700}, {I, 4, 3250, 3700}, {L, 5, 6200, 3100}, {A, 1, 7580, 3100},
        {L, 6, 6200, 3700}, {A, 2, 7580, 3700}, {L, 7, 1800, 5600}, {L, 8, 3250, 5600}, {L, 9, 4700, 5600},
        {L, 10, 7580, 5600}, {I, 5, 1800, 6100}, {I, 6, 3250, 6100}, {I, 7, 4700, 6100}, {A, 3, 7580, 6100}}},
      {TBX_TR("Templates", "6 Input - 6 Answer"),
       {{L, 1, 1800, 1400}, {L, 2, 3250, 1400}, {L, 3, 4700, 1400}, {I, 1, 1800, 1900}, {I, 2, 3250, 1900},
        {I, 3, 4700, 1900}, {L, 4, 1800, 2600}, {L, 5, 3250, 2600}, {L, 6, 4700, 2600}, {I, 4, 1800, 3100},
        {I, 5, 3250, 3100}, {I, 6, 4700, 3100}, {L, 7, 1800, 4350}, {L, 8, 3250, 4350}, {L, 9, 4700, 4350},
        {A, 1, 1800, 4900}, {A, 2, 3250, 4900}, {A, 3, 4700, 4900}, {L, 10, 1800, 5600}, {L, 11, 3250, 5600},
        {L, 12, 4700, 5600}, {A, 4, 1800, 6100}, {A, 5, 3250, 6100}, {A, 6, 4700, 6100}}},
      {TBX_TR("Templates", "6 Input - 3 Answer"),
       {{L, 1, 1800, 1400}, {L, 2, 3250, 1400}, {L, 3, 4700, 1400}, {I, 1, 1800, 1900}, {I, 2, 3250, 1900},
        {I, 3, 4700, 1900}, {L, 4, 1800, 2600}, {L, 5, 3250, 2600}, {L, 6, 4700, 2600}, {I, 4, 1800, 3100},
        {I, 5, 3250, 3100}, {I, 6, 4700, 3100}, {L, 7, 1800, 5000}, {L, 8, 3250, 5000}, {L, 9, 4700, 5000},
        {A, 1, 1800, 5500}, {A, 2, 3250, 5500}, {A, 3, 4700, 5500}}},
      {TBX_TR("Templates", "4 Input - 4 Answer"),
       {{L, 1, 1850, 1900}, {I, 1, 3250, 1900}, {L, 2, 1850, 2500}, {I, 2, 3250, 2500}, {L, 3, 1850, 3700},
        {A, 1, 3250, 3700}, {L, 4, 1850, 4300}, {A, 2, 3250, 4300}, {L, 5, 6200, 1900}, {I, 3, 7580, 1900},
        {L, 6, 6200, 2500}, {I, 4, 7580, 2500}, {L, 7, 6200, 3700}, {A, 3, 7580, 3700}, {L, 8, 6200, 4300},
        {A, 4, 7580, 4300}}},
      {TBX_TR("Templates", "8 Input - 2 Answer"),
       {{L, 1, 1800, 1900}, {L, 2, 3300, 1900}, {L, 3, 4700, 1900}, {L, 4, 6100, 1900}, {L, 5, 7540, 1900},
        {I, 1, 1800, 2500}, {I, 2, 3300, 2500}, {I, 3, 4700, 2500}, {I, 4, 6100, 2500}, {A, 1, 7540, 2500},
        {L, 6, 1800, 3700}, {L, 7, 3300, 3700}, {L, 8, 4700, 3700}, {L, 9, 6100, 3700}, {L, 10, 7540, 3700},
        {I, 5, 1800, 4300}, {I, 6, 3300, 4300}, {I, 7, 4700, 4300}, {I, 8, 6100, 4300}, {A, 2, 7540, 4300}}},
      {TBX_TR("Templates", "8 Input - 2 Answer"),
       {{L, 1, 1850, 1900}, {I, 1, 3250, 1900}, {L, 2, 1850, 2500}, {I, 2, 3250, 2500}, {L, 3, 1850, 3100},
        {I, 3, 3250, 3100}, {L, 4, 1850, 3700}, {I, 4, 3250, 3700}, {L, 5, 1850, 4300}, {A, 1, 3250, 4300},
        {L, 6, 6200, 1900}, {I, 5, 7580, 1900}, {L, 7, 6200, 2500}, {I, 6, 7580, 2500}, {L, 8, 6200, 3100},
        {I, 7, 7580, 3100}, {L, 9, 6200, 3700}, {I, 8, 7580, 3700}, {L, 10, 6200, 4300}, {A, 2, 7580, 4300}}},
  };
  return templates;
}

void ApplyTemplate(Scheme& scheme, int index) {
  const auto& all = SchemeTemplates();
  // An index out of range returns before touching the scheme.
  if (index < 0 || index >= static_cast<int>(all.size())) return;
  // These hold the highest number per kind, not a count, so the order of the rows does not matter.
  int inputs = 0, answers = 0, labels = 0;
  for (const TemplateBox& box : all[static_cast<size_t>(index)].boxes) {
    // Generic, so one body serves the input, answer and label boxes of the three Edit calls; only
    // place and visibility change, and the text stays.
    auto place = [&box](auto& b) {
      b.left = box.left;
      b.top = box.top;
      b.inUse = true;
    };
    switch (box.kind) {
      case BoxKind::Input:
        scheme.EditInput(box.n, place);
        inputs = std::max(inputs, box.n);
        break;
      case BoxKind::Answer:
        scheme.EditAnswer(box.n, place);
        answers = std::max(answers, box.n);
        break;
      case BoxKind::Label:
        scheme.EditLabel(box.n, place);
        labels = std::max(labels, box.n);
        break;
    }
  }
  // A kind the template lacks gets 1. For "7 Input - 3 Answer" the highest input is 7, answer 3
  // and label 10, so the next numbers are 8, 4 and 11.
  scheme.nextInput = inputs + 1;
  scheme.nextAnswer = answers + 1;
  scheme.nextLabel = labels + 1;
}

}  // namespace tabulix::persistence
