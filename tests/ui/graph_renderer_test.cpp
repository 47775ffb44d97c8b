// The pie renderer: angles of the sections and the colours of pixels at chosen angles.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <numbers>

#include "platform/pie_renderer.h"

namespace tabulix {
namespace {

constexpr Rgb kBlue{75, 95, 146}, kGreen{140, 217, 132}, kRed{180, 54, 48};
constexpr double kPi = std::numbers::pi;

class PieImage {
 public:
  PieImage() : image_(300, 260, QImage::Format_RGB32) { image_.fill(Qt::white); }
  QImage& Image() { return image_; }
  // The pixel at `degrees` counter-clockwise from three o'clock, `r` pixels from the centre.
  Rgb At(double degrees, double r) const {
    const double a = degrees * kPi / 180;
    const int x = static_cast<int>(std::lround(image_.width() / 2.0 + r * std::cos(a)));
    const int y = static_cast<int>(std::lround(image_.height() / 2.0 - r * std::sin(a)));
    const QColor c = image_.pixelColor(x, y);
    return {c.red(), c.green(), c.blue()};
  }

 private:
  QImage image_;
};

TEST(PieRenderer, AnglesAre00624RadiansPerPercentAndTheLastSectionClosesAtZero) {
  PieRenderer pie;
  pie.AddSection(50, kBlue);
  pie.AddSection(50, kGreen);
  EXPECT_NEAR(pie.Angle(1), 3.12, 1e-6);
  EXPECT_NEAR(pie.StartOf(2), 3.12, 1e-6);
  EXPECT_NEAR(pie.SpanOf(1), 3.12, 1e-6);
  EXPECT_NEAR(pie.SpanOf(2), 2 * kPi - 3.12, 1e-6);  // on to angle 0 (6.2832)
  EXPECT_EQ(pie.Colour(2), kGreen.Value());

  PieRenderer whole;
  whole.AddSection(100, kRed);
  EXPECT_NEAR(whole.Angle(1), 6.24, 1e-5);
  EXPECT_NEAR(whole.SpanOf(1), 2 * kPi, 1e-9);  // a single section is the whole circle
}

TEST(PieRenderer, SectionsFillTheirAnglesWithExactColours) {
  PieImage img;
  PieRenderer pie;
  pie.AddSection(50, kBlue);   // 0 .. 3.12 rad (178.8 degrees)
  pie.AddSection(25, kGreen);  // 3.12 .. 4.68 rad (268.1 degrees)
  pie.AddSection(25, kRed);    // 4.68 .. 2 pi: the rest, including the gap of the scale
  pie.DrawPie(img.Image(), 100);
  const struct {
    double degrees, r;
    Rgb colour;
  } points[] = {
      {2, 60, kBlue},   {90, 30, kBlue},   {176, 90, kBlue},   {181, 90, kGreen},  {225, 5, kGreen},
      {266, 60, kGreen}, {270, 60, kRed},  {358, 95, kRed},    {315, 4, kRed},     {45, 99, kBlue},
      {45, 104, Rgb{255, 255, 255}},  // outside the pie
  };
  for (const auto& p : points) {
    EXPECT_EQ(img.At(p.degrees, p.r), p.colour) << p.degrees << " degrees, r " << p.r;
  }
  // No pixel of the filled disc is left unpainted or blended.
  for (double deg = 0; deg < 360; deg += 7.5) {
    for (double r = 2; r <= 98; r += 8) {
      const Rgb c = img.At(deg, r);
      EXPECT_TRUE(c == kBlue || c == kGreen || c == kRed) << deg << " " << r;
    }
  }
}

TEST(PieRenderer, WithoutSectionsOnlyTheShadowArcIsDrawnAlongTheUpperRim) {
  PieImage img;
  PieRenderer().DrawPie(img.Image(), 100);
  const Rgb shadow{64, 64, 64};
  auto shadowNear = [&](double degrees) {
    for (double r = 98; r <= 102; r += 0.5) {
      if (img.At(degrees, r) == shadow) return true;
    }
    return false;
  };
  for (double deg : {35.0, 90.0, 150.0, 200.0}) EXPECT_TRUE(shadowNear(deg)) << deg;
  for (double deg : {0.0, 270.0, 320.0}) EXPECT_FALSE(shadowNear(deg)) << deg;
  EXPECT_EQ(img.At(0, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(img.At(90, 50), (Rgb{255, 255, 255}));
}

TEST(PieRenderer, OutOfRangeSectionsStillDrawWithinTheCircle) {
  PieImage img;
  PieRenderer pie;
  pie.AddSection(32767, kBlue);  // many turns
  pie.AddSection(-40, kGreen);   // runs through angle 0
  pie.AddSection(10, kRed);
  pie.DrawPie(img.Image(), 100);
  EXPECT_EQ(img.At(45, 110), (Rgb{255, 255, 255}));
  const Rgb c = img.At(100, 50);
  EXPECT_TRUE(c == kBlue || c == kGreen || c == kRed);
}

}  // namespace
}  // namespace tabulix
