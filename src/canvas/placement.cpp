#include "placement.h"

#include "canvas/canvas_parts.h"
#include "core/texts.h"
#include "platform/messages.h"
#include "platform/twips.h"

namespace tabulix::canvas {

Placement::Placement(CanvasParts& parts) : parts_(parts) { ShowCrosshair(); }

void Placement::ShowCrosshair() {
  parts_.cross->setGeometry(Twips::ToPixels(crosshair_.x, crosshair_.y, kCrossSize, kCrossSize));
}

void Placement::MoveCrosshairFor(TwipPoint press) {
  crosshair_ = {press.x - kPlaceOffset.x, press.y - kPlaceOffset.y};
  ShowCrosshair();
}

void Placement::PlaceComponent(ComponentKind kind) {
  Scheme& scheme = parts_.scheme;
  const double left = crosshair_.x + kPlaceOffset.x;
  const double top = crosshair_.y + kPlaceOffset.y;
  auto warn = [this](std::string_view text) {
    if (MessageSink* sink = parts_.Messages()) sink->Warning(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
  };
  auto place = [left, top](auto& box) {
    box.left = left;
    box.top = top;
    box.inUse = true;
  };

  switch (kind) {
    case ComponentKind::Input: {
      const int n = scheme.nextInput;
      scheme.nextInput = n + 1;
      if (n > Scheme::kInputs) return warn(tabulix::texts::kNoMoreInputs);
      if (!Scheme::ValidInput(n)) return;
      scheme.EditInput(n, place);
      parts_.pools->Input(n)->setFocus(Qt::OtherFocusReason);
      return;
    }
    case ComponentKind::Label: {
      const int n = scheme.nextLabel;
      scheme.nextLabel = n + 1;
      if (n > Scheme::kLabels) return warn(tabulix::texts::kNoMoreLabels);
      if (!Scheme::ValidLabel(n)) return;
      scheme.EditLabel(n, place);
      parts_.pools->Label(n)->setFocus(Qt::OtherFocusReason);
      return;
    }
    case ComponentKind::Answer: {
      const int n = scheme.nextAnswer;
      scheme.nextAnswer = n + 1;
      if (n > Scheme::kAnswers) return warn(tabulix::texts::kNoMoreAnswers);
      if (!Scheme::ValidAnswer(n)) return;
      scheme.EditAnswer(n, place);
      parts_.pools->Answer(n)->setFocus(Qt::OtherFocusReason);
      // The option button shows with its answer and is switched on: SelectAnswer(n).
      scheme.SelectAnswer(n);
      return;
    }
  }
}

}  // namespace tabulix::canvas
