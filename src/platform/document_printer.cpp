#include "document_printer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPicture>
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

// The widget's drawing as vector commands: lines, fills, text as text, pictures as pictures.
// Qt draws a widget handed straight to a printer into a bitmap at the printer's resolution (seconds
// and megabytes at 1200 dots an inch, and text that cannot be selected); recorded into a QPicture
// and played back onto the page, it stays vector.
QPicture Drawing(QWidget& widget) {
  QPicture picture;
  widget.render(&picture, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return picture;
}

// The drawing as large as fits the printable area, kept in proportion, at its top left.
void PaintPage(QPainter& painter, QPrinter& printer, const QPicture& drawing, QSize size) {
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSizeF area = page.size();
  if (size.isEmpty() || area.isEmpty()) return;
  const double scale = std::min(area.width() / size.width(), area.height() / size.height());
  painter.save();
  painter.scale(scale, scale);
  painter.drawPicture(0, 0, drawing);
  painter.restore();
}

// One job: `pages` copies of the widget's drawing, one per page.
bool PrintJob(QPrinter& printer, QWidget& widget, int pages) {
  printer.setPageOrientation(QPageLayout::Landscape);
  // The page's coordinates at the resolution the drawing's fonts were recorded at (whatever a
  // print dialog chose), so that text and geometry scale as one. The page stays vector; the
  // printer renders it at its own resolution.
  printer.setResolution(widget.logicalDpiY());
  const QPicture drawing = Drawing(widget);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  for (int p = 0; p < pages; ++p) {
    if (p > 0 && !printer.newPage()) {
      painter.end();
      return false;
    }
    PaintPage(painter, printer, drawing, widget.size());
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
    QPrinter printer(QPrinter::ScreenResolution);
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
