/*
 * Switches a box's context-menu policy between custom and default, and also sets it on a scroll
 * area's viewport, which takes the mouse events there.
 */
#include "context_menu_guard.h"

#include <QAbstractScrollArea>
#include <QWidget>

namespace tabulix {

namespace {
void SetPolicy(QWidget* box, Qt::ContextMenuPolicy policy) {
  if (!box) return;
  box->setContextMenuPolicy(policy);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) {
    if (QWidget* viewport = area->viewport()) viewport->setContextMenuPolicy(policy);
  }
}
}  // namespace

void ContextMenuGuard::Install(QWidget* box) { SetPolicy(box, Qt::CustomContextMenu); }

void ContextMenuGuard::Remove(QWidget* box) { SetPolicy(box, Qt::DefaultContextMenu); }

// Looks at the box alone, not its viewport.
bool ContextMenuGuard::Installed(const QWidget* box) {
  return box && box->contextMenuPolicy() == Qt::CustomContextMenu;
}

}  // namespace tabulix
