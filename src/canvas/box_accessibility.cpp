#include "canvas/box_accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

#include "canvas/box_pools.h"
#include "editing/box_labels.h"

namespace tabulix::canvas {
namespace {

class ValueBoxInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit ValueBoxInterface(ValueBoxWidget* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Box()->text();
    return QAccessibleWidget::text(t);
  }

  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    Box()->selectAll();
    Box()->insert(text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Box()->isReadOnly()) {
      state.readOnly = true;
    } else {
      state.editable = true;
    }
    state.selectableText = true;
    return state;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    auto relations = QAccessibleWidget::relations(match);
    QWidget* label = Box()->LabelledBy();
    if ((match & QAccessible::Label) && label && label->isVisible()) {
      if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label))
        relations.append({iface, QAccessible::Label});
    }
    return relations;
  }

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Box()->hasSelectedText()) return;
    *startOffset = Box()->selectionStart();
    *endOffset = Box()->selectionEnd();
  }
  int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Box()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) Box()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return Box()->cursorPosition(); }
  void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return {};
    return Box()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Box()->text().size()); }

  // The text is drawn in the box's font, aligned as the box aligns it, inside the frame; a text
  // wider than the box is taken to start at the frame's left edge.
  QRect characterRect(int offset) const override {
    const QString text = Box()->text();
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics(Box()->font());
    const QRect inside = Box()->contentsRect().marginsRemoved(Box()->textMargins());
    const int whole = metrics.horizontalAdvance(text);
    int x = inside.left();
    if (whole < inside.width()) {
      if (Box()->alignment() & Qt::AlignHCenter) x += (inside.width() - whole) / 2;
      if (Box()->alignment() & Qt::AlignRight) x += inside.width() - whole;
    }
    x += metrics.horizontalAdvance(text.left(offset));
    const int y = inside.top() + (inside.height() - metrics.height()) / 2;
    const QRect local(x, y, metrics.horizontalAdvance(text.at(offset)), metrics.height());
    return QRect(Box()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Box()->mapFromGlobal(point);
    if (!Box()->rect().contains(local)) return -1;
    return Box()->cursorPositionAt(local);
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    Box()->setCursorPosition(endIndex);
    Box()->setCursorPosition(startIndex);
  }
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

  // QAccessibleEditableTextInterface: as typed, so the box reports the edit to the canvas.
  void deleteText(int startOffset, int endOffset) override {
    Box()->setSelection(startOffset, endOffset - startOffset);
    Box()->del();
  }
  void insertText(int offset, const QString& text) override {
    Box()->setCursorPosition(offset);
    Box()->insert(text);
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Box()->setSelection(startOffset, endOffset - startOffset);
    Box()->insert(text);
  }

 private:
  ValueBoxWidget* Box() const { return static_cast<ValueBoxWidget*>(widget()); }
};

QAccessibleInterface* ValueBoxFactory(const QString&, QObject* object) {
  if (auto* box = qobject_cast<ValueBoxWidget*>(object)) return new ValueBoxInterface(box);
  return nullptr;
}

}  // namespace

void RegisterValueBoxAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(ValueBoxFactory);
    return true;
  }();
  (void)installed;
}

BoxLabelling::Seen& BoxLabelling::SeenOf(BoxKind kind, int n) {
  return kind == BoxKind::Input ? inputs_[static_cast<size_t>(n - 1)] : answers_[static_cast<size_t>(n - 1)];
}

void BoxLabelling::Refresh() {
  for (const BoxKind kind : {BoxKind::Input, BoxKind::Answer}) {
    const int count = kind == BoxKind::Input ? Scheme::kInputs : Scheme::kAnswers;
    for (int n = 1; n <= count; ++n) {
      Seen& seen = SeenOf(kind, n);
      seen.known = true;
      seen.shown = editing::ValueBoxShown(scheme_, kind, n);
      seen.place = editing::BoxPlace(scheme_, kind, n);
      Show(kind, n);
    }
  }
}

void BoxLabelling::BoxChanged(BoxKind kind, int n) {
  // A box that moves, shows or hides may take another box's label or give it back.
  const Seen& seen = SeenOf(kind, n);
  if (!seen.known || seen.shown != editing::ValueBoxShown(scheme_, kind, n) ||
      !(seen.place == editing::BoxPlace(scheme_, kind, n)))
    Refresh();
}

void BoxLabelling::FormulaChanged(int n) {
  if (Scheme::ValidAnswer(n)) Show(BoxKind::Answer, n);
}

void BoxLabelling::Show(BoxKind kind, int n) {
  Seen& seen = SeenOf(kind, n);
  const int label = editing::LabelOfBox(scheme_, kind, n);
  const std::string description = editing::BoxDescription(scheme_, kind, n, label);
  ValueBoxWidget* box = kind == BoxKind::Input ? pools_.Input(n) : pools_.Answer(n);
  if (seen.label != label) {
    seen.label = label;
    box->SetLabelledBy(label != 0 ? pools_.Label(label) : nullptr);
  }
  if (seen.description != description) {
    seen.description = description;
    box->setAccessibleDescription(QString::fromStdString(description));
  }
}

}  // namespace tabulix::canvas
