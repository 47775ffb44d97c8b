/*
 * Shows the placed pie as a hidden label holding a rendered image, with a caption label on top of
 * it. Draw renders the sections into an image sized from the model's pie, puts it on screen and
 * writes it as a BMP file in the data folder. ShowFromModel and FollowModel keep the position,
 * visibility and drawn state in step with the scheme's pie. Mouse handlers send drags and double
 * clicks to the document as edits. Hover samples the pixel under the pointer to find a slice's
 * legend entry.
 */
#include "canvas/placed_pie.h"

#include <QMouseEvent>

#include "canvas/canvas_parts.h"
#include "platform/pie_renderer.h"
#include "persistence/data_folders.h"
#include "persistence/scheme_io.h"
#include "platform/special_folder.h"
#include "platform/trap.h"
#include "platform/twips.h"

namespace tabulix::canvas {

namespace {
// The caption line inside the picture, in twips.
constexpr double kCaptionLeft = 600, kCaptionTop = 2505, kCaptionWidth = 1935, kCaptionHeight = 255;
}  // namespace

// The caption sits at a fixed twip rectangle inside the picture and lets mouse events through, so
// hovering over it still reaches the picture. It starts disabled until the first hover, and the
// view stays hidden until the model's pie is shown.
PlacedPieView::PlacedPieView(CanvasParts& parts, QWidget* canvas) : QLabel(canvas), parts_(parts) {
  setObjectName(QStringLiteral("pic"));
  setMouseTracking(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("lblPieCaption"));
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(9);
  caption_->setFont(font);
  caption_->setAlignment(Qt::AlignCenter);
  QPalette palette = caption_->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 64));
  caption_->setPalette(palette);
  caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
  caption_->setGeometry(Twips::ToPixels(kCaptionLeft, kCaptionTop, kCaptionWidth, kCaptionHeight));
  caption_->setEnabled(false);
  hide();
}

void PlacedPieView::Draw(const std::vector<PieSection>& sections) {
  const PlacedPie& pie = parts_.scheme.Pie();
  PieRenderer renderer;
  for (const PieSection& s : sections) renderer.AddSection(static_cast<int16_t>(s.percentage), s.colour);
  // The image is sized from the model's pie width and height and filled white before the slices go
  // on.
  image_ = QImage(Twips::ToPixels(pie.width), Twips::ToPixels(pie.height), QImage::Format_RGB32);
  image_.fill(Qt::white);
  renderer.DrawPie(image_, kPlacedPieRadius);
  setPixmap(QPixmap::fromImage(image_));
  // drawn_ lets FollowModel skip redrawing a pie that is already on screen.
  drawn_ = true;
  // The bitmap printing reads; a missing data folder only costs the printout its pie.
  Trap(lcCanvas(), "PlacedPieView::Draw", [&] {
    const persistence::DataFolders folders(SpecialFolderPath());
    const QString path = QString::fromStdString(folders.DataFile(persistence::kPlacedPieBitmap).string());
    if (!image_.save(path, "BMP")) qCWarning(lcCanvas) << "PlacedPieView::Draw: could not write" << path;
  });
}

// Draws first, so drawn_ is already set by the time the document records the placement.
void PlacedPieView::Place(const PiePlacement& placement) {
  Draw(placement.sections);
  parts_.document.PlacePie(placement);
}

void PlacedPieView::ShowFromModel() {
  // Clearing drawn_ forces a fresh draw from the model's sections. If the pie is hidden, drawn_
  // stays false, so a later FollowModel that finds it shown draws it then.
  drawn_ = false;
  if (parts_.scheme.Pie().shown) Draw(persistence::PieSectionsToDraw(parts_.scheme));
  FollowModel();
}

void PlacedPieView::FollowModel() {
  const PlacedPie& pie = parts_.scheme.Pie();
  if (pie.shown && !drawn_) Draw(persistence::PieSectionsToDraw(parts_.scheme));
  setGeometry(Twips::ToPixels(pie.left, pie.top, pie.width, pie.height));
  setVisible(pie.shown);
}

void PlacedPieView::ClearCaption() { caption_->clear(); }

void PlacedPieView::Hover(QPoint at) {
  caption_->setEnabled(true);
  // A point outside the image leaves the caption and tooltip as they were, and so does row 0 from
  // the colour lookup. Any other row n reads entry n-1 of the legend names and values.
  if (!image_.rect().contains(at)) return;
  const QColor c = image_.pixelColor(at);
  const int row = RowOfColour(Rgb{c.red(), c.green(), c.blue()});
  if (row == 0) return;
  const PlacedPie& pie = parts_.scheme.Pie();
  caption_->setText(QString::fromStdString(pie.legendNames[static_cast<size_t>(row - 1)]));
  setToolTip(QString::fromStdString(pie.legendValues[static_cast<size_t>(row - 1)]));
}

void PlacedPieView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  // The grab point is kept in picture pixels, so the corner stays that far from the pointer while
  // dragging.
  carrying_ = true;
  grab_ = event->position().toPoint();
}

void PlacedPieView::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  Trap(lcCanvas(), "PlacedPieView::mouseMoveEvent", [&] {
    if (carrying_ && (event->buttons() & Qt::LeftButton)) {
      // Example: grabbed at (10, 20) with the pointer at (300, 400) in the canvas, the corner goes
      // to (290, 380) pixels, which is converted to twips for MovePie.
      const QPoint corner = mapToParent(event->position().toPoint()) - grab_;
      const double left = Twips::FromPixels(corner.x());
      const double top = Twips::FromPixels(corner.y());
      parts_.document.MovePie(left, top);
      return;
    }
    // With no drag under way, a move only updates the caption and tooltip.
    Hover(event->position().toPoint());
  });
}

void PlacedPieView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) carrying_ = false;
}

void PlacedPieView::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  // A double click ends any drag before the document hides the pie.
  carrying_ = false;
  Trap(lcCanvas(), "PlacedPieView::mouseDoubleClickEvent", [&] { parts_.document.HidePie(); });
}

}  // namespace tabulix::canvas
