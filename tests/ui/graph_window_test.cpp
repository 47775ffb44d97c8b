// The graph window: rows, legend, chart hover, settings, its toolbar, the Open Graph Data dialog.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include "graph/open_graph_data_dialog.h"
#include "graph/graph_host.h"
#include "graph/texts.h"
#include "graph/graph_window.h"
#include "persistence/scheme_io.h"
#include "platform/chrome_button.h"
#include "pie_pixels.h"
#include "shell_fixture.h"

namespace tabulix::test {
namespace {

namespace texts = graph_texts;

class GraphWindowTest : public ShellTest {
 protected:
  // Makes the resource folder under the data folder, where the Open Graph Data dialog looks for
  // its markers (Plan.Grf, Gone.Grf) and where the test drops Other.txt.
  void SetUp() override {
    ShellTest::SetUp();
    QDir().mkpath(home_.DataFolder() + QStringLiteral("/resource"));
  }
  // Destroys the host, and with it its window, before the base fixture tears down, because the
  // host was given settings_.get() and messages_ and must not outlive them.
  void TearDown() override {
    host_.reset();
    Settle();
    ShellTest::TearDown();
  }
  // Runs pending events, then the deferred deletes, so a window closed with deleteLater is gone
  // and Host().Window() already names its replacement.
  static void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Creates the host lazily on first use; every openChanged it emits is appended to openStates_,
  // so one show and one close record {true, false}.
  GraphHost& Host() {
    if (!host_) {
      host_ = std::make_unique<GraphHost>(
          settings_.get(), messages_, nullptr,
          [this] { return std::filesystem::path(home_.DataHome().toStdString()); }, nullptr);
      QObject::connect(host_.get(), &GraphHost::openChanged, [this](bool open) { openStates_.push_back(open); });
    }
    return *host_;
  }
  // Shows the window through the host and gives it a fixed size, so geometry checks such as the
  // Close Graph button's x position come out the same on each run.
  GraphWindow& Open() {
    Host().Show();
    GraphWindow* w = Host().Window();
    EXPECT_NE(w, nullptr);
    w->resize(1200, 700);
    return *w;
  }
  // Looks a child up by object name; a missing child fails the test with its name in the message.
  template <class T = QWidget>
  static T* Child(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
  }
  static QString Text(QWidget* w, const QString& name) { return Child<QLabel>(w, name)->text(); }
  // Builds a per-row object name, e.g. ("Legend", 3) gives "Legend3".
  static QString Row(const char* prefix, int r) { return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(r); }
  static QColor Back(QWidget* w) { return w->palette().color(QPalette::Window); }
  static void MoveOver(QWidget* w, QPoint at) { SendMouse(w, QEvent::MouseMove, at); }
  // Fills rows from 1 upward, one pair (name, data text) per row, leaving later rows as they are.
  void Fill(GraphWindow& w, const std::vector<std::pair<QString, QString>>& rows) {
    for (size_t k = 0; k < rows.size(); ++k) w.SetRow(static_cast<int>(k) + 1, rows[k].first, rows[k].second);
  }

