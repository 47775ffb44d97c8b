// What a window may do with the open scheme: read it. Built three times: as it stands (it must
// compile, so the two builds below fail only for their edit), and with one edit of the scheme
// through the canvas or its document (each must not compile: the window layers hold the scheme
// only as const; every change is a named call on the document).
#include "canvas/scheme_canvas.h"

int ReadOnly(tabulix::SchemeCanvas& canvas) {
  const tabulix::Scheme& scheme = canvas.scheme();
  canvas.Document().SetGridShown(tabulix::UiText{"Check", "Grid Lines"}, !scheme.GridShown());
#if defined(EDIT_THROUGH_CANVAS)
  canvas.scheme().SetGridShown(true);
#elif defined(EDIT_THROUGH_DOCUMENT)
  canvas.Document().scheme().EditInput(1, [](tabulix::InputBox& box) { box.text = "1"; });
#endif
  return scheme.nextInput;
}
