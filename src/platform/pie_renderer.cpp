/*
 * Stores each section's angle and packed colour, then draws two shadow arcs followed by the
 * sections. Each section is drawn as concentric arcs of radius 1 up to the given radius. StartOf
 * and SpanOf compute the same angles that DrawPie draws with.
 */
#include "platform/pie_renderer.h"

#include <QPainter>
#include <QPen>
#include <cmath>
#include <numbers>

namespace tabulix {

namespace {

constexpr double kFullCircle = 2 * std::numbers::pi;

// Qt's arc angles: sixteenths of a degree, counter-clockwise on the screen.
int Sixteenths(double radians) { return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0)); }

// Red is the low byte, then green, then blue.
QColor ToQColor(uint32_t value) {
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

void Arc(QPainter& painter, double cx, double cy, double r, double start, double span) {
  // A zero, negative or NaN span draws nothing, and a span is capped at one full turn.
  if (!(span > 0)) return;
  const double from = std::fmod(start, kFullCircle);
  painter.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), Sixteenths(from), Sixteenths(std::min(span, kFullCircle)));
}

}  // namespace

void PieRenderer::AddSection(int16_t percentage, tabulix::Rgb colour) {
  // Sections of 100 percent in total reach 6.24 rad, just short of a full turn; the last section's
  // span in SpanOf closes the gap.
  angles_.push_back(static_cast<float>(kRadiansPerPercent * percentage));
  colours_.push_back(colour.Value());
}

// The sum of the angles of the sections before k; section 1 starts at 0.
double PieRenderer::StartOf(int k) const {
  double start = 0;
  for (int j = 1; j < k; ++j) start += Angle(j);
  return start;
}

double PieRenderer::SpanOf(int k) const {
  const double start = StartOf(k);
  // For sections of 30 and 50 percent, section 2 starts at 1.872 rad and spans 6.283 - 1.872 =
  // 4.411 rad, not its own 3.12.
  if (k == Sections()) {
    // On from the start to angle 0: whatever the earlier sections left of the circle.
    double rest = kFullCircle - std::fmod(start, kFullCircle);
    if (rest > kFullCircle) rest -= kFullCircle;  // a negative start
    return rest;
  }
  double span = Angle(k);
  // An end below the start runs through angle 0.
  if (span < 0) span = std::fmod(span, kFullCircle) + kFullCircle;
  return span;
}

void PieRenderer::DrawPie(QImage& surface, int16_t radius) const {
  QPainter painter(&surface);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const double cx = surface.width() / 2.0;
  const double cy = surface.height() / 2.0;
  QPen pen(kShadow, 2);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  Arc(painter, cx - 0.5, cy - 0.5, radius, kShadowStart, kShadowEnd - kShadowStart);
  // A second shadow arc, offset by a fraction of a pixel, thickens the shadow along the rim.
  Arc(painter, cx - 0.75, cy - 1, radius, kShadowStart, kShadowEnd - kShadowStart);

  double start = 0;
  for (int k = 1; k <= Sections(); ++k) {
    pen.setColor(ToQColor(Colour(k)));
    painter.setPen(pen);
    const double span = SpanOf(k);
    // Brings a negative running start into the range 0 to 2π.
    const double from = std::fmod(start, kFullCircle) + (start < 0 ? kFullCircle : 0);
    // One ring per pixel of radius with a two-pixel pen, so neighbouring rings overlap and leave
    // no gaps.
    for (int r = 1; r <= radius; ++r) Arc(painter, cx, cy, r, from, span);
    start += Angle(k);
  }
}

}  // namespace tabulix
