// The object names an open main window, start page, canvas and graph window must have: tests,
// the accessibility tree and style rules find the windows' parts by these names, whatever the
// classes and files are called. A name missing here is a part renamed or lost.
#include <QApplication>
#include <QStringList>
#include <QTest>

#include "canvas/scheme_canvas.h"
#include "graph/graph_window.h"
#include "platform/chrome_button.h"
#include "shell/start_page.h"
#include "shell/texts.h"
#include "shell/top_bar.h"
#include "shell_fixture.h"

namespace tabulix::test {
namespace {

// "T%1" with 1..count expands to T1, T2, ...
QStringList Numbered(const char* pattern, int count, int first = 1) {
  // The loop runs from first to first + count - 1, so a count of zero or less gives an empty list;
  // for example Numbered("Picture12_%1", 9, 0) gives Picture12_0 through Picture12_8.
  QStringList names;
  for (int n = first; n < first + count; ++n) names << QString::fromLatin1(pattern).arg(n);
  return names;
}

// Splits on every single space, so the name strings must have exactly one space between names and
// none at either end.
QStringList Words(const char* words) { return QString::fromLatin1(words).split(QLatin1Char(' ')); }

// The names of `expected` that neither `root` nor any object under it carries.
QStringList Missing(QObject* root, const QStringList& expected) {
  QStringList missing;
  // findChild searches all descendants, not only direct children, and the root itself is checked
  // first, so a part counts wherever it sits under root.
  for (const QString& name : expected)
    if (root->objectName() != name && !root->findChild<QObject*>(name)) missing << name;
  // An empty list means every expected name was found; comparing it with an empty list makes a
  // failure print exactly the absent names.
  return missing;
}

// The four windows are checked in the order a user reaches them: the main window and start page
// after the start, the canvas after a new scheme, and the graph window after the Graph caption is
// clicked.
TEST_F(ShellTest, AnOpenProgramHasEveryNamedPart) {
  MainWindow& w = Started();

  const QStringList mainWindow =
      Words("MDIForm1 mdiArea topBar mnuShared mnuOpen mnuGraph mnuPrint mnuOptions mnuHelp mnuAbout minimise exit "
            "maximise restore sidePanel sidePanelBackground lblABoxHint cmdAnalyze lblCleared LabelBorders "
            "LabelFontBold equat1 Label21 Text4 lblABox cmdClear LabelFontBoldMark Label4 Label19 LabelBordersMark "
            "lblTracker lblEnterFormula cmdWizard taskBar cmdSwitchToScheme cmdSwitchToGraph lblCalculate Text1 "
            "mnuSharedOpen mnuSharedSave");
  EXPECT_EQ(Missing(&w, mainWindow), QStringList());

  // ASSERT rather than EXPECT because Missing would dereference a null start page.
  ASSERT_NE(w.startPage(), nullptr);
  const QStringList startPage =
      Words("enters entersPanel lblSchemeWizard lblOpenSaved File1 lblOpen lblDelete imgQuickHelp lblQuickHelp "
            "lblNewScheme imgBlankScheme lblClose lblOpenSample lblSampleFieldPlanting lblSampleApplianceCost "
            "lblSamplePackaging lblSampleDisposableIncome lblChooseTemplate") +
      Numbered("imgTemplate%1", 6);
  EXPECT_EQ(Missing(w.startPage(), startPage), QStringList());

  w.NewScheme();
  // Lets pending events run before the canvas is looked up.
  QApplication::processEvents();
  ASSERT_NE(w.canvas(), nullptr);
  // The numbered groups give Picture12_0 to Picture12_8, T1 to T60, A1 to A12, L1 to L20 and
  // Option1 to Option12.
  const QStringList canvas =
      Words("frmCustom cross Label2 Picture1 Picture2 Picture3 Picture4 Picture5 Picture6 Picture7 Picture8 Picture9 "
            "Picture10 Heading pic lblPieCaption tools Image1 Image2 Image3 Image4 Image5 Image6 Check1 Check2 Check3 "
            "mnuLabels mnuJustification mnuLeft mnuCenter mnuRight mnuBorder mnuFontBold mnuGraphical mnuAnswer "
            "mnuTwoDecimals mnuFourDecimals mnuRecalculate mnuFormulaData mnuCopyAnswer mnuPopup mnuClearInputs "
            "mnuClearAnswers mnuUnselect mnuUndoBox mnuUndo mnuRedo mnuOperate mnuAdd mnuMultiply mnuAverage mnuSquare "
            "mnuSquared mnuCosOperations mnuCos mnuICos mnuSinOperations mnuSin mnuISin mnuTanOperations mnuTan mnuITan "
            "mnuAddPrev mnuSubPrev mnuMultPrev mnuDivPrev mnuGroup") +
      Numbered("Picture12_%1", 9, 0) + Numbered("T%1", 60) + Numbered("A%1", 12) + Numbered("L%1", 20) +
      Numbered("Option%1", 12);
  EXPECT_EQ(Missing(w.canvas(), canvas), QStringList());

  // Opens the graph window by clicking the top bar's caption, the way a user would, rather than by
  // calling the window directly.
  QTest::mouseClick(w.topBar()->Caption(QTr(shell_texts::kGraph)), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_NE(w.graphWindow(), nullptr);
  // Each numbered group covers nine rows, so, for example, lblRow1 to lblRow9 and Percent1 to
  // Percent9.
  const QStringList graph =
      Words("user toolbarStrip EnterData CreateGraph ClearData SendtoScheme CloseGraph chkHeading lblDate Heading "
            "dataPanel lblNameHead lblDataHead lblHint chart legend lblLegendHeader lblPercentSign lblTotal lblStatus") +
      Numbered("lblRow%1", 9) + Numbered("txtName%1", 9) + Numbered("txtData%1", 9) + Numbered("Swatch%1", 9) +
      Numbered("Legend%1", 9) + Numbered("LegendName%1", 9) + Numbered("LegendValue%1", 9) + Numbered("Percent%1", 9);
  EXPECT_EQ(Missing(w.graphWindow(), graph), QStringList());
}

}  // namespace
}  // namespace tabulix::test
