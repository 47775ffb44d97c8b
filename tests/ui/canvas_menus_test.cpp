// The canvas menu, the Labels menu and its formatting, the side panel's label switches and the
// answer hover that marks the boxes a formula names.
#include <QAction>
#include <QTextEdit>

#include "canvas/scheme_canvas.h"
#include "canvas_fixture.h"

namespace tabulix::canvas_test {
namespace {

using CanvasMenus = CanvasTest;

// Clear All Inputs reaches T60 even though it was never added and is hidden. The answer is then
// recalculated: 4 + 5 + 1 = 10 before the clear, and 0 + 0 + 1 = 1 after it.
TEST_F(CanvasMenus, ClearAllInputsReachesHiddenInputsAndRecalculates) {
  AddInput();
  AddAnswer();
  Model().SetFormula(1, "I1 + I60 + 1");
  Editor().SetInputText(1, "4");
  Editor().SetInputText(60, "5");
  EXPECT_EQ(Model().AnswerText(1), "10");
  // The right press on the background opens mnuPopup before its entry is triggered.
  BackgroundPress(9000, 9000, Qt::RightButton);
  Action("mnuPopup", "mnuClearInputs")->trigger();
  EXPECT_EQ(Model().InputText(1), "0");
  EXPECT_EQ(Model().InputText(60), "0");
  EXPECT_EQ(Box("T", 1)->property("text").toString(), QStringLiteral("0"));
  EXPECT_EQ(Model().AnswerText(1), "1");
}

// Clear All Answers sets each answer's text to "0" but keeps the formulas. Unselect sets the
// active answer to 0, unchecks its option and repaints it in the non-active colour.
TEST_F(CanvasMenus, ClearAllAnswersKeepsFormulasAndUnselectClearsTheActiveAnswer) {
  AddAnswer();
  AddAnswer();
  Model().SetFormula(2, "1 + 1");
  Model().SetAnswerText(2, "2");
  Action("mnuPopup", "mnuClearAnswers")->trigger();
  EXPECT_EQ(Model().AnswerText(2), "0");
  EXPECT_EQ(Model().Formula(2), "1 + 1");

  Action("mnuPopup", "mnuUnselect")->trigger();
  EXPECT_EQ(Model().ActiveAnswer(), 0);
  EXPECT_FALSE(Find<QWidget>(QStringLiteral("Option2"))->property("checked").toBool());
  EXPECT_EQ(Base(Box("A", 2)), Q(tabulix::colours::kOtherAnswer));
}

// Whether Undo Box is enabled is set when the popup opens, so the same action reads disabled
// before the groups exist and enabled after the second right press.
TEST_F(CanvasMenus, UndoBoxIsOfferedOnlyWhileAGroupingBoxStands) {
  BackgroundPress(9000, 9000, Qt::RightButton);
  QAction* undo = Action("mnuPopup", "mnuUndoBox");
  EXPECT_FALSE(undo->isEnabled());
  Menu("mnuPopup")->close();

  // Two grouping boxes stand (as an opener leaves them); a Graphical label lies in the newer.
  AddLabel();
  Model().EditLabel(1, [](LabelBox& l) {
    l.left = 3000;
    l.top = 3000;
    l.back = tabulix::colours::kGroupFill;
    l.fore = tabulix::colours::kGroupedLabelText;
    l.border = true;
  });
  Model().EditGroup(1, [](GroupBox& g) { g = {1000, 1000, 1000, 1000, true}; });
  Model().EditGroup(2, [](GroupBox& g) { g = {2500, 2500, 3000, 3000, true}; });
  // The groups are written straight into the model, so the next free slot is set by hand.
  Model().nextGroupBox = 3;
  BackgroundPress(9000, 9000, Qt::RightButton);
  EXPECT_TRUE(undo->isEnabled());
  // Undo removes only the newest group: nextGroupBox drops from 3 to 2, and the label inside it
  // returns to white and black but keeps its border. The action stays enabled while group 1 still
  // stands.
  undo->trigger();
  EXPECT_FALSE(Model().Group(2).shown);
  EXPECT_TRUE(Model().Group(1).shown);
  EXPECT_EQ(Model().nextGroupBox, 2);
  EXPECT_EQ(Model().Label(1).back, tabulix::colours::kWhite);
  EXPECT_EQ(Model().Label(1).fore, tabulix::colours::kBlack);
  EXPECT_TRUE(Model().Label(1).border);
  EXPECT_TRUE(undo->isEnabled());
  undo->trigger();
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_EQ(Model().nextGroupBox, 1);
}

// The label is a QTextEdit, so the right press goes to its viewport to open mnuLabels. The
// alignment entry matching the label's current alignment is disabled: first Center, and Right once
// Right is chosen. Border's check mark follows the label.
TEST_F(CanvasMenus, LabelMenuMarksFollowTheLabel) {
  AddLabel();
  QWidget* port = static_cast<QTextEdit*>(Box("L", 1))->viewport();
  Press(port, {3, 3}, Qt::RightButton);
  ASSERT_TRUE(Menu("mnuLabels")->isVisible());
  EXPECT_FALSE(Action("mnuLabels", "mnuCenter")->isEnabled());
  EXPECT_TRUE(Action("mnuLabels", "mnuLeft")->isEnabled());
  EXPECT_TRUE(Action("mnuLabels", "mnuRight")->isEnabled());
  EXPECT_FALSE(Action("mnuLabels", "mnuBorder")->isChecked());
  EXPECT_FALSE(Action("mnuLabels", "mnuFontBold")->isChecked());
  EXPECT_FALSE(Action("mnuLabels", "mnuGraphical")->isChecked());
  // The menu does not count as leaving the label.
  EXPECT_EQ(Model().Label(1).back, tabulix::colours::kLabelBack);

  Action("mnuLabels", "mnuRight")->trigger();
  EXPECT_EQ(Model().Label(1).align, Align::Right);
  Action("mnuLabels", "mnuBorder")->trigger();
  EXPECT_TRUE(Model().Label(1).border);
  Menu("mnuLabels")->close();

  Press(port, {3, 3}, Qt::RightButton);
  EXPECT_FALSE(Action("mnuLabels", "mnuRight")->isEnabled());
  EXPECT_TRUE(Action("mnuLabels", "mnuCenter")->isEnabled());
  EXPECT_TRUE(Action("mnuLabels", "mnuBorder")->isChecked());
  Menu("mnuLabels")->close();
}

// Graphical sets label 1 ("Hello") to 1500 twips wide, bold, bordered and in the graphical colour.
// Switching it off clears bold, border and colour but leaves the width at 1500.
TEST_F(CanvasMenus, GraphicalOnAndOffAndFontBoldWidths) {
  AddLabel();
  AddLabel();
  Type(Box("L", 1), QStringLiteral("Hello"));
  QWidget* port1 = static_cast<QTextEdit*>(Box("L", 1))->viewport();
  Press(port1, {3, 3}, Qt::RightButton);
  Action("mnuLabels", "mnuGraphical")->trigger();
  const LabelBox& l1 = Model().Label(1);
  EXPECT_EQ(l1.width, 1500);
  EXPECT_TRUE(l1.bold);
  EXPECT_TRUE(l1.border);
  EXPECT_EQ(l1.back, tabulix::colours::kGraphicalLabel);
  EXPECT_EQ(Base(Box("L", 1)), Q(tabulix::colours::kGraphicalLabel));
  EXPECT_TRUE(Box("L", 1)->font().bold());

  Press(port1, {3, 3}, Qt::RightButton);
  EXPECT_TRUE(Action("mnuLabels", "mnuGraphical")->isChecked());
  Action("mnuLabels", "mnuGraphical")->trigger();
  EXPECT_EQ(l1.width, 1500);
  EXPECT_FALSE(l1.bold);
  EXPECT_FALSE(l1.border);
  EXPECT_EQ(l1.back, tabulix::colours::kWhite);

  // Font Bold widens only a short text and leaves the width when switched off.
  QWidget* port2 = static_cast<QTextEdit*>(Box("L", 2))->viewport();
  // At 16 characters the label is already wider than its default, so Font Bold leaves its width
  // unchanged.
  Type(Box("L", 2), QStringLiteral("sixteen letters!"));
  const double width2 = Model().Label(2).width;
  Press(port2, {3, 3}, Qt::RightButton);
  Action("mnuLabels", "mnuFontBold")->trigger();
  EXPECT_TRUE(Model().Label(2).bold);
  EXPECT_EQ(Model().Label(2).width, width2);
  // Font Bold switched on and then off on label 1 leaves its width at 1500.
  Press(port1, {3, 3}, Qt::RightButton);
  Action("mnuLabels", "mnuFontBold")->trigger();
  Press(port1, {3, 3}, Qt::RightButton);
  Action("mnuLabels", "mnuFontBold")->trigger();
  EXPECT_FALSE(Model().Label(1).bold);
  EXPECT_EQ(Model().Label(1).width, 1500);
  Menu("mnuLabels")->close();
}

// The side-panel setters act on all 20 labels. Afterwards, mnuBorder's check mark follows, while
// mnuFontBold's stays unchecked.
TEST_F(CanvasMenus, SidePanelSwitchesActOnAllLabels) {
  Canvas().SetAllLabelBorders(true);
  Canvas().SetAllLabelsBold(true);
  for (int n = 1; n <= 20; ++n) {
    EXPECT_TRUE(Model().Label(n).border);
    EXPECT_TRUE(Model().Label(n).bold);
  }
  EXPECT_TRUE(Action("mnuLabels", "mnuBorder")->isChecked());
  EXPECT_FALSE(Action("mnuLabels", "mnuFontBold")->isChecked());
  Canvas().SetAllLabelBorders(false);
  EXPECT_FALSE(Model().Label(20).border);
  EXPECT_FALSE(Action("mnuLabels", "mnuBorder")->isChecked());
}

// Hovering an answer with a formula shows "A<n> = formula" as its tooltip and tints each box the
// formula names in the active-answer colour. Inputs it does not name stay cyan, and an answer it
// does not name keeps the non-active colour.
TEST_F(CanvasMenus, HoverOverAnAnswerMarksWhatItsFormulaNames) {
  for (int i = 0; i < 12; ++i) AddInput();
  for (int i = 0; i < 10; ++i) AddAnswer();
  // Starts from a background hover so that nothing is marked beforehand.
  BackgroundHover(9000, 9000);
  const QColor pink = Q(tabulix::colours::kActiveAnswer);
  const QColor cyan(192, 255, 255);

  Hover(Box("A", 2));
  EXPECT_EQ(Box("A", 2)->toolTip(), QStringLiteral("Answer 2"));  // no formula: nothing marked
  EXPECT_EQ(Base(Box("T", 1)), cyan);

  Model().SetFormula(3, "I12 + I1");
  Hover(Box("A", 3));
  EXPECT_EQ(Box("A", 3)->toolTip(), QStringLiteral("A3 = I12 + I1"));
  EXPECT_EQ(Base(Box("T", 12)), pink);
  EXPECT_EQ(Base(Box("T", 1)), cyan);

  // The background hover takes the marks off again, returning T12 to cyan.
  BackgroundHover(9000, 9000);
  EXPECT_EQ(Base(Box("T", 12)), cyan);
  Model().SetFormula(4, "(I1 + A10)");
  Hover(Box("A", 4));
  EXPECT_EQ(Base(Box("T", 1)), pink);
  EXPECT_EQ(Base(Box("A", 10)), pink);
  EXPECT_EQ(Base(Box("A", 1)), Q(tabulix::colours::kOtherAnswer));
}

}  // namespace
}  // namespace tabulix::canvas_test
