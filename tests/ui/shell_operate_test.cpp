// The Operate menu's formula reaches the side panel: equat1 with "Click to Assign".
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "canvas/scheme_canvas.h"
#include "shell/start_page.h"
#include "shell/side_panel.h"
#include "shell_fixture.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

using OperateWiring = ShellTest;

// Builds a mouse event with local and global positions and sends it straight to `w`. This lets the
// canvas see press, move and release without a real pointer. `button` is the button changing
// state, and `buttons` are those held after it.
void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

TEST_F(OperateWiring, SumOfSelectionOffersItsFormulaForAssignment) {
  MainWindow& w = Started();
  QTest::mouseClick(w.startPage()->findChild<QWidget*>(QStringLiteral("lblNewScheme")), Qt::LeftButton);
  QApplication::processEvents();
  SchemeCanvas* canvas = w.canvas();
  ASSERT_NE(canvas, nullptr);
  Scheme& scheme = Writable(canvas);
  for (int n = 1; n <= 2; ++n) {
    // Puts two in-use inputs on one row at left 1500 and 3000 twips, top 3000, so the drag band
    // below reaches both.
    scheme.EditInput(n, [n](InputBox& b) {
      b.inUse = true;
      b.left = 1500.0 * n;
      b.top = 3000;
    });
    // Inputs of 4 and 6 give the expected sum of 10.
    scheme.SetInputText(n, n == 1 ? "4" : "6");
  }
  // Answer 1 is made usable and selected so the summed result has a target box.
  scheme.EditAnswer(1, [](AnswerBox& b) { b.inUse = true; });
  scheme.SelectAnswer(1);
  // Someone was typing in equat1: "Press Enter when finished" shows.
  QLabel* clickToAssign = w.findChild<QLabel*>(QStringLiteral("Label4"));
  QLabel* pressEnter = w.findChild<QLabel*>(QStringLiteral("Label21"));
  // "Press Enter" is shown first, so the test can check that offering a formula hides it.
  pressEnter->show();

  // The band runs from (1200, 2700) to (4500, 3600) twips. It encloses the top-left corners of
  // both inputs, at (1500, 3000) and (3000, 3000).
  const QPoint from = Twips::ToPixels(1200, 2700), to = Twips::ToPixels(4500, 3600);
  Mouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  // This move has no button changing state but the left button held, as during a real drag.
  Mouse(canvas, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  Mouse(canvas, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  QMenu* operate = canvas->findChild<QMenu*>(QStringLiteral("mnuOperate"));
  // Releasing a band drawn over inputs must pop up the Operate menu.
  ASSERT_TRUE(operate->isVisible());
  operate->findChild<QAction*>(QStringLiteral("mnuAdd"))->trigger();
  operate->close();
  QApplication::processEvents();

  // The exact comparison pins the space-padded form " I1 + I2 ".
  EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("equat1"))->text(), QStringLiteral(" I1 + I2 "));
  EXPECT_TRUE(clickToAssign->isVisible());
  EXPECT_FALSE(pressEnter->isVisible());
  // The answer shows 4 + 6 = 10 at once, while the formula stays unstored until assigned.
  EXPECT_EQ(scheme.AnswerText(1), "10");
  EXPECT_EQ(scheme.Formula(1), "");  // stored only when the user assigns it
}

TEST_F(OperateWiring, AnOfferMadeByKeysIsTakenByKeys) {
  MainWindow& w = Started();
  w.activateWindow();
  // Key clicks reach only the focus widget, so the window must really be active before focus is
  // set on input 1.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::mouseClick(w.startPage()->findChild<QWidget*>(QStringLiteral("lblNewScheme")), Qt::LeftButton);
  QApplication::processEvents();
  SchemeCanvas* canvas = w.canvas();
  ASSERT_NE(canvas, nullptr);
  Scheme& scheme = Writable(canvas);
  for (int n = 1; n <= 2; ++n) {
    // Stacks the inputs vertically at left 1800, with tops 1920 and 2520 twips, so a band grown
    // downward from input 1 reaches input 2.
    scheme.EditInput(n, [n](InputBox& b) {
      b.inUse = true;
      b.left = 1800;
      b.top = 1320 + 600.0 * n;
    });
    scheme.SetInputText(n, n == 1 ? "4" : "6");
  }
  scheme.EditAnswer(1, [](AnswerBox& b) { b.inUse = true; });
  scheme.SelectAnswer(1);
  QWidget* input1 = canvas->findChild<QWidget*>(QStringLiteral("T1"));
  input1->setFocus(Qt::TabFocusReason);
  // A band over both inputs, the Menu key, "Sum of Selection".
  QTest::keyClick(input1, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(input1, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(input1, Qt::Key_Down, Qt::ShiftModifier);
  // The Menu key opens the Operate menu for the band. It is the keyboard counterpart of the drag
  // in the previous test.
  QTest::keyClick(input1, Qt::Key_Menu);
  QMenu* operate = canvas->findChild<QMenu*>(QStringLiteral("mnuOperate"));
  ASSERT_TRUE(operate->isVisible());
  operate->findChild<QAction*>(QStringLiteral("mnuAdd"))->trigger();
  operate->close();
  QApplication::processEvents();

  // "Click to Assign" has the focus: Space takes the offer.
  QWidget* clickToAssign = w.findChild<QWidget*>(QStringLiteral("Label4"));
  // After an offer made by keys, focus must land on "Click to Assign" so Space can accept it
  // without the mouse.
  ASSERT_EQ(w.focusWidget(), clickToAssign);
  QTest::keyClick(clickToAssign, Qt::Key_Space);
  // Assigning stores the formula with the same padding the panel showed.
  EXPECT_EQ(scheme.Formula(1), " I1 + I2 ");
  EXPECT_EQ(scheme.AnswerText(1), "10");
  // Accepting the offer hides it.
  EXPECT_FALSE(clickToAssign->isVisible());
}

}  // namespace
}  // namespace tabulix::test
