// The reading order of places (rows first, else columns, each piece read again) and the Tab
// chain built from it over a widget's children.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <random>

#include "platform/reading_order.h"

namespace tabulix::test {
namespace {

struct OrderCase {
  const char* name;
  std::vector<QRect> places;
  std::vector<int> order;
  int slack = 0;
};

// Buttons 100 wide and 30 high unless a case says otherwise.
QRect At(int x, int y, int w = 100, int h = 30) { return QRect(x, y, w, h); }

const OrderCase kOrderCases[] = {
    {"AlignedGridIsReadRowByRow", {At(0, 0), At(120, 0), At(0, 40), At(120, 40)}, {0, 1, 2, 3}},
    {"RowIsReadLeftToRight", {At(240, 0), At(0, 0), At(120, 0)}, {1, 2, 0}},
    // A column of buttons beside a tall list: the list, then the column top to bottom.
    {"ColumnBesideATallListIsReadWhole", {At(120, 0), At(120, 40), At(0, 0, 100, 200), At(120, 80)}, {2, 0, 1, 3}},
    // Two columns whose rows do not line up: each column whole, the left one first.
    {"StaggeredColumnsAreReadOneAfterTheOther",
     {At(0, 0), At(120, 20), At(0, 40), At(120, 60), At(0, 80)},
     {0, 2, 4, 1, 3}},
    // A heading row across the page, two columns under it, a row of buttons at the foot.
    {"RowsAroundColumns",
     {At(0, 300), At(0, 0, 220), At(120, 60, 100, 200), At(0, 60), At(0, 100), At(120, 300)},
     {1, 3, 4, 2, 0, 5}},
    // The page under a full-height panel is read after the whole panel.
    {"FullHeightPanelFirst", {At(200, 0), At(200, 40), At(0, 0, 150, 400)}, {2, 0, 1}},
    // A control placed a hairline into the band of the one above it.
    {"HairlineOverlapJoinsRowsWithoutSlack", {At(200, 0), At(0, 29)}, {1, 0}, 0},
    {"HairlineOverlapWithinSlackKeepsRowsApart", {At(200, 0), At(0, 29)}, {0, 1}, 2},
    // A corner control above the page beside a full-height panel: the panel, the corner, then
    // the page, not the corner as a column of its own at the far right.
    {"CornerAboveThePageBesideAPanelIsReadBeforeThePage",
     {At(0, 0, 150, 400), At(200, 40), At(200, 80), At(350, 40), At(500, 0, 30, 30)},
     {0, 4, 1, 3, 2}},
    // Places overlapping both ways: by their tops, then their lefts.
    {"OverlappingPlacesByTopThenLeft", {At(50, 10), At(0, 10), At(20, 0)}, {2, 1, 0}},
    {"NothingToRead", {}, {}},
};

class ReadingOrderRule : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ReadingOrderRule, GivesTheOrderAReaderTakes) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(ReadingOrder(c.places, c.slack), c.order);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadingOrderRule, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The order depends on the places, not on the order they are given in.
TEST(ReadingOrderRule, IsTheSameForPlacesGivenInAnyOrder) {
  const std::vector<QRect> places = {At(0, 0, 220), At(0, 60), At(0, 100), At(120, 60, 100, 200), At(0, 300), At(120, 300)};
  std::vector<int> shuffle = {0, 1, 2, 3, 4, 5};
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    std::shuffle(shuffle.begin(), shuffle.end(), random);
    std::vector<QRect> given;
    for (int k : shuffle) given.push_back(places[static_cast<size_t>(k)]);
    std::vector<int> read;
    for (int k : ReadingOrder(given)) read.push_back(shuffle[static_cast<size_t>(k)]);
    EXPECT_EQ(read, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  }
}

QStringList Names(const std::vector<QWidget*>& widgets) {
  QStringList names;
  for (const QWidget* w : widgets) names << w->objectName();
  return names;
}

template <class W>
W* Make(QWidget* parent, const char* name, QRect place) {
  auto* w = new W(parent);
  w->setObjectName(QLatin1String(name));
  w->setGeometry(place);
  return w;
}

// A window by hand: a list at the left, a group box of two fields beside it (created first),
// a field and a button under both, a hidden field, a label, and a window of its own.
TEST(ReadingOrderChain, TabGoesThroughAWindowAsItIsRead) {
  QWidget window;
  window.resize(400, 300);
  auto* group = Make<QGroupBox>(&window, "group", QRect(200, 0, 180, 150));
  Make<QLineEdit>(group, "groupLower", QRect(10, 90, 150, 25));
  Make<QLineEdit>(group, "groupUpper", QRect(10, 30, 150, 25));
  Make<QPushButton>(&window, "button", QRect(200, 200, 80, 25));
  Make<QLineEdit>(&window, "field", QRect(10, 200, 150, 25));
  auto* list = Make<QListWidget>(&window, "list", QRect(10, 0, 150, 150));
  list->addItems({QStringLiteral("a"), QStringLiteral("b")});
  Make<QLineEdit>(&window, "hidden", QRect(10, 160, 150, 25))->hide();
  Make<QLabel>(&window, "label", QRect(10, 250, 150, 25));
  auto* own = new QWidget(&window, Qt::Tool);
  Make<QLineEdit>(own, "elsewhere", QRect(0, 0, 50, 25));

  const QStringList read = {QStringLiteral("list"), QStringLiteral("groupUpper"), QStringLiteral("groupLower"),
                            QStringLiteral("field"), QStringLiteral("button")};
  EXPECT_EQ(Names(TabStopsInReadingOrder(window)), read);

  ChainInReadingOrder(window);
  // The window's round starts at the first stop read, though its fields were made first.
  QWidget* start = window.nextInFocusChain();
  while (start != &window && !(start->focusPolicy() & Qt::TabFocus)) start = start->nextInFocusChain();
  EXPECT_EQ(start, list);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  list->setFocus(Qt::TabFocusReason);
  QStringList walked;
  for (int k = 0; k < read.size(); ++k) {
    walked << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(walked, read);
  EXPECT_EQ(QApplication::focusWidget(), list);  // round again
  QTest::keyClick(list, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("button"));
}

// Widgets a layout places are read where the layout puts them, even before the window shows.
TEST(ReadingOrderChain, ReadsWhereALayoutPlaces) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* lower = new QLineEdit;
  lower->setObjectName(QStringLiteral("lower"));
  auto* upper = new QLineEdit;
  upper->setObjectName(QStringLiteral("upper"));
  // Created in one order, laid out in the other.
  layout->addWidget(upper);
  layout->addWidget(lower);
  window.resize(200, 100);
  EXPECT_EQ(Names(TabStopsInReadingOrder(window)), (QStringList{QStringLiteral("upper"), QStringLiteral("lower")}));
}

}  // namespace
}  // namespace tabulix::test
