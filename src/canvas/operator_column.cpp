/*
 * Creates and places the operator column's widgets, all of them children of the canvas. The
 * constructor makes the backing strip with a filled background and one SvgImage for each row of
 * kOperators, stored at the index of its Tile. It then lays them out once for the current canvas
 * size, outside build mode. Layout recomputes every geometry and tile visibility in twips from the
 * canvas geometry and converts them to pixels, so a resize or a change of build mode needs another
 * call.
 */
#include "operator_column.h"

#include <QPalette>

#include "canvas/qt_colour.h"
#include "canvas/texts.h"
#include "platform/twips.h"

namespace tabulix::canvas {

using editing::BackingStripPlace;
using editing::PlaceOf;
using editing::TilePlace;
using editing::TwipRect;

OperatorColumn::OperatorColumn(QWidget* canvas) {
  strip_ = new QLabel(canvas);
  strip_->setObjectName(QStringLiteral("Label2"));
  // A QLabel paints its palette's Window colour only with autofill on; without it the strip would
  // show no grey.
  strip_->setAutoFillBackground(true);
  QPalette palette = strip_->palette();
  palette.setColor(QPalette::Window, ToQColor(colours::kBackingStrip));
  strip_->setPalette(palette);

  const auto latin1 = [](std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  };
  for (const OperatorRow& row : kOperators) {
    auto* tile = new SvgImage(latin1(row.picture), latin1(row.resource), QTr(row.tip), canvas);
    // simplified() collapses line breaks and runs of blanks in the tip before it goes into the
    // accessible name.
    tile->setAccessibleName(QTr(texts::kTileName).arg(QTr(row.tip).simplified()));
    // Only the Help key shows the hand; the other tiles are drop targets and buttons.
    if (row.tile != Tile::Help) tile->setCursor(Qt::ArrowCursor);
    // Storing by row.tile rather than by row order lets TileWidget and IsTile map between a Tile
    // and its widget.
    tiles_[static_cast<size_t>(row.tile)] = tile;
  }
  Layout(Twips::FromPixels(canvas->width()), Twips::FromPixels(canvas->height()), false);
}

bool OperatorColumn::IsTile(const QWidget* widget, Tile* which) const {
  for (int i = 0; i < kTileCount; ++i) {
    if (tiles_[static_cast<size_t>(i)] == widget) {
      // which may be null when the caller only needs a yes or a no.
      if (which) *which = static_cast<Tile>(i);
      return true;
    }
  }
  return false;
}

void OperatorColumn::Layout(double canvasWidth, double canvasHeight, bool buildMode) {
  const TwipRect strip = BackingStripPlace(canvasWidth, canvasHeight, buildMode);
  strip_->setGeometry(Twips::ToPixels(strip.left, strip.top, strip.width, strip.height));
  for (int i = 0; i < kTileCount; ++i) {
    const TilePlace place = PlaceOf(static_cast<Tile>(i), canvasWidth, buildMode);
    SvgImage* tile = tiles_[static_cast<size_t>(i)];
    tile->setGeometry(Twips::ToPixels(place.rect.left, place.rect.top, place.rect.width, place.rect.height));
    // Visibility comes from the placement, so tiles meant only for Build Equation are hidden
    // whenever buildMode is false.
    tile->setVisible(place.shown);
  }
}

}  // namespace tabulix::canvas
