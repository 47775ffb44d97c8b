/*
 * Sets the canvas up for printing and puts it back afterwards. PrepareForPrint makes a
 * FormulaHeader child of the canvas and fills it from the scheme's formulas. It then hides each
 * chrome widget, recording whether that widget was visible, and marks the canvas as on paper.
 * RestoreAfterPrint replays the recorded visibilities, clears the list, clears the on-paper mark
 * and deletes the header. The destructor runs the restore when anything is still hidden or a
 * header still exists. Every reference is a QPointer, so a widget destroyed in between is skipped.
 */
#include "canvas_print.h"

#include <QLabel>
#include <QPixmap>

#include "canvas/canvas_parts.h"
#include "canvas/formula_header.h"
#include "persistence/data_folders.h"
#include "platform/special_folder.h"
#include "platform/twips.h"

namespace tabulix::canvas {

CanvasPrint::CanvasPrint(SchemeCanvas& canvas) : canvas_(&canvas) {}

CanvasPrint::~CanvasPrint() {
  if (!hidden_.empty() || header_) RestoreAfterPrint();
}

void CanvasPrint::PrepareForPrint() {
  if (!canvas_) return;
  CanvasParts& parts = canvas_->Parts();

  // The header: as wide as the main window minus 300 twips, but never wider than the canvas,
  // whose right part would otherwise cut off the third column and the product name.
  header_ = new FormulaHeader(canvas_);
  const double windowWidth = Twips::FromPixels(canvas_->window()->width());
  // Example: a 9000-twip window and a 7500-twip canvas give min(8700, 7500) = 7500. A window
  // narrower than 300 twips gives a negative width, which the max on the next line clamps to zero.
  const double width = std::min(windowWidth - FormulaHeader::kMarginFromWindow, parts.WidthTwips());
  header_->Fill(parts.scheme.Formulas(), std::max(0.0, width));
  header_->show();
  header_->raise();

  std::vector<QWidget*> chrome = {parts.tools, parts.column->BackingStrip(), parts.cross};
  for (int i = 0; i < kTileCount; ++i) chrome.push_back(parts.column->TileWidget(static_cast<Tile>(i)));
  for (QWidget* widget : chrome) {
    if (!widget) continue;
    // isVisibleTo records the widget's own visibility relative to the canvas, not what is on
    // screen, so a tile hidden outside Build Equation is recorded as hidden and comes back hidden.
    hidden_.push_back({widget, widget->isVisibleTo(canvas_)});
    widget->hide();
  }
  canvas_->SetOnPaper(true);
}

void CanvasPrint::RestoreAfterPrint() {
  for (const Hidden& h : hidden_) {
    if (h.widget) h.widget->setVisible(h.wasVisible);
  }
  hidden_.clear();
  if (canvas_) canvas_->SetOnPaper(false);
  if (header_) {
    header_->hide();
    // Deleting through the QPointer leaves header_ null, so a second restore or the destructor
    // does not delete it again.
    delete header_.data();
  }
}

QWidget* CanvasPrint::PrintedWidget() { return canvas_; }

void CanvasPrint::ReloadGraphPicture() {
  // Each early return leaves the picture unchanged: no canvas, pie not shown, no child named pic,
  // an invalid data folder, or a bitmap that fails to load.
  if (!canvas_ || !canvas_->Parts().scheme.Pie().shown) return;
  auto* pic = canvas_->findChild<QLabel*>(QStringLiteral("pic"));
  if (!pic) return;
  const persistence::DataFolders folders(SpecialFolderPath());
  if (!folders.Valid()) return;
  const QPixmap bitmap(QString::fromStdString(folders.DataFile(persistence::kPlacedPieBitmap).string()));
  if (!bitmap.isNull()) pic->setPixmap(bitmap);
}

}  // namespace tabulix::canvas
