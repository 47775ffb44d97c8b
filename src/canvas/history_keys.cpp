/*
 * Names history steps after boxes and maps key events to undo or redo. HistoryKeyOf recognises the
 * three key combinations, and HandleHistoryKey turns them into CanvasParts::Undo or Redo. The
 * HistoryKeys filter claims those keys at shortcut-override time, acts on the key press that
 * follows, and ends the document's current merge when a watched widget loses the focus.
 */
#include "history_keys.h"

#include <QKeyEvent>

#include "canvas/canvas_parts.h"
#include "canvas/texts.h"

namespace tabulix::canvas {

std::string BoxName(BoxId box) {
  const UiText& kind = box.kind == BoxKind::Input ? texts::kInputName
                       : box.kind == BoxKind::Answer ? texts::kAnswerName
                                                     : texts::kLabelName;
  return Arg(Tr(kind), std::to_string(box.n));
}

std::string MoveStep(BoxId box) { return Arg(Tr(texts::kMove), BoxName(box)); }

std::string TypingStep(BoxId box) { return Arg(Tr(texts::kTypingIn), BoxName(box)); }

HistoryKey HistoryKeyOf(const QKeyEvent* event) {
  // Only the keypad flag is dropped, so Ctrl+Z from the keypad still matches. Any other extra
  // modifier, such as Alt, makes every comparison fail and gives None.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_Z && mods == Qt::ControlModifier) return HistoryKey::Undo;
  if (event->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) return HistoryKey::Redo;
  if (event->key() == Qt::Key_Y && mods == Qt::ControlModifier) return HistoryKey::Redo;
  return HistoryKey::None;
}

bool HandleHistoryKey(CanvasParts& parts, const QKeyEvent* event) {
  switch (HistoryKeyOf(event)) {
    case HistoryKey::Undo: parts.Undo(); return true;
    case HistoryKey::Redo: parts.Redo(); return true;
    case HistoryKey::None: break;
  }
  return false;
}

bool HistoryKeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Claimed here so that no shortcut of the window takes the key first; it comes back as a
      // key press.
      if (HistoryKeyOf(static_cast<QKeyEvent*>(event)) != HistoryKey::None) {
        event->accept();
        return true;
      }
      break;
    case QEvent::KeyPress: return HandleHistoryKey(parts_, static_cast<QKeyEvent*>(event));
    // FocusOut is not consumed: after the run of typing ends, it goes on to the base filter.
    case QEvent::FocusOut: parts_.document.EndMerge(); break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tabulix::canvas
