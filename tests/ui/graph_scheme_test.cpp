// The pie on the scheme: "Graph" and "Switch to Graph", Send to Scheme into the canvas and the
// formula store, the placed picture (moving, double click, hover), save and reload.
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>

#include "canvas/scheme_canvas.h"
#include "canvas/placed_pie.h"
#include "graph/graph_host.h"
#include "graph/graph_window.h"
#include "persistence/scheme_io.h"
#include "shell/task_bar.h"
#include "shell/texts.h"
#include "shell/top_bar.h"
#include "platform/chrome_button.h"
#include "pie_pixels.h"
#include "shell_fixture.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

class PieOnScheme : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Started();  // the first-run set-up makes the data folders
  }
  // Handles pending events, then destroys objects scheduled with deleteLater. This lets closed
  // windows disappear before the next check, for example graphWindow() returning null.
  static void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Opens the graph window through its top-bar caption and returns it, whether or not it was
  // already open.
  GraphWindow& Graph() {
    QTest::mouseClick(window_->topBar()->Caption(QTr(shell_texts::kGraph)), Qt::LeftButton);
    Settle();
    EXPECT_NE(window_->graphWindow(), nullptr);
    return *window_->graphWindow();
  }
  // Writes all kPieRows rows. Rows past the given list get an empty name and "0", so earlier
  // values cannot linger into the next send.
  void SendRows(const std::vector<std::pair<QString, QString>>& rows) {
    GraphWindow& g = Graph();
    for (int r = 1; r <= kPieRows; ++r) {
      const size_t k = static_cast<size_t>(r - 1);
      g.SetRow(r, k < rows.size() ? rows[k].first : QString(), k < rows.size() ? rows[k].second : QStringLiteral("0"));
    }
    QTest::mouseClick(g.findChild<QWidget*>(QStringLiteral("SendtoScheme")), Qt::LeftButton);
    Settle();
  }
  // The placed picture is found by its object name, "pic". The lookup returns null if the canvas
  // has none.
  canvas::PlacedPieView* Pic() { return window_->canvas()->findChild<canvas::PlacedPieView*>(QStringLiteral("pic")); }
  static void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    SendMouse(w, type, at, button, buttons);
  }
  // The bitmap the placed pie writes into the data folder.
  QString PlacedBitmap() const { return home_.DataFolder() + QStringLiteral("/image196401.bmp"); }
};

TEST_F(PieOnScheme, GraphCaptionOpensTheWindowAndCloseGraphDisablesSwitchToGraph) {
  QPushButton* switchToGraph = window_->taskBar()->SwitchToGraph();
  EXPECT_FALSE(switchToGraph->isEnabled());
  GraphWindow& g = Graph();
  EXPECT_TRUE(switchToGraph->isEnabled());
  auto* sub = qobject_cast<QMdiSubWindow*>(g.parentWidget());
  ASSERT_NE(sub, nullptr);
  // The graph opens as a maximized MDI subwindow.
  EXPECT_TRUE(sub->isMaximized());
  // Another document in front, then "Switch to Graph" brings the graph back.
  window_->ShowStartPage();
  EXPECT_NE(window_->mdiArea()->activeSubWindow(), sub);
  QTest::mouseClick(switchToGraph, Qt::LeftButton);
  EXPECT_EQ(window_->mdiArea()->activeSubWindow(), sub);

  QTest::mouseClick(g.findChild<QWidget*>(QStringLiteral("CloseGraph")), Qt::LeftButton);
  Settle();
  EXPECT_EQ(window_->graphWindow(), nullptr);
  EXPECT_FALSE(switchToGraph->isEnabled());
}

