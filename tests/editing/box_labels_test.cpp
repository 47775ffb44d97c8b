// Which label a box belongs to, and what a screen reader is told about the box.
#include <gtest/gtest.h>

#include "editing/box_labels.h"

namespace tabulix::editing {
namespace {

void PutInput(Scheme& scheme, int n, double left, double top) {
  scheme.EditInput(n, [&](InputBox& box) {
    box.inUse = true;
    box.left = left;
    box.top = top;
  });
}

void PutAnswer(Scheme& scheme, int n, double left, double top) {
  scheme.EditAnswer(n, [&](AnswerBox& box) {
    box.inUse = true;
    box.left = left;
    box.top = top;
  });
}

void PutLabel(Scheme& scheme, int n, double left, double top, std::string text, double width = 2700,
              double height = 345) {
  scheme.EditLabel(n, [&](LabelBox& box) {
    box.inUse = true;
    box.left = left;
    box.top = top;
    box.width = width;
    box.height = height;
    box.text = std::move(text);
  });
}

// A form laid out as the sample schemes are: labels left of their inputs, answers further right
// with labels of their own between.
class FormLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    PutLabel(scheme, 1, 1800, 1500, "Field length (m)");
    PutInput(scheme, 1, 4620, 1500);
    PutLabel(scheme, 2, 1800, 2100, "Field width (m)");
    PutInput(scheme, 2, 4620, 2100);
    PutLabel(scheme, 7, 6180, 1500, "Field area (m2)");
    PutAnswer(scheme, 1, 9000, 1500);
    PutAnswer(scheme, 2, 9000, 2100);  // no label of its own on its row
    scheme.SetFormula(1, "I1 * I2");
  }
  Scheme scheme;
};

TEST_F(FormLabels, EachBoxTakesTheNearestLabelLeftOnItsRow) {
  EXPECT_EQ(LabelOfBox(scheme, BoxKind::Input, 1), 1);
  EXPECT_EQ(LabelOfBox(scheme, BoxKind::Input, 2), 2);
  // Label 1 is on answer 1's row too, but farther, and input 1 stands between.
  EXPECT_EQ(LabelOfBox(scheme, BoxKind::Answer, 1), 7);
}

TEST_F(FormLabels, ALabelWithAnotherBoxBetweenIsThatBoxsNotThisOne) {
  // Answer 2's row has label 2 far left, but input 2 stands between them; above it is only
  // answer 1, and label 7 lies left of answer 2's column.
  EXPECT_EQ(LabelOfBox(scheme, BoxKind::Answer, 2), 0);
}

TEST_F(FormLabels, WithoutALabelOnTheRowTheOneDirectlyAboveCounts) {
  PutLabel(scheme, 3, 8900, 900, "Results", 1500);
  EXPECT_EQ(LabelOfBox(scheme, BoxKind::Answer, 2), 3);  // a heading over the column names each box
  EXPECT_EQ(LabelOfBox(scheme, BoxKind::Answer, 1), 7);  // the row's label still wins
}

TEST_F(FormLabels, BlankHiddenAndDiscardedThingsDoNotCount) {
  scheme.EditLabel(1, [](LabelBox& box) { box.text = " \r\n "; });
  EXPECT_EQ(LabelOfBox(scheme, BoxKind::Input, 1), 0);
  scheme.EditLabel(2, [](LabelBox& box) { box.inUse = false; });
  EXPECT_EQ(LabelOfBox(scheme, BoxKind::Input, 2), 0);
  scheme.EditAnswer(1, [](AnswerBox& box) { box.discarded = true; });
  EXPECT_EQ(LabelOfBox(scheme, BoxKind::Answer, 1), 0);
  EXPECT_EQ(LabelOfBox(scheme, BoxKind::Input, 3), 0);  // never placed
}

TEST_F(FormLabels, MovingALabelOrABoxMovesTheTie) {
  // Label 7 moved onto input 2's row, right next to it: closer than label 2.
  PutLabel(scheme, 7, 3300, 2100, "Field area (m2)", 1500);
  EXPECT_EQ(LabelOfBox(scheme, BoxKind::Input, 2), 7);
  // Input 1 moved where no label is, then a label put right above it.
  PutInput(scheme, 1, 12000, 6000);
  EXPECT_EQ(LabelOfBox(scheme, BoxKind::Input, 1), 0);
  PutLabel(scheme, 3, 11800, 5500, "Spare");
  EXPECT_EQ(LabelOfBox(scheme, BoxKind::Input, 1), 3);
}

TEST_F(FormLabels, TheDescriptionIsTheLabelOnOneLineAndAnAnswersFormula) {
  PutLabel(scheme, 2, 1800, 2100, "Field\r\nwidth   (m) ");
  struct Case {
    BoxKind kind;
    int n;
    const char* description;
  };
  const Case cases[] = {
      {BoxKind::Input, 1, "Field length (m)"},
      {BoxKind::Input, 2, "Field width (m)"},
      {BoxKind::Answer, 1, "Field area (m2). Formula: I1 * I2"},
      {BoxKind::Answer, 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoxDescription(scheme, c.kind, c.n, LabelOfBox(scheme, c.kind, c.n)), c.description) << c.n;
  }
  scheme.SetFormula(2, "(A1 * 2) + I2");
  EXPECT_EQ(BoxDescription(scheme, BoxKind::Answer, 2, 0), "Formula: (A1 * 2) + I2");
  PutLabel(scheme, 7, 6180, 1500, "Area:");
  EXPECT_EQ(BoxDescription(scheme, BoxKind::Answer, 1, 7), "Area: Formula: I1 * I2");
}

}  // namespace
}  // namespace tabulix::editing
