#include "keyboard_commands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "canvas/box_widgets.h"
#include "canvas/scheme_canvas.h"
#include "shell/main_window.h"
#include "shell/scheme_commands.h"
#include "shell/side_panel.h"
#include "shell/start_page.h"
#include "shell/task_bar.h"
#include "shell/top_bar.h"
#include "platform/reading_order.h"
#include "platform/trap.h"

namespace tabulix {

KeyboardCommands::KeyboardCommands(MainWindow& window) : QObject(&window), window_(window) {
  setObjectName(QStringLiteral("keyboardCommands"));
  Add(QKeySequence::Save, &KeyboardCommands::Save);
  Add(QKeySequence::Open, &KeyboardCommands::Open);
  Add(QKeySequence::Print, &KeyboardCommands::PrintDocument);
  Add(QKeySequence::New, &KeyboardCommands::New);
  Add(QKeySequence(Qt::CTRL | Qt::Key_Q), &KeyboardCommands::Quit);
  Add(QKeySequence(Qt::Key_F1), &KeyboardCommands::Help);
  Add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &KeyboardCommands::Share);
  Add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), &KeyboardCommands::Export);
  Add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &KeyboardCommands::CopyTable);
  qApp->installEventFilter(this);
}

void KeyboardCommands::Add(const QKeySequence& keys, void (KeyboardCommands::*command)()) {
  // Window shortcuts: the graph and the canvas are document windows inside the main window;
  // the dialogs are windows of their own and keep their keys.
  auto* shortcut = new QShortcut(keys, &window_);
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, command);
}

void KeyboardCommands::Save() {
  // The canvas tool "Save Scheme": the save dialog, only while a scheme is open and the tool is
  // usable (it is off while "Build Equation" is on).
  SchemeCanvas* canvas = window_.canvas();
  if (canvas && canvas->SaveSchemeEnabled()) window_.schemeCommands().ShowSaveDialog();
}

void KeyboardCommands::Open() { window_.ShowStartPage(); }

// The Shared menu's "Share..." and "Export...", and the canvas menu's "Copy Scheme as Table":
// only while a scheme is open, as the entries.
void KeyboardCommands::Share() {
  if (window_.canvas()) window_.schemeCommands().Share();
}
void KeyboardCommands::Export() {
  if (window_.canvas()) window_.schemeCommands().Export();
}
void KeyboardCommands::CopyTable() {
  if (SchemeCanvas* canvas = window_.canvas()) canvas->CopySchemeAsTable();
}
void KeyboardCommands::PrintDocument() { window_.Print(); }
void KeyboardCommands::New() { window_.NewScheme(); }
void KeyboardCommands::Help() { window_.StartHelp(); }

void KeyboardCommands::Quit() {
  // The ordinary close, so the shut-down (the canvas's autosave included) runs.
  window_.close();
}

std::vector<QWidget*> KeyboardCommands::TabChain() const {
  using Key = std::tuple<int, int, int, int>;  // part, kind, then place or number
  std::vector<std::pair<Key, QWidget*>> ranked;
  QMdiSubWindow* document = window_.mdiArea()->activeSubWindow();
  if (!document) document = window_.mdiArea()->currentSubWindow();
  const QList<QWidget*> parts{window_.topBar(), window_.sidePanel(), window_.mdiArea(), window_.taskBar()};
  // The side panel and the start page are read as a reader takes them, a region at a time
  // (platform/reading_order.h): each stop's rank there stands for its place.
  std::unordered_map<const QWidget*, int> readingRank;
  for (QWidget* container : {static_cast<QWidget*>(window_.sidePanel()), static_cast<QWidget*>(window_.startPage())}) {
    if (!container) continue;
    int rank = 0;
    for (QWidget* stop : TabStopsInReadingOrder(*container)) readingRank[stop] = rank++;
  }
  for (QWidget* w : window_.findChildren<QWidget*>()) {
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
    if (w->window() != &window_ || qobject_cast<QMdiSubWindow*>(w) || qobject_cast<QMdiArea*>(w)) continue;
    int part = -1;
    for (int i = 0; i < parts.size(); ++i)
      if (parts[i] && parts[i]->isAncestorOf(w)) part = i;
    if (part < 0) continue;
    if (part == 2 && (!document || !document->isAncestorOf(w))) continue;
    const QPoint at = w->mapTo(&window_, QPoint(0, 0));
    Key key{part, 0, at.y(), at.x()};
    if (const auto read = readingRank.find(w); read != readingRank.end()) key = Key{part, 0, read->second, 0};
    canvas::BoxId id;
    bool box = false;
    if (auto* value = qobject_cast<canvas::ValueBoxWidget*>(w)) {
      id = value->Id();
      box = true;
    } else if (auto* label = qobject_cast<canvas::LabelBoxWidget*>(w)) {
      id = label->Id();
      box = true;
    }
    if (box) key = Key{part, 1 + static_cast<int>(id.kind), id.n, 0};
    ranked.emplace_back(key, w);
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<QWidget*> chain;
  for (const auto& entry : ranked) chain.push_back(entry.second);
  return chain;
}

bool KeyboardCommands::MoveFocus(QWidget* from, bool forward) {
  const std::vector<QWidget*> chain = TabChain();
  if (chain.empty()) return false;
  const auto it = std::find(chain.begin(), chain.end(), from);
  const auto count = static_cast<std::ptrdiff_t>(chain.size());
  std::ptrdiff_t next = forward ? 0 : count - 1;
  if (it != chain.end()) next = ((it - chain.begin()) + (forward ? 1 : count - 1)) % count;
  chain[static_cast<size_t>(next)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool KeyboardCommands::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Only the key as it reaches the focused widget of the main window, not its propagation.
  if (!widget || widget != QApplication::focusWidget() || widget->window() != &window_) return false;
  bool moved = false;
  Trap(lcShell(), "KeyboardCommands::eventFilter", [&] {
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    moved = MoveFocus(widget, forward);
  });
  return moved;
}

}  // namespace tabulix
