/*
 * Converts between twips and pixels using, in order, a test override, the primary screen's logical
 * dpi, or 15. At 120 dpi the factor is 12, so 1440 twips become 120 pixels.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace tabulix {
namespace {
// Zero or below means no override.
double g_override = 0;
}

double Twips::PerPixel() {
  if (g_override > 0) return g_override;
  // Without a GUI application or screen the factor falls back to 15.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (QScreen* screen = app->primaryScreen()) {
      const double dpi = screen->logicalDotsPerInch();
      if (dpi > 0) return 1440.0 / dpi;
    }
  }
  return 15.0;
}

void Twips::SetPerPixelForTesting(double twipsPerPixel) { g_override = twipsPerPixel; }

// std::lround rounds halves away from zero: at 15, 22.5 twips is 1.5, which gives 2 pixels.
int Twips::ToPixels(double twips) { return static_cast<int>(std::lround(twips / PerPixel())); }

double Twips::FromPixels(int pixels) { return pixels * PerPixel(); }

}  // namespace tabulix
