// The pie renderer: up to nine sections drawn onto a picture, each filled by concentric arcs one
// pixel apart, with a dark shadow arc along the upper rim.
//
//   AddSection(percentage, colour)   angle = 0.0624 rad per whole percent (100 % = 6.24 rad)
//   DrawPie(surface, radius)         shadow arcs, then for each section the arcs of radius
//                                    1..radius from its start angle to its end angle; the last
//                                    section runs on to angle 0 and so closes the circle
//
// Angles run counter-clockwise on the screen from three o'clock. Anti-aliasing stays off, so
// every pixel of a section has exactly the section's colour: the hover over a pie finds the
// section from the colour of the pixel under the pointer.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <vector>

#include "core/scheme.h"

namespace tabulix {

class PieRenderer {
 public:
  static constexpr double kRadiansPerPercent = 0.0346666666666667 * 1.8;
  static constexpr double kShadowStart = 1.57 / 3.1;
  static constexpr double kShadowEnd = 1.56 * 2.3;
  static inline const QColor kShadow{64, 64, 64};

  // Appends a section; `percentage` is a 16-bit whole percent.
  void AddSection(int16_t percentage, tabulix::Rgb colour);
  // Draws onto `surface` (kept as drawn) around its centre, with a pen two pixels wide.
  void DrawPie(QImage& surface, int16_t radius) const;

  // Section k (1-based) in the order of adding.
  int Sections() const { return static_cast<int>(angles_.size()); }
  float Angle(int k) const { return angles_[static_cast<size_t>(k - 1)]; }
  uint32_t Colour(int k) const { return colours_[static_cast<size_t>(k - 1)]; }

  // Where section k starts and how far it runs counter-clockwise, in radians, as DrawPie
  // draws it: the last section's span reaches angle 0 (a full circle when it starts there).
  double StartOf(int k) const;
  double SpanOf(int k) const;

 private:
  std::vector<float> angles_;     // radians
  std::vector<uint32_t> colours_; // red + 256 green + 65536 blue
};

}  // namespace tabulix
