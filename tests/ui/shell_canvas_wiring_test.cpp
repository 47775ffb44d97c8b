// The main window with the real canvas: New Scheme, the switch buttons, the side panel's
// controls while a canvas is open, the label switches, closing and the autosave.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include "canvas/canvas_parts.h"
#include "canvas/scheme_canvas.h"
#include "shell/chrome.h"
#include "shell/start_page.h"
#include "shell/equation_box.h"
#include "shell/side_panel.h"
#include "shell/task_bar.h"
#include "shell/texts.h"
#include "shell/top_bar.h"
#include "shell_fixture.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

// These helpers start the program and open a canvas by clicking the way a user does. Settle
// flushes the queued work, including deferred deletes.
class CanvasWiring : public ShellTest {
 protected:
  // Starts the program and clicks "New Scheme" (or the "Blank Scheme" picture).
  SchemeCanvas& NewScheme(const char* control = "lblNewScheme") {
    MainWindow& w = Started();
    // The control is looked up by its object name on the start page and clicked with the left
    // button.
    QTest::mouseClick(w.startPage()->findChild<QWidget*>(QLatin1String(control)), Qt::LeftButton);
    Settle();
    EXPECT_NE(w.canvas(), nullptr);
    return *w.canvas();
  }
  // processEvents alone does not run DeferredDelete events. Sending them here makes widgets closed
  // with deleteLater actually go before checks such as canvas() == nullptr.
  static void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  template <class T = QWidget>
  T* Child(const char* name) {
    // This searches every descendant of the main window by object name and returns nullptr when
    // none matches; T defaults to QWidget.
    return window_->findChild<T*>(QLatin1String(name));
  }
  QStringList LastSessionFiles() const {
    // LastSession files are listed from the data folder first, then from its "resource" subfolder.
    // Each folder's names come in entryList's default name order.
    QStringList files = QDir(home_.DataFolder()).entryList({QStringLiteral("LastSession*")}, QDir::Files);
    files += QDir(home_.DataFolder() + QStringLiteral("/resource"))
                 .entryList({QStringLiteral("LastSession*")}, QDir::Files);
    return files;
  }
  // Marking input 1 in use and giving it the text "5" leaves the scheme with content, which is
  // what makes the autosave write files.
  static void UseInput1(SchemeCanvas& canvas) {
    Writable(canvas).EditInput(1, [](InputBox& box) { box.inUse = true; });
    Writable(canvas).SetInputText(1, "5");
  }
};

TEST_F(CanvasWiring, NewSchemeAndBlankSchemeOpenACanvasInPlaceOfTheStartPage) {
  // Both controls are tried in turn. Resetting window_ gives each one a fresh start page.
  for (const char* control : {"lblNewScheme", "imgBlankScheme"}) {
    window_.reset();
    SchemeCanvas& canvas = NewScheme(control);
    MainWindow& w = *window_;
    EXPECT_EQ(w.startPage(), nullptr) << control;
    // Exactly one sub-window remains, so the canvas replaced the start page instead of opening
    // beside it.
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1) << control;
    QMdiSubWindow* sub = w.mdiArea()->subWindowList().front();
    EXPECT_EQ(sub->widget(), &canvas);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_TRUE(w.taskBar()->SwitchToScheme()->isEnabled());
    EXPECT_FALSE(w.taskBar()->SwitchToGraph()->isEnabled());
    for (const char* name : {"equat1", "cmdAnalyze", "cmdClear", "LabelBordersMark", "LabelFontBoldMark"})
      EXPECT_TRUE(Child(name)->isEnabled()) << name;
    // The wizard stays off until an answer is selected, as the next test shows.
    EXPECT_FALSE(Child("cmdWizard")->isEnabled());
  }
}

