// The main window's frame and its windows' order: resizing from the edges and corners (the
// offscreen platform takes no resize, so the window follows the pointer as it does on X11
// without a window manager), the top bar keeping its clicks, the tip of the day shown once the
// main window's first frame is painted, and every secondary window a transient child of the main
// window.
#include <QMdiArea>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QWindow>
#include <set>
#include <string>
#include <vector>

#include "canvas/builder_routes.h"
#include "canvas/canvas_parts.h"
#include "canvas/scheme_canvas.h"
#include "graph/graph_host.h"
#include "platform/frame_resize.h"
#include "shell/start_page.h"
#include "shell/formula_commands.h"
#include "shell/tip_dialog.h"
#include "shell/scheme_commands.h"
#include "shell/options_dialog.h"
#include "shell/texts.h"
#include "shell/top_bar.h"
#include "shell/task_bar.h"
#include "shell_fixture.h"

namespace tabulix::test {
namespace {

class WindowFrame : public ShellTest {
 protected:
  MainWindow& Placed() {
    MainWindow& w = Started();
    w.setGeometry(100, 80, 973, 592);
    QApplication::processEvents();
    return w;
  }
  static QWindow* Handle(MainWindow& w) { return w.windowHandle(); }
  // A drag through the window as the pointer gives it: press at `from` (window coordinates),
  // then moves to the screen points `by` away from there, release.
  static void Drag(MainWindow& w, QPoint from, QPoint by) {
    QWindow* handle = Handle(w);
    const QPoint pressed = handle->mapToGlobal(from);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) {
      QTest::mouseMove(handle, handle->mapFromGlobal(pressed + by * step / 4));
      QApplication::processEvents();
    }
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(pressed + by));
    QApplication::processEvents();
  }
  static bool OnFrame(MainWindow& w, QPoint at) {
    QWidget* under = w.childAt(at);
    return under && under->objectName().startsWith(QStringLiteral("resize"));
  }
};

TEST_F(WindowFrame, TheFrameShowsResizeCursorsAndLeavesEveryBarButtonItsClicks) {
  MainWindow& w = Placed();
  const int r = w.width() - 1;
  const int b = w.height() - 1;
  const struct {
    QPoint at;
    Qt::CursorShape cursor;
  } frame[] = {{{0, 0}, Qt::SizeFDiagCursor},      {{r, b}, Qt::SizeFDiagCursor},
               {{r, 0}, Qt::SizeBDiagCursor},      {{0, b}, Qt::SizeBDiagCursor},
               {{2, 300}, Qt::SizeHorCursor},      {{r - 2, 300}, Qt::SizeHorCursor},
               {{500, 1}, Qt::SizeVerCursor},      {{500, b - 1}, Qt::SizeVerCursor},
               {{r - 3, 20}, Qt::SizeHorCursor},   {{4, b - 10}, Qt::SizeBDiagCursor}};
  for (const auto& f : frame) {
    ASSERT_TRUE(OnFrame(w, f.at)) << f.at.x() << "," << f.at.y();
    // The pointer moving over the strip that lies at that point.
    QWidget* strip = w.childAt(f.at);
    const QPointF local = strip->mapFrom(&w, f.at);
    QMouseEvent hover(QEvent::MouseMove, local, strip->mapToGlobal(local), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(strip, &hover);
    EXPECT_EQ(strip->cursor().shape(), f.cursor) << f.at.x() << "," << f.at.y();
  }
  // Inside the frame the window's own parts have the pointer.
  EXPECT_FALSE(OnFrame(w, QPoint(5, 300)));
  EXPECT_FALSE(OnFrame(w, QPoint(500, 5)));

  // The top bar's captions and buttons lie wholly inside the frame; of the task bar's controls,
  // which reach down to the window's bottom edge, the frame takes only what lies in it.
  const QRect inside = w.rect().adjusted(kResizeBorder, kResizeBorder, -kResizeBorder, -kResizeBorder);
  int controls = 0;
  for (QWidget* bar : {static_cast<QWidget*>(w.topBar()), static_cast<QWidget*>(w.taskBar())}) {
    for (QWidget* control : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!control->isVisible()) continue;
      ++controls;
      const QRect place(control->mapTo(&w, QPoint(0, 0)), control->size());
      if (bar == w.topBar()) {
        EXPECT_TRUE(inside.contains(place)) << control->objectName().toStdString();
      }
      const QRect open = place & inside;
      for (QPoint corner : {open.topLeft(), open.topRight(), open.bottomLeft(), open.bottomRight()}) {
        QWidget* under = w.childAt(corner);
        EXPECT_TRUE(under == control || control->isAncestorOf(under))
            << control->objectName().toStdString() << " at " << corner.x() << "," << corner.y();
      }
    }
  }
  EXPECT_GE(controls, 13);  // 7 captions, 3 window buttons, 2 switches, the equation box and its caption
  // A click on the top-left pixel of a caption is the caption's.
  ChromeButton* options = w.topBar()->Caption(QTr(shell_texts::kOptions));
  QTest::mouseClick(Handle(w), Qt::LeftButton, {}, options->mapTo(&w, QPoint(0, 0)));
  ASSERT_NE(w.optionsDialog(), nullptr);
  EXPECT_TRUE(w.optionsDialog()->isVisible());
}

