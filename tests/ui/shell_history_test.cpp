// The undo history belongs to the open scheme: another scheme starts with an empty one.
#include <QTest>

#include "canvas/frm_custom.h"
#include "core/edit_history.h"
#include "shell/enters.h"
#include "shell_fixture.h"

namespace tabulix::test {
namespace {

using HistoryWiring = ShellTest;

TEST_F(HistoryWiring, ANewSchemeStartsWithAnEmptyHistory) {
  MDIForm1& w = Started();
  QTest::mouseClick(w.startPage()->findChild<QWidget*>(QStringLiteral("lblNewScheme")), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_NE(w.canvas(), nullptr);
  QTest::mouseClick(w.canvas()->findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
  EXPECT_TRUE(w.canvas()->History().CanUndo());

  w.NewScheme();
  QApplication::processEvents();
  ASSERT_NE(w.canvas(), nullptr);
  EXPECT_FALSE(w.canvas()->History().CanUndo());
  EXPECT_FALSE(w.canvas()->History().CanRedo());
  EXPECT_FALSE(w.canvas()->scheme().Input(1).inUse);
}

}  // namespace
}  // namespace tabulix::test
