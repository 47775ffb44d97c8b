// Places and sizes are kept in twips (1/1440 inch); widgets work in pixels. 15 twips make a
// pixel at 96 dpi; the factor follows the screen's logical dpi.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tabulix {

class Twips {
 public:
  // Twips per pixel; 15 at 96 dpi.
  static double PerPixel();
  // Overrides the factor (tests use 15 regardless of the screen); 0 restores the screen's.
  static void SetPerPixelForTesting(double twipsPerPixel);

  static int ToPixels(double twips);
  static double FromPixels(int pixels);
  static QPoint ToPixels(double left, double top) { return {ToPixels(left), ToPixels(top)}; }
  static QRect ToPixels(double left, double top, double width, double height) {
    return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
  }
};

}  // namespace tabulix
