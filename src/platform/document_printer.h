// Printing a document window (see printable_document.h) in landscape, once per requested copy.
//
//   1. ReloadGraphPicture() on every open document.
//   2. PrepareForPrint() on the active document.
//   3. The printer set-up asks where to print (the system's printer dialog; tests and the
//      benchmark pass one that picks a PDF file). A refusal counts as a failure.
//   4. Copies: a printer whose driver makes copies itself gets one job with the count; for any
//      other printer every copy is its own job of one page. A PDF file would be overwritten by a
//      second job, so it gets one job with one page per copy.
//   5. RestoreAfterPrint(), whatever happened in 2 to 4. Nothing is reported to the user.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QPrinter;
class QWidget;

namespace tabulix {

class PrintableDocument;

// Sets up the printer (destination, copies); false when the user cancels.
using PrinterSetup = std::function<bool(QPrinter& printer)>;

// The system's printer dialog above `parent`, with the copies handed to the driver when it can.
PrinterSetup SystemPrintDialog(QWidget* parent);
// No dialog: prints `copies` copies into the PDF file at `path` (tests, benchmark).
PrinterSetup PdfFileSetup(const QString& path, int copies = 1);

// Runs steps 1 to 5 above. True when every page went to the printer.
bool PrintDocument(PrintableDocument& active, const std::vector<PrintableDocument*>& open,
                   const PrinterSetup& setup);

}  // namespace tabulix
