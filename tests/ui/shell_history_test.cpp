// The undo history belongs to the open scheme: another scheme starts with an empty one.
#include <QTest>

#include "canvas/scheme_canvas.h"
#include "core/edit_history.h"
#include "shell/start_page.h"
#include "shell_fixture.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

using HistoryWiring = ShellTest;

TEST_F(HistoryWiring, ANewSchemeStartsWithAnEmptyHistory) {
  MainWindow& w = Started();
  QTest::mouseClick(w.startPage()->findChild<QWidget*>(QStringLiteral("lblNewScheme")), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_NE(w.canvas(), nullptr);
  QTest::mouseClick(w.canvas()->findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
  EXPECT_TRUE(HistoryOf(w.canvas()).CanUndo());

  w.NewScheme();
  QApplication::processEvents();
  ASSERT_NE(w.canvas(), nullptr);
  EXPECT_FALSE(HistoryOf(w.canvas()).CanUndo());
  EXPECT_FALSE(HistoryOf(w.canvas()).CanRedo());
  EXPECT_FALSE(w.canvas()->scheme().Input(1).inUse);
}

// A click on the canvas background gives the focus to the equation box: the keys undo the scheme
// there too.
TEST_F(HistoryWiring, CtrlZInTheEquationBoxUndoesTheScheme) {
  MainWindow& w = Started();
  w.NewScheme();
  QApplication::processEvents();
  SchemeCanvas* canvas = w.canvas();
  ASSERT_NE(canvas, nullptr);
  QTest::mouseClick(canvas->findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
  ASSERT_TRUE(canvas->scheme().Input(1).inUse);
  QWidget* text1 = w.findChild<QWidget*>(QStringLiteral("Text1"));
  QTest::keyClick(text1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(canvas->scheme().Input(1).inUse);
  QTest::keyClick(text1, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(canvas->scheme().Input(1).inUse);
}

}  // namespace
}  // namespace tabulix::test
