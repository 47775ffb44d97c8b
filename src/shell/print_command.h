// "Print" on the top bar: the current document window of the main window, when it is one that
// can be printed (the scheme canvas, the graph window), goes to the printer; see
// platform/document_printer.h for the steps. The start page is not printed.
#pragma once

#include "platform/document_printer.h"

class QMdiArea;

namespace tabulix {

// True when a document was printed; false when there was none to print, the user cancelled
// or the printer failed (nothing is reported; the window is restored either way).
bool PrintCurrentDocument(QMdiArea& area, const PrinterSetup& setup);

}  // namespace tabulix
