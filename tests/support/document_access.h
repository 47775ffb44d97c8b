// The tests' way to lay a scheme out directly, as a loaded file would hold it, outside the
// document's named edits (which the program itself always goes through).
#pragma once

#include <memory>

#include "document/scheme_document.h"

namespace tabulix {

struct SchemeDocumentAccess {
  static Scheme& SchemeOf(SchemeDocument& document) { return document.scheme_; }
  static SchemeEditor& EditorOf(SchemeDocument& document) { return document.editor_; }
  static EditHistory& HistoryOf(SchemeDocument& document) { return document.history_; }
};

}  // namespace tabulix

namespace tabulix {

// The same for a view that shows a document (the canvas), by reference or pointer.
template <class View>
Scheme& Writable(View& view) {
  return SchemeDocumentAccess::SchemeOf(view.Document());
}
template <class View>
Scheme& Writable(View* view) {
  return Writable(*view);
}
template <class View>
SchemeEditor& EditorOf(View& view) {
  return SchemeDocumentAccess::EditorOf(view.Document());
}
template <class View>
SchemeEditor& EditorOf(View* view) {
  return EditorOf(*view);
}
template <class View>
EditHistory& HistoryOf(View& view) {
  return SchemeDocumentAccess::HistoryOf(view.Document());
}
template <class View>
EditHistory& HistoryOf(View* view) {
  return HistoryOf(*view);
}

template <class View>
Scheme& Writable(std::unique_ptr<View>& view) {
  return Writable(*view);
}

}  // namespace tabulix
