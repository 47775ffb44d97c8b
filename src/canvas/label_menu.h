// The Labels menu `mnuLabels`, opened by a right press on a label: the submenu "Justification"
// ("Left", "Center", "Right"), then "Border", "Font Bold" and "Graphical". Opening it sets the
// marks from the label; each command acts on the label whose menu was opened last (MenuLabel).
#pragma once

#include <QAction>
#include <QMenu>
#include <QPoint>

#include "core/scheme.h"
#include "core/ui_text.h"

namespace tabulix::canvas {

class CanvasParts;

class LabelMenu {
 public:
  explicit LabelMenu(CanvasParts& parts);

  QMenu* Menu() const { return menu_; }
  int MenuLabel() const { return menuLabel_; }
  // Sets MenuLabel and the marks from label n, then opens the menu at a screen point.
  void Open(int n, QPoint globalPos);
  // The side panel's "Label Borders" also sets the "Border" mark.
  void SetBorderMark(bool on) { border_->setChecked(on); }

 private:
  QAction* Add(QMenu* menu, const char* name, const UiText& caption, bool checkable);
  void SetMarks(int n);
  void Justify(Align align);
  // The three marks, each flipped by its action, onto the menu's label.
  void SetBorder(bool on);
  void SetFontBold(bool on);
  void SetGraphical(bool on);

  CanvasParts& parts_;
  QMenu* menu_;
  QMenu* justification_;
  QAction* left_;
  QAction* center_;
  QAction* right_;
  QAction* border_;
  QAction* bold_;
  QAction* graphical_;
  int menuLabel_ = 1;
};

}  // namespace tabulix::canvas
