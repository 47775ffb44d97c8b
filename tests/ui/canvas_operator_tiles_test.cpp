// The operator column as the user sees it, one tile per row of the operator table: its picture
// is a resource that draws, and the tile shows it with its tip at its place.
#include <QCheckBox>
#include <QImage>
#include <QSvgRenderer>

#include "core/operators.h"
#include "editing/canvas_geometry.h"
#include "canvas_fixture.h"

namespace tabulix::canvas_test {
namespace {

// True when the widget's pixels are not all one colour.
bool DrawsSomething(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != image.pixel(0, 0)) return true;
  return false;
}

using OperatorTiles = CanvasTest;

TEST_F(OperatorTiles, EveryRowsPictureShowsOnItsTile) {
  Find<QCheckBox>(QStringLiteral("Check3"))->click();  // Build Equation: every tile shows
  for (const OperatorRow& row : kOperators) {
    const QString name = QString::fromLatin1(row.picture.data(), static_cast<qsizetype>(row.picture.size()));
    SCOPED_TRACE(name.toStdString());
    const QString resource = QString::fromLatin1(row.resource.data(), static_cast<qsizetype>(row.resource.size()));
    EXPECT_TRUE(QSvgRenderer(resource).isValid()) << resource.toStdString();
    QWidget* tile = Find(name);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->toolTip().toStdString(), row.tip.source);
    EXPECT_TRUE(tile->isVisible());
    const editing::TwipRect place = editing::PlaceOf(row.tile, kWidth, true).rect;
    EXPECT_EQ(tile->geometry(), Twips::ToPixels(place.left, place.top, place.width, place.height));
    EXPECT_TRUE(DrawsSomething(tile));
  }
}

}  // namespace
}  // namespace tabulix::canvas_test
