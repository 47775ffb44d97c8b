#include "document_printer.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "platform/printable_document.h"
#include "platform/trap.h"

namespace tabulix {

namespace {

// Puts back the document when printing ends, however it ends.
class RestoreOnExit {
 public:
  explicit RestoreOnExit(PrintableDocument& document) : document_(document) {}
  ~RestoreOnExit() {
    Trap(lcPlatform(), "RestoreOnExit::~RestoreOnExit", [this] { document_.RestoreAfterPrint(); });
  }
  RestoreOnExit(const RestoreOnExit&) = delete;
  RestoreOnExit& operator=(const RestoreOnExit&) = delete;

 private:
  PrintableDocument& document_;
};

// The image of `widget`, as large as fits the printable area, kept in proportion, at its top left.
// The widget is drawn into an image at twice its screen size first: drawing it straight onto a
// printer of 1200 dots an inch makes Qt rasterise it at that resolution, which takes seconds.
void PaintPage(QPainter& painter, QPrinter& printer, QWidget& widget) {
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSizeF area = page.size();
  const QSize size = widget.size();
  if (size.isEmpty() || area.isEmpty()) return;
  const double scale = std::min(area.width() / size.width(), area.height() / size.height());
  constexpr int kOversample = 2;
  QImage image(size * kOversample, QImage::Format_RGB32);
  image.setDevicePixelRatio(kOversample);
  image.fill(Qt::white);
  widget.render(&image, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size) * scale), image);
}

// One job: `pages` images of the widget, one per page.
bool PrintJob(QPrinter& printer, QWidget& widget, int pages) {
  printer.setPageOrientation(QPageLayout::Landscape);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  for (int p = 0; p < pages; ++p) {
    if (p > 0 && !printer.newPage()) {
      painter.end();
      return false;
    }
    PaintPage(painter, printer, widget);
  }
  return painter.end();
}

}  // namespace

PrinterSetup SystemPrintDialog(QWidget* parent) {
  return [parent](QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    return dialog.exec() == QDialog::Accepted;
  };
}

PrinterSetup PdfFileSetup(const QString& path, int copies) {
  return [path, copies](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setCopyCount(copies);
    return true;
  };
}

bool PrintDocument(PrintableDocument& active, const std::vector<PrintableDocument*>& open,
                   const PrinterSetup& setup) {
  for (PrintableDocument* document : open) {
    if (document) Trap(lcPlatform(), "PrintDocument", [document] { document->ReloadGraphPicture(); });
  }
  bool printed = false;
  Trap(lcPlatform(), "PrintDocument", [&] {
    RestoreOnExit restore(active);
    active.PrepareForPrint();
    QWidget* widget = active.PrintedWidget();
    if (!widget) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!setup || !setup(printer)) return;  // cancelled

    const int copies = std::max(1, printer.copyCount());
    if (printer.outputFormat() == QPrinter::PdfFormat) {
      printer.setCopyCount(1);
      printed = PrintJob(printer, *widget, copies);
    } else if (printer.supportsMultipleCopies()) {
      printed = PrintJob(printer, *widget, 1);  // the driver makes the copies
    } else {
      printer.setCopyCount(1);
      printed = true;
      for (int c = 0; c < copies && printed; ++c) printed = PrintJob(printer, *widget, 1);
    }
  });
  return printed;
}

}  // namespace tabulix
