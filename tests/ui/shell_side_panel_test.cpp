// The side panel's own controls: active-answer caption, tracker with its "C", "Cleared" note.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/chrome.h"
#include "shell/side_panel.h"
#include "shell/texts.h"
#include "shell_fixture.h"

namespace tabulix::test {
namespace {

// Panel() returns the started main window's side panel. Child<T> finds a panel descendant of type
// T by object name, with T defaulting to QWidget.
class SidePanelTest : public ShellTest {
 protected:
  SidePanel& Panel() { return *Started().sidePanel(); }
  template <class T = QWidget>
  T* Child(const char* name) {
    return Panel().findChild<T*>(QLatin1String(name));
  }
};

TEST_F(SidePanelTest, ActiveAnswerCaptionHintFormulaAndWizard) {
  SidePanel& panel = Panel();
  panel.SetCanvasOpen(true);
  // The answer number fills the caption "Answer N Active", and the formula fills equat1.
  panel.SetActiveAnswer(3, QStringLiteral("(I1 * I2)"));
  EXPECT_EQ(Child<QLabel>("lblABox")->text(), QStringLiteral("Answer 3 Active"));
  EXPECT_FALSE(Child("lblABoxHint")->isVisible());
  EXPECT_EQ(Child<QLineEdit>("equat1")->text(), QStringLiteral("(I1 * I2)"));
  EXPECT_TRUE(Child("cmdWizard")->isEnabled());
  EXPECT_EQ(panel.ActiveAnswer(), 3);

  // Zero means no active answer. The caption reverts to the no-answers text, the hint shows,
  // equat1 empties and the wizard is disabled.
  panel.SetActiveAnswer(0, QString());
  EXPECT_EQ(Child<QLabel>("lblABox")->text(), QTr(shell_texts::kNoActiveAnswers));
  EXPECT_TRUE(Child("lblABoxHint")->isVisible());
  EXPECT_EQ(Child<QLineEdit>("equat1")->text(), QString());
  EXPECT_FALSE(Child("cmdWizard")->isEnabled());
}

TEST_F(SidePanelTest, ClosingTheCanvasResetsThePanel) {
  SidePanel& panel = Panel();
  // cmdWizard is left out of this list. The previous test shows it also depends on the active
  // answer.
  panel.SetCanvasOpen(true);
  for (const char* name : {"equat1", "cmdAnalyze", "cmdClear", "LabelBordersMark", "LabelFontBoldMark"})
    EXPECT_TRUE(Child(name)->isEnabled()) << name;
  panel.SetActiveAnswer(2, QStringLiteral("I1"));
  QTest::mouseClick(Child("LabelBordersMark"), Qt::LeftButton);
  // Clicking the caption label, not only its mark, must toggle the bold mark.
  QTest::mouseClick(Child("LabelFontBold"), Qt::LeftButton);  // the caption toggles too
  EXPECT_TRUE(panel.LabelBordersMarked());
  EXPECT_TRUE(panel.LabelFontBoldMarked());
  EXPECT_EQ(Child<QLabel>("LabelFontBoldMark")->text(), QStringLiteral("X"));

  // Closing the canvas resets everything even though answer 2 was active. Controls go disabled,
  // marks are cleared, the caption reverts, Label21 hides and the active answer becomes 0.
  panel.SetCanvasOpen(false);
  for (const char* name : {"equat1", "cmdAnalyze", "cmdClear", "cmdWizard", "LabelBordersMark", "LabelFontBoldMark"})
    EXPECT_FALSE(Child(name)->isEnabled()) << name;
  EXPECT_FALSE(panel.LabelBordersMarked());
  EXPECT_EQ(Child<QLabel>("LabelBordersMark")->text(), QString());
  EXPECT_EQ(Child<QLabel>("LabelFontBoldMark")->text(), QString());
  EXPECT_EQ(Child<QLabel>("lblABox")->text(), QTr(shell_texts::kNoActiveAnswers));
  EXPECT_EQ(Child<QLineEdit>("equat1")->text(), QString());
  EXPECT_FALSE(Child("Label21")->isVisible());
  EXPECT_EQ(panel.ActiveAnswer(), 0);
}

TEST_F(SidePanelTest, TrackerClearButtonTurnsYellowWithTextAndBackWhenClicked) {
  SidePanel& panel = Panel();
  QWidget* c = Child("Label19");
  // The "C" button starts in the bar colour.
  EXPECT_EQ(c->palette().color(QPalette::Window), chrome::kBar);
  EXPECT_EQ(Child("Text4")->toolTip(), QStringLiteral("Tracks Operator Drops"));
  panel.SetTrackerText(QStringLiteral("I1 + I2"));
  // Any tracker text turns it pure yellow.
  EXPECT_EQ(c->palette().color(QPalette::Window), QColor(255, 255, 0));
  // Clicking clears the tracker text and resets the colour, which is checked against an explicit
  // RGB value.
  QTest::mouseClick(c, Qt::LeftButton);
  EXPECT_EQ(panel.TrackerText(), QString());
  EXPECT_EQ(c->palette().color(QPalette::Window), QColor(17, 64, 98));
}

TEST_F(SidePanelTest, ClearedNoteHidesAfter1200Ms) {
  SidePanel& panel = Panel();
  QWidget* note = Child("lblCleared");
  EXPECT_FALSE(note->isVisible());
  panel.ShowCleared();
  EXPECT_TRUE(note->isVisible());
  // At 1000 ms, still under the 1200 ms delay, the note must still show.
  QTest::qWait(1000);
  EXPECT_TRUE(note->isVisible());
  // Polls every 20 ms for up to 1500 ms more so timer jitter does not fail the test, then requires
  // the note hidden.
  for (int waited = 0; note->isVisible() && waited < 1500; waited += 20) QTest::qWait(20);
  EXPECT_FALSE(note->isVisible());
}

TEST_F(SidePanelTest, MarksDoNothingWithoutACanvas) {
  SidePanel& panel = Panel();
  // Without SetCanvasOpen(true) the mark is disabled, so a click must not toggle it.
  QTest::mouseClick(Child("LabelBordersMark"), Qt::LeftButton);
  EXPECT_FALSE(panel.LabelBordersMarked());
}

}  // namespace
}  // namespace tabulix::test
