/*
 * Keeps the crosshair's position in twips, shows the cross widget there and places boxes relative
 * to it. The crosshair sits kPlaceOffset up and left of the press point that set it, so placing
 * and stepping first add the offset back to recover that point. PlaceComponent asks the document
 * to place a box there, relays any limit message and focuses the new widget.
 */
#include "placement.h"

#include "canvas/canvas_parts.h"
#include "core/box_placement.h"
#include "platform/messages.h"
#include "platform/twips.h"

namespace tabulix::canvas {

using editing::TwipPoint;
using editing::kCrossSize;
using editing::GridStep;
using editing::InDrawingArea;
using editing::kPlaceOffset;

Placement::Placement(CanvasParts& parts) : parts_(parts) { ShowCrosshair(); }

void Placement::ShowCrosshair() {
  parts_.cross->setGeometry(Twips::ToPixels(crosshair_.x, crosshair_.y, kCrossSize, kCrossSize));
}

void Placement::MoveCrosshairFor(TwipPoint press) {
  crosshair_ = {press.x - kPlaceOffset.x, press.y - kPlaceOffset.y};
  ShowCrosshair();
}

void Placement::StepCrosshair(int columns, int rows) {
  // Steps the recovered press point by whole grid cells; MoveCrosshairFor then subtracts the
  // offset again.
  const TwipPoint press = GridStep({crosshair_.x + kPlaceOffset.x, crosshair_.y + kPlaceOffset.y}, columns, rows);
  if (InDrawingArea(press, parts_.WidthTwips(), parts_.HeightTwips())) MoveCrosshairFor(press);
}

void Placement::PlaceComponent(const UiText& name, BoxKind kind) {
  const PlaceOutcome placed =
      parts_.document.PlaceBox(name, kind, crosshair_.x + kPlaceOffset.x, crosshair_.y + kPlaceOffset.y);
  if (!placed.limitMessage.empty()) {
    const std::string_view text = placed.limitMessage;
    if (MessageSink* sink = parts_.Messages()) sink->Warning(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
  }
  // A number of 0 means no box was placed, so no widget takes the focus.
  if (placed.n == 0) return;
  parts_.pools->Widget({kind, placed.n})->setFocus(Qt::OtherFocusReason);
}

}  // namespace tabulix::canvas
