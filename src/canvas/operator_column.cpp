#include "operator_column.h"

#include <QPalette>

#include "canvas/qt_colour.h"
#include "canvas/texts.h"
#include "platform/twips.h"

namespace tabulix::canvas {
namespace {

struct TileSpec {
  Tile tile;
  const char* name;
  const char* resource;
  const char* tip;
};

constexpr TileSpec kTileSpecs[kTileCount] = {
    {Tile::Addition, "Picture4", ":/canvas/tile_add.svg", texts::kAddition},
    {Tile::Subtraction, "Picture3", ":/canvas/tile_subtract.svg", texts::kSubtraction},
    {Tile::Multiply, "Picture1", ":/canvas/tile_multiply.svg", texts::kMultiply},
    {Tile::Divide, "Picture2", ":/canvas/tile_divide.svg", texts::kDivide},
    {Tile::SquareRoot, "Picture5", ":/canvas/tile_root.svg", texts::kSquareRoot},
    {Tile::Exponent, "Picture6", ":/canvas/tile_power.svg", texts::kExponent},
    {Tile::InsertOpen, "Picture9", ":/canvas/tile_open.svg", texts::kInsertOpen},
    {Tile::InsertClose, "Picture10", ":/canvas/tile_close.svg", texts::kInsertClose},
    {Tile::Solve, "Picture8", ":/canvas/tile_solve.svg", texts::kSolveEquation},
    {Tile::Discard, "Picture7", ":/canvas/tile_discard.svg", texts::kDiscard},
    {Tile::Sine, "Picture12_0", ":/canvas/key_sin.svg", texts::kSine},
    {Tile::Cosine, "Picture12_1", ":/canvas/key_cos.svg", texts::kCosine},
    {Tile::Tangent, "Picture12_2", ":/canvas/key_tan.svg", texts::kTangent},
    {Tile::ArcSine, "Picture12_3", ":/canvas/key_asin.svg", texts::kArcSine},
    {Tile::ArcCosine, "Picture12_4", ":/canvas/key_acos.svg", texts::kArcCosine},
    {Tile::ArcTangent, "Picture12_5", ":/canvas/key_atan.svg", texts::kArcTangent},
    {Tile::Square, "Picture12_6", ":/canvas/key_square.svg", texts::kSquare},
    {Tile::Help, "Picture12_7", ":/canvas/key_help.svg", texts::kHelp},
    {Tile::Backspace, "Picture12_8", ":/canvas/key_backspace.svg", texts::kBackspace},
};

}  // namespace

OperatorColumn::OperatorColumn(QWidget* canvas) {
  strip_ = new QLabel(canvas);
  strip_->setObjectName(QStringLiteral("Label2"));
  strip_->setAutoFillBackground(true);
  QPalette palette = strip_->palette();
  palette.setColor(QPalette::Window, colours::ToQColor(colours::kBackingStrip));
  strip_->setPalette(palette);

  for (const TileSpec& entry : kTileSpecs) {
    auto* tile = new SvgImage(QString::fromLatin1(entry.name), QString::fromLatin1(entry.resource),
                              QString::fromLatin1(entry.tip), canvas);
    tile->setAccessibleName(QString::fromLatin1(entry.tip).simplified() + QString::fromLatin1(texts::kTileNameSuffix));
    // Only the Help key shows the hand; the other tiles are drop targets and buttons.
    if (entry.tile != Tile::Help) tile->setCursor(Qt::ArrowCursor);
    tiles_[static_cast<size_t>(entry.tile)] = tile;
  }
  Layout(Twips::FromPixels(canvas->width()), Twips::FromPixels(canvas->height()), false);
}

bool OperatorColumn::IsTile(const QWidget* widget, Tile* which) const {
  for (int i = 0; i < kTileCount; ++i) {
    if (tiles_[static_cast<size_t>(i)] == widget) {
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
    tile->setVisible(place.shown);
  }
}

}  // namespace tabulix::canvas
