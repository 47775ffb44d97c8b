// ContextMenuGuard: keeps the toolkit's own text-editing context menu off a box. A right press
// on a guarded box still reaches the box's mouse handlers (and its customContextMenuRequested
// signal), so the canvas's own popup menus take the menu's place.
//
// Qt's context-menu policy does the work: the guard switches a widget (and, for scroll areas
// such as multi-line text boxes, its viewport) to Qt::CustomContextMenu and back.
#pragma once

class QWidget;

namespace tabulix {

class ContextMenuGuard {
 public:
  static void Install(QWidget* box);
  static void Remove(QWidget* box);
  static bool Installed(const QWidget* box);
};

}  // namespace tabulix