TEST_F(PieOnScheme, ClosingTheProgramClosesTheGraphWindowWhichKeepsItsRows) {
  Graph().SetRow(1, QStringLiteral("Rent"), QStringLiteral("12"));
  window_->close();  // "save data" absent: the rows are written
  // The rows are stored under the fourth textbox section, keyed per row for value and name.
  EXPECT_EQ(settings_->GetSetting(settings::kTextboxes4, settings::GraphDataKey(1)), QStringLiteral("12"));
  EXPECT_EQ(settings_->GetSetting(settings::kTextboxes4, settings::GraphNameKey(1)), QStringLiteral("Rent"));
}

TEST_F(PieOnScheme, SendToSchemeFillsTheFormulaStoreAndLegendAndShowsThePie) {
  window_->NewScheme();
  EXPECT_FALSE(window_->GraphPending());
  SendRows({{"Rent", "5"}, {"Food", "5"}, {"Fun", "0.5"}, {"", "0"}, {"Car", "-1"}});
  const Scheme& s = window_->canvas()->scheme();
  // The total counts every row, the 0.5 and the -1 too: 9.5.
  EXPECT_EQ(s.Formulas().sections, (std::array<std::string, 9>{"52.63", "52.63", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(s.Pie().legendNames[0], "Rent");
  EXPECT_EQ(s.Pie().legendNames[4], "Car");
  EXPECT_EQ(s.Pie().legendValues[1], "5");
  EXPECT_EQ(s.Pie().legendValues[2], "");  // never charted: no value text yet
  EXPECT_TRUE(s.Pie().shown);
  EXPECT_TRUE(window_->GraphPending());
  canvas::PlacedPieView* pic = Pic();
  ASSERT_NE(pic, nullptr);
  EXPECT_TRUE(pic->isVisibleTo(window_->canvas()));
  // The pie's default place and size in twips, converted to pixels.
  EXPECT_EQ(pic->geometry(), Twips::ToPixels(2400, 2040, 3135, 2775));
  // PixelOf gives (-1, -1) when the colour is absent. The first section's colour is drawn, but the
  // third's is not.
  EXPECT_NE(PixelOf(pic->Image(), kPieSectionColours[0]), QPoint(-1, -1));
  EXPECT_EQ(PixelOf(pic->Image(), kPieSectionColours[2]), QPoint(-1, -1));
  const QImage bitmap(PlacedBitmap());
  // The written bitmap matches the picture shown on the canvas.
  EXPECT_EQ(bitmap.size(), pic->Image().size());

  // A row that drops to 1 writes "0" into its field, and its value text stays.
  SendRows({{"Rent", "1"}, {"Food", "5"}});
  EXPECT_EQ(s.Formulas().sections[0], "0");
  // Total 6: 5 / 6 × 100 = 83.33.
  EXPECT_EQ(s.Formulas().sections[1], "83.33");
  EXPECT_EQ(s.Pie().legendValues[0], "5");
}

TEST_F(PieOnScheme, SendToSchemeWithoutAnOpenSchemeStartsOne) {
  ASSERT_EQ(window_->canvas(), nullptr);
  SendRows({{"A", "3"}});
  ASSERT_NE(window_->canvas(), nullptr);
  EXPECT_TRUE(window_->canvas()->scheme().Pie().shown);
  EXPECT_TRUE(window_->taskBar()->SwitchToScheme()->isEnabled());
}

TEST_F(PieOnScheme, PlacedPieMovesWithTheLeftButtonHidesOnDoubleClickAndNamesTheSliceUnderThePointer) {
  window_->NewScheme();
  SendRows({{"Rent", "30"}, {"Food", "70"}});
  canvas::PlacedPieView* pic = Pic();
  const Scheme& s = window_->canvas()->scheme();

  // A pixel inside the "Food" slice, found by that slice's colour.
  const QPoint food = PixelOf(pic->Image(), kPieSectionColours[1]);
  Mouse(pic, QEvent::MouseMove, food, Qt::NoButton, Qt::NoButton);
  EXPECT_TRUE(pic->Caption()->isEnabled());
  EXPECT_EQ(pic->Caption()->text(), QStringLiteral("Food"));
  EXPECT_EQ(pic->toolTip(), QStringLiteral("70"));
  // The caption sits at a fixed place in twips, not at the pointer.
  EXPECT_EQ(pic->Caption()->geometry(), Twips::ToPixels(600, 2505, 1935, 255));
  Mouse(pic, QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::NoButton);  // no slice: unchanged
  EXPECT_EQ(pic->Caption()->text(), QStringLiteral("Food"));
  // Moving over the canvas, off the picture, clears the caption.
  Mouse(window_->canvas(), QEvent::MouseMove, QPoint(5, 400), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(pic->Caption()->text(), QString());

  // Carried by the pointer, keeping the grab offset.
  Mouse(pic, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
  Mouse(pic, QEvent::MouseMove, QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
  Mouse(pic, QEvent::MouseButtonRelease, QPoint(40, 30), Qt::LeftButton, Qt::NoButton);
  EXPECT_DOUBLE_EQ(s.Pie().left, 2400 + 30 * 15);
  EXPECT_DOUBLE_EQ(s.Pie().top, 2040 + 20 * 15);
  EXPECT_EQ(pic->pos(), Twips::ToPixels(2400 + 30 * 15, 2040 + 20 * 15));

  // A double click hides the pie and clears its shown flag.
  Mouse(pic, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
  EXPECT_FALSE(s.Pie().shown);
  EXPECT_FALSE(pic->isVisibleTo(window_->canvas()));
}

TEST_F(PieOnScheme, APlacedPieIsSavedAndDrawnAgainWhenTheSchemeIsLoaded) {
  window_->NewScheme();
  SendRows({{"Rent", "25"}, {"Food", "75"}});
  Scheme& s = Writable(window_->canvas());
  // Moves the pie away from its default, so the reload can prove the position was saved.
  s.EditPie([](PlacedPie& p) { p.left = 4000; });
  const persistence::DataFolders folders(home_.DataHome().toStdString());
  // With a graph pending, the save paths include a graph marker.
  auto paths = persistence::SaveDialogPaths(folders, "Plan", "", window_->GraphPending());
  ASSERT_TRUE(paths);
  ASSERT_FALSE(paths->graphMarker.empty());
  ASSERT_TRUE(persistence::WriteScheme(s, *paths));
  // The bitmap is deleted, so the reload must draw and write it again.
  QFile::remove(PlacedBitmap());

  // A fresh canvas takes the loaded scheme, as opening a scheme does.
  window_->NewScheme();
  EXPECT_FALSE(Pic()->isVisible());
  auto loaded = persistence::LoadScheme(*paths, persistence::LoadForm::Full, *eval_);
  ASSERT_TRUE(loaded);
  // Replacing the canvas's scheme and calling ShowScheme is the same path that opening a scheme
  // takes.
  Writable(window_->canvas()) = *loaded;
  window_->canvas()->ShowScheme();

  canvas::PlacedPieView* pic = Pic();
  EXPECT_TRUE(pic->isVisibleTo(window_->canvas()));
  EXPECT_EQ(pic->pos(), Twips::ToPixels(4000, 2040));
  EXPECT_NE(PixelOf(pic->Image(), kPieSectionColours[0]), QPoint(-1, -1));
  EXPECT_NE(PixelOf(pic->Image(), kPieSectionColours[1]), QPoint(-1, -1));
  EXPECT_EQ(window_->canvas()->scheme().Pie().legendNames[1], "Food");
  // Showing the loaded scheme wrote the placed bitmap again.
  EXPECT_TRUE(QFile::exists(PlacedBitmap()));
  Mouse(pic, QEvent::MouseMove, PixelOf(pic->Image(), kPieSectionColours[1]), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(pic->Caption()->text(), QStringLiteral("Food"));
  EXPECT_EQ(pic->toolTip(), QStringLiteral("75"));
}

}  // namespace
}  // namespace tabulix::test
