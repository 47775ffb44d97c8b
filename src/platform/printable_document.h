// A document window that can go on paper: the scheme canvas and the graph window.
//
// Printing (platform/document_printer.h) works on this interface only:
//
//   ReloadGraphPicture() on every open document   (pie bitmaps may have changed since shown)
//   PrepareForPrint() on the active one           (editing chrome hidden, paper-only parts shown)
//   PrintedWidget() rendered once per copy
//   RestoreAfterPrint()                           (always, also after a cancel or a failure)
//
// A document window takes part by deriving from this class as well as from its QWidget; the
// main window finds it with dynamic_cast on the widget of the current document window. The
// canvas takes part through an adapter (canvas/canvas_print.h).
#pragma once

class QWidget;

namespace tabulix {

class PrintableDocument {
 public:
  virtual ~PrintableDocument() = default;

  // Hides what belongs to editing only and shows what belongs on paper only.
  virtual void PrepareForPrint() = 0;
  // Puts back what PrepareForPrint changed, exactly as it was.
  virtual void RestoreAfterPrint() = 0;
  // The window whose image goes on the page.
  virtual QWidget* PrintedWidget() = 0;
  // Reloads the document's pie picture from the bitmap in the data folder; nothing by default.
  virtual void ReloadGraphPicture() {}
};

}  // namespace tabulix