// Selecting answer 2 names it in lblABox, hides the hint, puts its formula in equat1 and enables
// the wizard. Unselecting restores the "no active answers" state.
TEST_F(CanvasWiring, SelectingAnAnswerShowsItInTheSidePanel) {
  SchemeCanvas& canvas = NewScheme();
  Writable(canvas).SetFormula(2, "(I1 * I2)");
  Writable(canvas).SelectAnswer(2);
  EXPECT_EQ(Child<QLabel>("lblABox")->text(), QStringLiteral("Answer 2 Active"));
  EXPECT_FALSE(Child("lblABoxHint")->isVisible());
  EXPECT_EQ(Child<QLineEdit>("equat1")->text(), QStringLiteral("(I1 * I2)"));
  EXPECT_TRUE(Child("cmdWizard")->isEnabled());
  Writable(canvas).UnselectAnswers();
  EXPECT_EQ(Child<QLabel>("lblABox")->text(), QTr(shell_texts::kNoActiveAnswers));
  EXPECT_TRUE(Child("lblABoxHint")->isVisible());
  EXPECT_FALSE(Child("cmdWizard")->isEnabled());
}

// Clicking LabelBordersMark checks the canvas action mnuBorder along with its own mark.
// LabelFontBoldMark sets its mark and every label's bold flag but leaves mnuFontBold as it was. A
// second click on each clears the marks and all the labels again.
TEST_F(CanvasWiring, LabelBordersSetsTheBorderMarkWhileLabelFontBoldLeavesItsMark) {
  SchemeCanvas& canvas = NewScheme();
  QAction* border = canvas.findChild<QAction*>(QStringLiteral("mnuBorder"));
  QAction* bold = canvas.findChild<QAction*>(QStringLiteral("mnuFontBold"));
  ASSERT_TRUE(border && bold);
  const bool boldMarkBefore = bold->isChecked();

  QTest::mouseClick(Child("LabelBordersMark"), Qt::LeftButton);
  EXPECT_EQ(Child<QLabel>("LabelBordersMark")->text(), QStringLiteral("X"));
  EXPECT_TRUE(border->isChecked());
  QTest::mouseClick(Child("LabelFontBoldMark"), Qt::LeftButton);
  EXPECT_EQ(Child<QLabel>("LabelFontBoldMark")->text(), QStringLiteral("X"));
  EXPECT_EQ(bold->isChecked(), boldMarkBefore);
  // Labels are numbered from 1 to Scheme::kLabels inclusive.
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    EXPECT_TRUE(canvas.scheme().Label(n).border) << n;
    EXPECT_TRUE(canvas.scheme().Label(n).bold) << n;
  }

  QTest::mouseClick(Child("LabelBordersMark"), Qt::LeftButton);
  QTest::mouseClick(Child("LabelFontBoldMark"), Qt::LeftButton);
  EXPECT_EQ(Child<QLabel>("LabelBordersMark")->text(), QString());
  EXPECT_FALSE(border->isChecked());
  EXPECT_EQ(bold->isChecked(), boldMarkBefore);
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    EXPECT_FALSE(canvas.scheme().Label(n).border) << n;
    EXPECT_FALSE(canvas.scheme().Label(n).bold) << n;
  }
}

TEST_F(CanvasWiring, TheCanvasCloseImageResetsThePanelAndDisablesSwitchToScheme) {
  SchemeCanvas& canvas = NewScheme();
  Writable(canvas).SelectAnswer(1);
  QTest::mouseClick(Child("LabelBordersMark"), Qt::LeftButton);
  // Image5 is the canvas's close tool.
  QTest::mouseClick(canvas.findChild<QWidget*>(QStringLiteral("Image5")), Qt::LeftButton);
  Settle();
  EXPECT_EQ(window_->canvas(), nullptr);
  EXPECT_TRUE(window_->mdiArea()->subWindowList().isEmpty());
  EXPECT_FALSE(window_->taskBar()->SwitchToScheme()->isEnabled());
  EXPECT_EQ(Child<QLabel>("lblABox")->text(), QTr(shell_texts::kNoActiveAnswers));
  EXPECT_EQ(Child<QLabel>("LabelBordersMark")->text(), QString());
  for (const char* name : {"equat1", "cmdAnalyze", "cmdClear", "cmdWizard", "LabelBordersMark"})
    EXPECT_FALSE(Child(name)->isEnabled()) << name;
  // Closing wrote no LastSession file, because nothing in the scheme was in use.
  EXPECT_TRUE(LastSessionFiles().isEmpty());  // input 1 was never used
}

