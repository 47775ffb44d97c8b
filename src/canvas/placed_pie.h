// The pie placed on the canvas: the picture `pic` that "Send to Scheme" draws and a load
// redraws, with its caption line.
//
//   Send to Scheme   Place(): the pie of the placement drawn with radius 70, the section values
//                    and the legend into the model, the picture shown, image196401.bmp written
//   load             ShowFromModel(): when the model's pie is shown, its sections (the section
//                    values above 1, PieSectionsToDraw) drawn, the picture shown, bitmap written
//   left button held the picture follows the pointer, keeping the offset of the grab point
//   double click     hides it
//   pointer over it  the caption line is enabled; over a slice it shows that slice's legend
//                    name and the picture's tooltip that slice's value text
//
// The model keeps the place, the shown flag, the section values and the legend; the drawn
// image is the view's and is written out as the bitmap that printing reads.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <vector>

#include "core/pie_rows.h"

namespace tabulix::canvas {

class CanvasParts;

inline constexpr int kPlacedPieRadius = 70;

class PlacedPieView : public QLabel {
  Q_OBJECT
 public:
  PlacedPieView(CanvasParts& parts, QWidget* canvas);

  void Place(const PiePlacement& placement);
  void ShowFromModel();
  // The model's pie moved or was shown or hidden.
  void FollowModel();
  // The pointer moved over the canvas background.
  void ClearCaption();

  QLabel* Caption() const { return caption_; }
  const QImage& Image() const { return image_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Draw(const std::vector<PieSection>& sections);
  void Hover(QPoint at);

  CanvasParts& parts_;
  QLabel* caption_ = nullptr;
  QImage image_;
  bool drawn_ = false;
  bool carrying_ = false;
  QPoint grab_;  // pixels from the picture's corner to the grab point
};

}  // namespace tabulix::canvas
