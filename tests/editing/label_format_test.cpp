// The Labels menu's formats, one label at a time and all labels at once.
#include "editing/label_format.h"

#include <gtest/gtest.h>

#include <string>

namespace tabulix::editing {
namespace {

void PutLabel(Scheme& scheme, int n, std::string text, double width) {
  scheme.EditLabel(n, [&](LabelBox& box) {
    box.inUse = true;
    box.text = std::move(text);
    box.width = width;
  });
}

// Labels on each side of the 16-character line, narrower and wider than the set width.
Scheme Labelled() {
  Scheme scheme;
  PutLabel(scheme, 1, "Area", 900);                      // short and narrow
  PutLabel(scheme, 2, "Field area (m2)", 2700);          // 15 characters, wider than 1500
  PutLabel(scheme, 3, "Field length (m)", 1000);         // 16 characters: keeps its width
  PutLabel(scheme, 4, "\xc3\xa9t\xc3\xa9 2024 (m\xc2\xb2) A", 1100);  // 15 characters in 18 bytes
  scheme.EditLabel(5, [](LabelBox& box) { box.width = 800; });  // not placed
  return scheme;
}

TEST(LabelFormat, BoldOnAllLabelsSizesEachPlacedLabelAsTheOneLabelCommand) {
  Scheme one = Labelled();
  for (int n = 1; n <= 4; ++n) SetLabelFontBold(one, n, true);
  Scheme all = Labelled();
  SetAllLabelsFontBold(all, true);

  const double widths[] = {1500, 1500, 1000, 1500};
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(all.Label(n), one.Label(n)) << "label " << n;
    EXPECT_EQ(all.Label(n).width, widths[n - 1]) << "label " << n;
    EXPECT_TRUE(all.Label(n).bold) << "label " << n;
  }
  // Every label is bold, a label not placed too, but its width waits for its text.
  for (int n = 5; n <= Scheme::kLabels; ++n) EXPECT_TRUE(all.Label(n).bold) << "label " << n;
  EXPECT_EQ(all.Label(5).width, 800);

  // Off: boldness goes, every width stays.
  SetAllLabelsFontBold(all, false);
  for (int n = 1; n <= Scheme::kLabels; ++n) EXPECT_FALSE(all.Label(n).bold) << "label " << n;
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(all.Label(n).width, widths[n - 1]) << "label " << n;
}

TEST(LabelFormat, GraphicalTakesTheSameWidthRuleAsBold) {
  Scheme scheme = Labelled();
  for (int n = 1; n <= 3; ++n) SetLabelGraphical(scheme, n, true);
  EXPECT_EQ(scheme.Label(1).width, 1500);
  EXPECT_EQ(scheme.Label(2).width, 1500);
  EXPECT_EQ(scheme.Label(3).width, 1000);
  SetLabelGraphical(scheme, 1, false);
  EXPECT_EQ(scheme.Label(1).width, 1500);
  EXPECT_FALSE(scheme.Label(1).bold);
  EXPECT_FALSE(scheme.Label(1).border);
}

}  // namespace
}  // namespace tabulix::editing