// New Scheme over a scheme whose input 1 is in use writes four LastSession files before the blank
// canvas replaces it.
TEST_F(CanvasWiring, NewSchemeAutosavesTheOpenSchemeBeforeTheBlankOneShows) {
  SchemeCanvas& first = NewScheme();
  UseInput1(first);
  window_->ShowStartPage();
  QTest::mouseClick(window_->startPage()->findChild<QWidget*>(QStringLiteral("lblNewScheme")), Qt::LeftButton);
  Settle();
  // This order can only come from ".tbx" lying alone in the data folder and ".Grf", ".tbx2",
  // ".tbx3" lying in "resource". Inside one folder the name order is case-insensitive, so ".Grf"
  // would sort before ".tbx".
  EXPECT_EQ(LastSessionFiles(), (QStringList{QStringLiteral("LastSession.tbx"), QStringLiteral("LastSession.Grf"),
                                             QStringLiteral("LastSession.tbx2"), QStringLiteral("LastSession.tbx3")}));
  ASSERT_NE(window_->canvas(), nullptr);
  // The canvas now open is the blank one: its input 1 is unused, and it is still the only
  // sub-window.
  EXPECT_FALSE(window_->canvas()->scheme().Input(1).inUse);
  EXPECT_EQ(window_->mdiArea()->subWindowList().size(), 1);
}

TEST_F(CanvasWiring, ClosingTheMainWindowAutosavesTheOpenScheme) {
  UseInput1(NewScheme());
  window_->close();
  Settle();
  EXPECT_TRUE(LastSessionFiles().contains(QStringLiteral("LastSession.tbx")));
}

TEST_F(CanvasWiring, SwitchToSchemeBringsTheCanvasBackAndClosesTheStartPage) {
  SchemeCanvas& canvas = NewScheme();
  // The top bar's "Open" caption shows the start page as the active sub-window while the canvas
  // stays open behind it.
  QTest::mouseClick(window_->topBar()->Caption(QTr(shell_texts::kOpen)), Qt::LeftButton);
  ASSERT_NE(window_->startPage(), nullptr);
  EXPECT_EQ(window_->mdiArea()->activeSubWindow()->widget(), window_->startPage());
  // SwitchToScheme closes the start page (checked after Settle) and makes the canvas active again.
  QTest::mouseClick(window_->taskBar()->SwitchToScheme(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(window_->startPage(), nullptr);
  EXPECT_EQ(window_->mdiArea()->activeSubWindow()->widget(), &canvas);
}

TEST_F(CanvasWiring, Text1ShowsTheResolvedTextOfTheLastFormulaAfterAnInputChange) {
  SchemeCanvas& canvas = NewScheme();
  Scheme& scheme = Writable(canvas);
  // Inputs 1 and 2 and answer 1 are marked in use directly on the scheme, without going through
  // the editor.
  for (int n : {1, 2}) scheme.EditInput(n, [](InputBox& box) { box.inUse = true; });
  scheme.EditAnswer(1, [](AnswerBox& box) { box.inUse = true; });
  scheme.SetFormula(1, "(I1 * I2)");
  // The input texts are set through the canvas's own editor, so the change takes the path that
  // updates the task bar.
  SchemeEditor& editor = EditorOf(canvas);  // as the canvas edits it
  editor.SetInputText(2, "3");
  editor.SetInputText(1, "5");
  // Answer 1 is I1 * I2 = 5 * 3 = 15. Text1 shows the formula with each reference replaced by its
  // input's text: "(5 * 3)".
  EXPECT_EQ(scheme.AnswerText(1), "15");
  EXPECT_EQ(window_->taskBar()->EquationField()->text().toStdString(), "(5 * 3)");
}

}  // namespace
}  // namespace tabulix::test
