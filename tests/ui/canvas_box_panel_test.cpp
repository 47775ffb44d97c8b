// The value boxes' panel pictures: drawn from the cache they look as the style draws them, in
// every look a box takes, and the cache keeps one picture per look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <memory>

#include "canvas/box_panel_cache.h"

namespace tabulix::canvas {
namespace {

struct Look {
  const char* name;
  QSize size;
  QStyle::State state;
  QColor base;
};

QStyleOptionFrame Option(const Look& look, QPoint at) {
  QStyleOptionFrame option;
  option.rect = QRect(at, look.size);
  option.state = look.state;
  option.lineWidth = 1;
  option.palette = QApplication::palette();
  option.palette.setColor(QPalette::Base, look.base);
  return option;
}

// The panel drawn at an odd place on a white picture, as a widget's paint event draws it.
QImage Drawn(const QStyle& style, const Look& look) {
  QImage image(look.size + QSize(10, 10), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  const QStyleOptionFrame option = Option(look, QPoint(3, 5));
  style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, nullptr);
  painter.end();
  return image;
}

// The largest difference of one colour channel between two pictures of one size.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

const Look kLooks[] = {
    {"input idle", {81, 25}, QStyle::State_Enabled, QColor(255, 255, 255)},
    {"input with focus", {81, 25}, QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_Active,
     QColor(255, 255, 255)},
    {"input under the pointer", {81, 25}, QStyle::State_Enabled | QStyle::State_MouseOver, QColor(192, 255, 255)},
    {"active answer", {81, 25}, QStyle::State_Enabled | QStyle::State_Active, QColor(255, 192, 192)},
    {"other answer, widened", {140, 25}, QStyle::State_Enabled, QColor(255, 224, 192)},
    {"disabled", {81, 25}, QStyle::State_None, QColor(255, 255, 255)},
};

TEST(BoxPanelCache, DrawsEveryLookAsTheStyleDoes) {
  std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
  ASSERT_TRUE(plain);
  const BoxPanelCache& cache = *BoxPanelCache::Instance();
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    const QImage expected = Drawn(*plain, look);
    const QImage first = Drawn(cache, look);   // drawn into the cache
    const QImage second = Drawn(cache, look);  // copied from it
    // The antialiased corners are blended once more through the picture: a step of rounding.
    EXPECT_LE(LargestDifference(expected, first), 1);
    EXPECT_EQ(first, second);
  }
}

TEST(BoxPanelCache, KeepsOnePicturePerLookAndStaysBounded) {
  BoxPanelCache& cache = *BoxPanelCache::Instance();
  const Look pink{"pink", {97, 23}, QStyle::State_Enabled, QColor(255, 192, 193)};
  const Look peach{"peach", {97, 23}, QStyle::State_Enabled, QColor(255, 224, 193)};
  Drawn(cache, pink);
  const int kept = cache.PanelsKept();
  for (int i = 0; i < 5; ++i) Drawn(cache, pink);
  EXPECT_EQ(cache.PanelsKept(), kept);
  Drawn(cache, peach);  // another colour is another picture
  EXPECT_EQ(cache.PanelsKept(), kept + 1);

  // Boxes widened to many sizes never make the cache grow without end.
  for (int width = 100; width < 100 + 3 * BoxPanelCache::kMaxPanels; ++width) {
    Drawn(cache, Look{"wide", {width, 25}, QStyle::State_Enabled, QColor(255, 255, 255)});
    ASSERT_LE(cache.PanelsKept(), BoxPanelCache::kMaxPanels);
  }
}

}  // namespace
}  // namespace tabulix::canvas
