#include "window_opacity.h"

#include <QVariant>
#include <QWidget>

#include "platform/window_motion.h"

namespace tabulix {

namespace {
constexpr char kAlphaProperty[] = "tabulixAlpha";
}

std::optional<int> AlphaForPercent(int percent) {
  if (percent < 0 || percent > 100) return std::nullopt;
  // Exact integer arithmetic: percent * 255 / 100, halves to the even neighbour.
  const int scaled = percent * 255;
  int alpha = scaled / 100;
  const int rest = scaled % 100;
  if (rest > 50 || (rest == 50 && alpha % 2 != 0)) ++alpha;
  return alpha;
}

void translucent(QWidget* form, int percent) {
  const std::optional<int> alpha = AlphaForPercent(percent);
  if (!form || !alpha) return;
  QWidget* window = form->window();
  // Where the platform has no window opacity (Wayland) the window is left as it is: asking
  // would only print the plugin's warning.
  if (!PlatformHasWindowOpacity()) return;
  window->setProperty(kAlphaProperty, *alpha);
  window->setWindowOpacity(*alpha / 255.0);
}

int WindowAlpha(const QWidget* form) {
  if (!form) return 255;
  const QVariant alpha = form->window()->property(kAlphaProperty);
  return alpha.isValid() ? alpha.toInt() : 255;
}

void SetHandCursor(QWidget* widget) {
  if (widget) widget->setCursor(Qt::PointingHandCursor);
}

}  // namespace tabulix