TEST_F(WindowFrame, EdgesAndCornersResizeAndTheDocumentsLayOutAgainAsOnMaximise) {
  MainWindow& w = Placed();
  ASSERT_NE(w.startPage(), nullptr);
  const QRect start = w.geometry();
  auto documentFillsTheArea = [&w](QWidget* document) {
    auto* sub = qobject_cast<QMdiSubWindow*>(document->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->size(), w.mdiArea()->viewport()->size());
    EXPECT_EQ(w.mdiArea()->geometry().right(), w.width() - 1);
    EXPECT_EQ(w.taskBar()->geometry().bottom(), w.height() - 1);
    EXPECT_EQ(w.topBar()->width(), w.width());
  };

  Drag(w, QPoint(1, 1), QPoint(-120, -70));
  EXPECT_EQ(w.geometry(), QRect(start.topLeft() - QPoint(120, 70), start.size() + QSize(120, 70)));
  documentFillsTheArea(w.startPage());

  // The canvas as well, from the left edge: the right edge stays.
  w.NewScheme();
  ASSERT_NE(w.canvas(), nullptr);
  const QRect wide = w.geometry();
  Drag(w, QPoint(1, 300), QPoint(-60, 25));
  EXPECT_EQ(w.geometry(), QRect(wide.left() - 60, wide.top(), wide.width() + 60, wide.height()));
  documentFillsTheArea(w.canvas());

  // Never smaller than the least size; the top-left corner stays when the bottom-right is pulled.
  const QRect before = w.geometry();
  Drag(w, QPoint(w.width() - 1, w.height() - 1), QPoint(-2000, -2000));
  EXPECT_EQ(w.geometry(), QRect(before.topLeft(), w.minimumSize()));
  EXPECT_EQ(w.minimumSize(), QSize(Twips::ToPixels(11400), Twips::ToPixels(6000)));
  // The right button resizes nothing.
  const QRect least = w.geometry();
  QTest::mousePress(Handle(w), Qt::RightButton, {}, QPoint(w.width() - 1, w.height() - 1));
  QTest::mouseMove(Handle(w), QPoint(w.width() - 300, w.height() - 200));
  QTest::mouseRelease(Handle(w), Qt::RightButton, {}, QPoint(w.width() - 300, w.height() - 200));
  EXPECT_EQ(w.geometry(), least);
}

TEST_F(WindowFrame, AMaximisedWindowHasNoFrameToPull) {
  MainWindow& w = Placed();
  QTest::mouseClick(w.topBar()->MaximisePicture(), Qt::LeftButton);
  ASSERT_TRUE(w.isMaximized());
  EXPECT_FALSE(OnFrame(w, QPoint(0, 0)));
  EXPECT_FALSE(OnFrame(w, QPoint(w.width() - 1, w.height() / 2)));
  QTest::mouseClick(w.topBar()->RestorePicture(), Qt::LeftButton);
  EXPECT_TRUE(OnFrame(w, QPoint(0, 0)));
}

// What the user sees first, in order: the start page painted in the main window, then the tip
// of the day, which is not even built before that first frame.
class StartUpOrder : public QObject {
 public:
  explicit StartUpOrder(MainWindow& window) : window_(window) { qApp->installEventFilter(this); }
  ~StartUpOrder() override { qApp->removeEventFilter(this); }
  std::vector<std::string> seen;
  bool tipBuiltBeforeFirstFrame = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == window_.startPage() && seen.empty()) {
      seen.push_back("start page painted");
      tipBuiltBeforeFirstFrame = window_.findChild<TipDialog*>() != nullptr;
    } else if (event->type() == QEvent::Show && qobject_cast<TipDialog*>(watched)) {
      seen.push_back("tip shown");
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  MainWindow& window_;
};

TEST_F(WindowFrame, TheStartPageIsPaintedFirstThenTheTipComesInFrontAsTheMainWindowsTransientChild) {
  MainWindow& w = Window();
  w.Load();
  QApplication::processEvents();
  // Loaded, not yet shown: the start page is there, the tip waits for the window.
  EXPECT_NE(w.startPage(), nullptr);
  EXPECT_EQ(w.tipDialog(), nullptr);
  StartUpOrder order(w);
  w.show();
  ASSERT_TRUE(QTest::qWaitFor([&w] { return w.tipDialog() && w.tipDialog()->isVisible(); }));
  EXPECT_EQ(order.seen, (std::vector<std::string>{"start page painted", "tip shown"}));
  EXPECT_FALSE(order.tipBuiltBeforeFirstFrame);
  EXPECT_EQ(w.tipDialog()->windowHandle()->transientParent(), w.windowHandle());
  EXPECT_EQ(w.mdiArea()->activeSubWindow()->widget(), w.startPage());
  // Once only: with the tip closed, the window shown again brings no second one.
  w.tipDialog()->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(w.tipDialog(), nullptr);
  w.hide();
  w.show();
  FinishFirstFrame();
  EXPECT_EQ(w.tipDialog(), nullptr);
}

TEST_F(WindowFrame, EverySecondaryWindowIsATransientChildOfTheMainWindow) {
  MainWindow& w = Started();
  w.NewScheme();
  ASSERT_NE(w.canvas(), nullptr);
  w.ShowOptions();
  w.ShowAbout();
  w.schemeCommands().ShowQuickHelp();
  w.schemeCommands().ShowSaveDialog();
  w.canvas()->Parts().builders->OpenFormulaData(1);
  w.canvas()->Parts().builders->TileClicked(Tile::Help);
  w.formulaCommands()->OpenWizard();
  w.graph()->OpenDataDialog();
  QApplication::processEvents();

  std::set<QString> seen;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top == &w || !top->isVisible()) continue;
    seen.insert(top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className())
                                            : top->objectName());
    ASSERT_NE(top->windowHandle(), nullptr) << top->objectName().toStdString();
    EXPECT_EQ(top->windowHandle()->transientParent(), w.windowHandle())
        << top->metaObject()->className() << " " << top->objectName().toStdString();
  }
  // The tip, options, about, quick help, save, formula data, Click&Build help, wizard, graph data.
  EXPECT_GE(seen.size(), 9u) << QStringList(seen.begin(), seen.end()).join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace tabulix::test
