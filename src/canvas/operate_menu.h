// The Operate menu `mnuOperate`, opened where a band wider and higher than 200 twips was
// released with the left button. Its commands work on the boxes in the band (core/operate.h,
// core/grouping_boxes.h); this class only builds the menu, calls them and passes their reports
// on: a formula goes to the side panel through SchemeCanvas::formulaOffered, a message to the
// message sink.
//
//   Sum of Selection / Multiply Selection / Average of Selection
//   ---
//   Square Root of Selection / Square of Selection
//   Cosine Operations > Cosine, Inverse Cosine
//   Sine Operations > Sine, Inverse Sine
//   Tangent Operations > Tangent, Inverse Tangent
//   ---
//   Add to Previous / Subtract from Previous / Multiply to Previous / Divide from Previous
//   ---
//   Grouping Box (disabled while all seven grouping boxes stand)
//
// The band stays on the canvas while the menu is open; the click that follows the release
// (inputs white, band erased) runs when the menu closes.
#pragma once

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <functional>

#include "core/operate.h"
#include "document/scheme_document.h"
#include "core/ui_text.h"

namespace tabulix::canvas {

class CanvasParts;

class OperateMenu {
 public:
  explicit OperateMenu(CanvasParts& parts);

  QMenu* Menu() const { return menu_; }
  // Opens the menu at globalPos; `closed` runs once when it has closed (after a chosen command).
  // Opened by keys, a formula offered asks for the focus on "Click to Assign" too, so the keys
  // can take the offer.
  void Open(QPoint globalPos, std::function<void()> closed, bool byKeys = false);
  // "Grouping Box" follows NextGroupBox: disabled once all seven boxes stand.
  void UpdateGroupingBox();

 private:
  using Command = OperateCommand;
  QAction* Add(QMenu* menu, const char* name, const UiText& caption, Command command);
  // A chosen command over the band's rectangle, one step of the history named `caption`.
  void RunCommand(const UiText& caption, const Command& command);
  // The menu hides: the `closed` given to Open runs once the chosen command has.
  void MenuHidden();
  void Report(const OperateReport& report);

  CanvasParts& parts_;
  QMenu* menu_;
  QAction* groupingBox_ = nullptr;
  std::function<void()> closed_;
  bool byKeys_ = false;
};

}  // namespace tabulix::canvas