  std::unique_ptr<GraphHost> host_;
  std::vector<bool> openStates_;
};

TEST_F(GraphWindowTest, CreateGraphShowsChartLegendTotalAndWritesTheBitmap) {
  GraphWindow& w = Open();
  EXPECT_TRUE(Child(&w, QStringLiteral("dataPanel"))->isVisibleTo(&w));
  EXPECT_EQ(Text(&w, QStringLiteral("lblHint")), QTr(texts::kHint));
  // Every data box takes a click: nothing lies over the panel.
  for (int r = 1; r <= kPieRows; ++r) {
    // childAt at each box's centre must return the box itself; any widget lying over the panel
    // would be returned instead.
    for (QLineEdit* box : {w.NameBox(r), w.DataBox(r)}) {
      const QPoint centre = box->mapTo(&w, box->rect().center());
      EXPECT_EQ(w.childAt(centre), box) << box->objectName().toStdString();
    }
  }
  // Total 5 + 5 + 0.5 = 10.5, so each of the first two rows gets 5 / 10.5 = 47.619..., shown as
  // "47.62".
  Fill(w, {{"Rent", "5"}, {"Food", "5"}, {"Fun", "0.5"}});
  w.CreateGraph();

  EXPECT_FALSE(Child(&w, QStringLiteral("dataPanel"))->isVisibleTo(&w));
  EXPECT_TRUE(Child(&w, QStringLiteral("chart"))->isVisibleTo(&w));
  EXPECT_TRUE(Child(&w, QStringLiteral("lblPercentSign"))->isVisibleTo(&w));
  EXPECT_EQ(Text(&w, QStringLiteral("lblLegendHeader")), QTr(texts::kLegendHeader));
  for (int r : {1, 2}) {
    EXPECT_TRUE(Child(&w, Row("Legend", r))->isVisibleTo(&w)) << r;
    EXPECT_TRUE(Child(&w, Row("Swatch", r))->isVisibleTo(&w)) << r;
    EXPECT_EQ(Text(&w, Row("Percent", r)), QStringLiteral("47.62"));
    EXPECT_EQ(Text(&w, Row("LegendValue", r)), QStringLiteral("5"));
  }
  EXPECT_EQ(Text(&w, QStringLiteral("LegendName2")), QStringLiteral("Food"));
  EXPECT_FALSE(Child(&w, QStringLiteral("Legend3"))->isVisibleTo(&w));
  EXPECT_EQ(Text(&w, QStringLiteral("Percent3")), QStringLiteral("0"));
  // Legend rows alternate between two backgrounds; row 3 shows the first colour again once the
  // hover test leaves it.
  EXPECT_EQ(Back(Child(&w, QStringLiteral("Legend1"))), QColor(239, 239, 239));
  EXPECT_EQ(Back(Child(&w, QStringLiteral("Legend2"))), QColor(219, 249, 251));
  EXPECT_EQ(Child(&w, QStringLiteral("legend"))->height(), Twips::ToPixels(1245));
  EXPECT_EQ(Text(&w, QStringLiteral("lblTotal")), QTr(texts::kDataTotal) + QStringLiteral("10.5"));

  // Creating the graph writes the chart as a bitmap into the data folder; it must match the
  // chart's size and contain the second row's section colour.
  const QImage bitmap(home_.DataFolder() + QStringLiteral("/image1964.bmp"));
  ASSERT_FALSE(bitmap.isNull());
  EXPECT_EQ(bitmap.size(), w.Chart().size());
  EXPECT_NE(PixelOf(bitmap, kPieSectionColours[1]), QPoint(-1, -1));
}

TEST_F(GraphWindowTest, LegendFrameFollowsTheLastChartedRow) {
  GraphWindow& w = Open();
  // Each pass charts row 1 and row `last` with 4 and every other row with 0, then expects the
  // legend height stored for `last` (index last - 1); when last is 1 only row 1 is charted.
  for (int last = 1; last <= kPieRows; ++last) {
    for (int r = 1; r <= kPieRows; ++r) w.SetRow(r, QString(), r == last || r == 1 ? QStringLiteral("4") : QStringLiteral("0"));
    w.CreateGraph();
    EXPECT_EQ(Child(&w, QStringLiteral("legend"))->height(),
              Twips::ToPixels(graph::kLegendHeights[static_cast<size_t>(last - 1)]))
        << last;
  }
}

TEST_F(GraphWindowTest, HoverOverASectionHighlightsItsRowAndTheRestOfTheWindowRestores) {
  GraphWindow& w = Open();
  // Total 30 + 10 + 60 = 100, so hovering Food (10) leaves 100 - 10 = 90 as the remaining percent
  // in the status line.
  Fill(w, {{"Rent", "30"}, {"Food", "10"}, {"Fun", "60"}});
  w.CreateGraph();
  // Section colours are indexed from zero by row, so index 1 is Food's slice; (-1, -1) means the
  // colour was not found.
  const QPoint food = PixelOf(w.Chart(), kPieSectionColours[1]);
  ASSERT_NE(food, QPoint(-1, -1));
  MoveOver(Child(&w, QStringLiteral("chart")), food);
  EXPECT_EQ(Child(&w, QStringLiteral("chart"))->toolTip(), QStringLiteral("Food"));
  // The hovered section's legend row turns to the highlight colour while the other rows keep their
  // own.
  EXPECT_EQ(Back(Child(&w, QStringLiteral("Legend2"))), QColor(255, 255, 192));
  EXPECT_EQ(Back(Child(&w, QStringLiteral("Legend3"))), QColor(239, 239, 239));
  EXPECT_EQ(Text(&w, QStringLiteral("lblStatus")), QTr(texts::kRemainingPercent) + QStringLiteral("90"));

  MoveOver(Child(&w, QStringLiteral("chart")), PixelOf(w.Chart(), kPieSectionColours[2]));
  EXPECT_EQ(Back(Child(&w, QStringLiteral("Legend2"))), QColor(219, 249, 251));
  EXPECT_EQ(Back(Child(&w, QStringLiteral("Legend3"))), QColor(255, 255, 192));

  // A move over the window outside the chart clears the highlight and the status line.
  MoveOver(&w, QPoint(w.width() - 5, w.height() - 5));
  EXPECT_EQ(Back(Child(&w, QStringLiteral("Legend3"))), QColor(239, 239, 239));
  EXPECT_EQ(Text(&w, QStringLiteral("lblStatus")), QString());
}

TEST_F(GraphWindowTest, ATotalOfZeroDrawsAnEmptyPieAndSaysWhy) {
  GraphWindow& w = Open();
  // 5 + -5 gives a total of 0, so no slice can be drawn; the no-shares text must survive a mouse
  // move that would otherwise clear the status.
  Fill(w, {{"In", "5"}, {"Out", "-5"}});
  w.CreateGraph();
  EXPECT_EQ(Text(&w, QStringLiteral("lblTotal")), QTr(texts::kDataTotal) + QStringLiteral("0"));
  EXPECT_EQ(Text(&w, QStringLiteral("lblStatus")), QTr(texts::kNoShares));
  MoveOver(&w, QPoint(w.width() - 5, w.height() - 5));
  EXPECT_EQ(Text(&w, QStringLiteral("lblStatus")), QTr(texts::kNoShares));
  EXPECT_FALSE(Child(&w, QStringLiteral("Legend1"))->isVisibleTo(&w));
  for (const Rgb& c : kPieSectionColours) EXPECT_EQ(PixelOf(w.Chart(), c), QPoint(-1, -1));
  // Still usable: new data charts again.
  w.SetRow(2, QStringLiteral("Out"), QStringLiteral("15"));
  w.CreateGraph();
  EXPECT_EQ(Text(&w, QStringLiteral("Percent2")), QStringLiteral("75.00"));
}

TEST_F(GraphWindowTest, ATotalTooLargeToChartSaysSoAndTheWindowStaysUsable) {
  GraphWindow& w = Open();
  // Two values of 1E308 overflow the double range when added, so the total shows as too large and
  // no section is drawn.
  Fill(w, {{"A", "1E308"}, {"B", "1E308"}});
  w.CreateGraph();
  EXPECT_EQ(Text(&w, QStringLiteral("lblTotal")), QTr(texts::kDataTotal) + QStringLiteral("too large"));
  EXPECT_EQ(Text(&w, QStringLiteral("lblStatus")), QTr(texts::kTotalTooLarge));
  MoveOver(&w, QPoint(w.width() - 5, w.height() - 5));
  EXPECT_EQ(Text(&w, QStringLiteral("lblStatus")), QTr(texts::kTotalTooLarge));
  for (const Rgb& c : kPieSectionColours) EXPECT_EQ(PixelOf(w.Chart(), c), QPoint(-1, -1));
  // Replacing the rows with 25 and 75 gives a total of 100, clears the status and charts row 2 as
  // 75.00.
  w.SetRow(1, QStringLiteral("A"), QStringLiteral("25"));
  w.SetRow(2, QStringLiteral("B"), QStringLiteral("75"));
  w.CreateGraph();
  EXPECT_EQ(Text(&w, QStringLiteral("lblTotal")), QTr(texts::kDataTotal) + QStringLiteral("100"));
  EXPECT_EQ(Text(&w, QStringLiteral("lblStatus")), QString());
  EXPECT_EQ(Text(&w, QStringLiteral("Percent2")), QStringLiteral("75.00"));
}

TEST_F(GraphWindowTest, HeadingCheckBoxIsDrawnAsABoxTickedOrNot) {
  GraphWindow& w = Open();
  w.show();
  auto* check = Child<QCheckBox>(&w, QStringLiteral("chkHeading"));
  QWidget* strip = Child(&w, QStringLiteral("toolbarStrip"));
  // Asks the check box's style for its indicator rectangle, so the pixel counts below test the box
  // itself and not its label.
  QStyleOptionButton option;
  option.initFrom(check);
  const QRect indicator = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
  ASSERT_TRUE(indicator.isValid());
  // Grabs the toolbar strip and counts the pixels inside the indicator, shrunk by 2 pixels on each
  // side so its border is left out, that pass `test`.
  auto count = [&](auto test) {
    const QImage shot = strip->grab().toImage();
    const QRect at = indicator.translated(check->mapTo(strip, QPoint(0, 0))).adjusted(2, 2, -2, -2);
    int n = 0;
    for (int y = at.top(); y <= at.bottom(); ++y)
      for (int x = at.left(); x <= at.right(); ++x) n += test(shot.pixelColor(x, y));
    return n;
  };
  // Lightness above 200 counts as the box's light ground; below 60 counts as the tick mark.
  auto light = [](const QColor& c) { return c.lightness() > 200; };
  auto dark = [](const QColor& c) { return c.lightness() < 60; };
  for (bool ticked : {false, true}) {
    check->setChecked(ticked);
    EXPECT_GT(count(light), indicator.width() * indicator.height() / 4) << ticked;  // the box's own ground
    if (ticked) {
      EXPECT_GT(count(dark), 0);  // and its tick
    }
  }
}

TEST_F(GraphWindowTest, SaveDataSettingDecidesWhatClosingWritesAndOpeningReads) {
  // Each case sets, or leaves out, the save-data option, then checks what closing writes to the
  // settings and what the next window reads back.
  const struct {
    const char* what;
    const char* saveData;  // nullptr: absent
    bool written;
    bool readBack;
  } cases[] = {
      {"absent: written on close, not read on open", nullptr, true, false},
      {"\"1\": written and read back", "1", true, true},
      {"\"0\": neither", "0", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every pass after the first closes and drops the previous host before settings_ is replaced,
    // since the host holds the old store's pointer.
    if (host_) Host().Close();
    Settle();
    host_.reset();
    // &c - cases is the case's index (0, 1 or 2), giving each case a store of its own.
    settings_ = std::make_unique<SettingsStore>(QStringLiteral("graph") + QString::number(&c - cases));
    if (c.saveData) settings_->SaveSetting(settings::kOptions, settings::kSaveData, QLatin1String(c.saveData));
    GraphWindow& w = Open();
    Fill(w, {{"Rent", "12"}, {"Food", ""}});
    // "Clear Data": close and open anew.
    QTest::mouseClick(Child(&w, QStringLiteral("ClearData")), Qt::LeftButton);
    Settle();
    GraphWindow* fresh = Host().Window();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, &w);
    // text10 and text31 are the keys this test reads for row 1's data and name.
    EXPECT_EQ(settings_->GetSetting(settings::kTextboxes4, QStringLiteral("text10")), c.written ? "12" : "");
    EXPECT_EQ(settings_->GetSetting(settings::kTextboxes4, QStringLiteral("text31")), c.written ? "Rent" : "");
    EXPECT_EQ(fresh->NameBox(1)->text(), c.readBack ? "Rent" : "");
    EXPECT_EQ(fresh->DataBox(1)->text(), c.readBack ? "12" : "0");
    EXPECT_EQ(fresh->DataBox(2)->text(), QStringLiteral("0"));  // an empty data text comes back as 0
  }
}

TEST(GraphDateLine, EnglishKeepsItsPatternOtherLanguagesWriteTheirOwnLongDate) {
  // Each locale gets the long-date line shown; en_GB gets the same English pattern as en_US.
  const QDate date(2026, 12, 4);
  const struct {
    const char* locale;
    QString line;
  } cases[] = {
      {"en_US", QStringLiteral("Friday, December 04, 2026")},
      {"en_GB", QStringLiteral("Friday, December 04, 2026")},
      {"de_DE", QStringLiteral("Freitag, 4. Dezember 2026")},
      {"fr_FR", QStringLiteral("vendredi 4 décembre 2026")},
  };
  for (const auto& c : cases) EXPECT_EQ(DateLine(QLocale(QLatin1String(c.locale)), date), c.line) << c.locale;
}

TEST_F(GraphWindowTest, ToolbarCommandsHeadingDateAndPrintingView) {
  GraphWindow& w = Open();
  // Each toolbar button's object name is its tool tip with the spaces removed.
  for (const QString& tip : {QTr(texts::kEnterData), QTr(texts::kCreateGraph), QTr(texts::kClearData), QTr(texts::kSendToScheme),
                             QTr(texts::kCloseGraph)}) {
    EXPECT_EQ(Child(&w, QString(tip).remove(QLatin1Char(' ')))->toolTip(), tip);
  }
  // The close button sits 1000 twips in from the right edge; converting the width to twips and
  // back keeps the rounding the window itself applies.
  EXPECT_EQ(Child(&w, QStringLiteral("CloseGraph"))->x(), Twips::ToPixels(Twips::FromPixels(w.width()) - 1000));
  EXPECT_EQ(Child(&w, QStringLiteral("toolbarStrip"))->width(), w.width());
  EXPECT_EQ(Text(&w, QStringLiteral("lblDate")), DateLine(QLocale::system(), QDate::currentDate()));

  auto* heading = Child<QLineEdit>(&w, QStringLiteral("Heading"));
  EXPECT_FALSE(heading->isVisibleTo(&w));
  EXPECT_EQ(heading->text(), QTr(texts::kHeadingText));
  EXPECT_TRUE(heading->font().bold());
  // Ticking the heading box shows the heading field, which starts hidden, bold and filled with the
  // default heading text.
  Child<QCheckBox>(&w, QStringLiteral("chkHeading"))->setChecked(true);
  EXPECT_TRUE(heading->isVisibleTo(&w));

  // Hiding the toolbar hides the strip and the controls on it; showing it brings every one of them
  // back.
  w.SetToolbarVisible(false);
  for (const char* name : {"toolbarStrip", "chkHeading", "lblDate", "CreateGraph"})
    EXPECT_FALSE(Child(&w, QLatin1String(name))->isVisibleTo(&w)) << name;
  w.SetToolbarVisible(true);
  for (const char* name : {"toolbarStrip", "chkHeading", "lblDate", "CreateGraph"})
    EXPECT_TRUE(Child(&w, QLatin1String(name))->isVisibleTo(&w)) << name;

  // Closing from the toolbar deletes the window and reports the host as closed, after the earlier
  // open.
  QTest::mouseClick(Child(&w, QStringLiteral("CloseGraph")), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Host().Window(), nullptr);
  EXPECT_EQ(openStates_, (std::vector<bool>{true, false}));
}

// ---- Open Graph Data ---------------------------------------------------------------------------

class GraphDataDialogTest : public GraphWindowTest {
 protected:
  // A saved scheme "Plan" with a graph legend and its marker.
  void SavePlan() {
    // Nine legend rows with empty names and "0" values in between; row 9 checks that rows after
    // the gap still load.
    Scheme s;
    s.EditPie([](PlacedPie& pie) {
      pie.legendNames = {"Rent", "Food", "", "", "", "", "", "", "Misc"};
      pie.legendValues = {"500", "250.5", "0", "0", "0", "0", "0", "0", "7"};
    });
    const persistence::DataFolders folders(home_.DataHome().toStdString());
    // SaveDialogPaths returns nothing when it cannot place the scheme, so the assertion stops the
    // test before writing.
    auto paths = persistence::SaveDialogPaths(folders, "Plan", "", true);
    ASSERT_TRUE(paths);
    ASSERT_TRUE(persistence::WriteScheme(s, *paths));
  }
  OpenGraphDataDialog& Dialog() {
    // Opens the graph window and clicks its Enter Data button, which must leave the host holding
    // the dialog.
    QTest::mouseClick(Child(&Open(), QStringLiteral("EnterData")), Qt::LeftButton);
    EXPECT_NE(Host().Dialog(), nullptr);
    return *Host().Dialog();
  }
};

TEST_F(GraphDataDialogTest, ListsMarkersAndOpensTheRowsOfTheMarkersRecordFile) {
  SavePlan();
  // An empty .txt file in the resource folder must stay off the list, which shows only the saved
  // scheme's Plan.Grf.
  QFile(home_.DataFolder() + QStringLiteral("/resource/Other.txt")).open(QIODevice::WriteOnly);
  OpenGraphDataDialog& d = Dialog();
  EXPECT_EQ(d.TitleStrip()->text(), QTr(texts::kOpenGraphData));
  EXPECT_EQ(d.ClosePicture()->toolTip(), QTr(texts::kCloseDialog));
  ASSERT_EQ(d.DataFileList()->count(), 1);
  EXPECT_EQ(d.DataFileList()->item(0)->text(), QStringLiteral("Plan.Grf"));
  // Open stays disabled until a list row is chosen.
  EXPECT_FALSE(d.OpenData()->isEnabled());
  d.DataFileList()->setCurrentRow(0);
  EXPECT_TRUE(d.OpenData()->isEnabled());
  GraphWindow* before = Host().Window();

  // Opening replaces the window with a new one, closes the dialog, fills rows 1 to 9 from the
  // scheme's legend and raises no message.
  QTest::mouseClick(d.OpenData(), Qt::LeftButton);
  Settle();
  GraphWindow* w = Host().Window();
  ASSERT_NE(w, nullptr);
  EXPECT_NE(w, before);  // a freshly opened window
  EXPECT_EQ(Host().Dialog(), nullptr);
  EXPECT_EQ(w->NameBox(1)->text(), QStringLiteral("Rent"));  // trimmed
  EXPECT_EQ(w->DataBox(2)->text(), QStringLiteral("250.5"));
  EXPECT_EQ(w->NameBox(9)->text(), QStringLiteral("Misc"));
  EXPECT_EQ(w->DataBox(9)->text(), QStringLiteral("7"));
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(GraphDataDialogTest, NoSelectionOrAnUnreadableRecordFileSaysNoDataAndReopensTheWindow) {
  // A marker whose record file is missing.
  QFile(home_.DataFolder() + QStringLiteral("/resource/Gone.Grf")).open(QIODevice::WriteOnly);
  // An empty name stands for no selection; both cases must give one "Tabulix Help" box with the
  // no-data text and a new window.
  for (const QString& chosen : {QString(), QStringLiteral("Gone.Grf")}) {
    SCOPED_TRACE(chosen.toStdString());
    messages_.messages.clear();
    OpenGraphDataDialog& d = Dialog();
    GraphWindow* before = Host().Window();
    Host().OpenData(chosen);
    Settle();
    EXPECT_EQ(Host().Dialog(), nullptr);
    ASSERT_NE(Host().Window(), nullptr);
    EXPECT_NE(Host().Window(), before);
    ASSERT_EQ(messages_.messages.size(), 1u);
    EXPECT_EQ(messages_.messages[0].title, QStringLiteral("Tabulix Help"));
    EXPECT_EQ(messages_.messages[0].text, QTr(texts::kNoData));
    (void)d;
  }
}

}  // namespace
}  // namespace tabulix::test
