/*
 * Gives the canvas's value boxes and label boxes their own accessibility interfaces and keeps each
 * box's label and description up to date. A factory installed once with Qt's accessibility system
 * returns an editable-text interface for each ValueBoxWidget and a static-text interface for each
 * LabelBoxWidget. Edits made through either interface go through the widget's own editing calls,
 * so the canvas sees them as typing. BoxLabelling keeps one Seen record per input and answer box,
 * built from the scheme. Refresh recomputes every record and then ShowLabels rebuilds, for each
 * label, the list of boxes it labels and announces any change to its name.
 */
#include "canvas/box_accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextCursor>
#include <algorithm>
#include <vector>

#include "canvas/box_pools.h"
#include "editing/box_labels.h"

namespace tabulix::canvas {
namespace {

// Exposes a value box as editable text, with the text, selection, caret and geometry queries a
// screen reader uses.
class ValueBoxInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit ValueBoxInterface(ValueBoxWidget* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  // Hands back the matching base for the text and editable-text interfaces so a screen reader can
  // query them; every other interface type falls through to the widget default.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Only the Value text is the box's text; Name and Description come from the widget default,
  // which includes the accessible description that BoxLabelling::Show sets.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Box()->text();
    return QAccessibleWidget::text(t);
  }

  // The whole value is replaced by selecting all and inserting, so the change arrives as typing
  // and the box reports it like a keyed edit.
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    Box()->selectAll();
    Box()->insert(text);
  }

  // Read-only and editable are set as alternatives, never both; the text is always reported as
  // selectable.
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

  // Adds a Label relation to the label box that labels this one, but only when Label relations
  // were asked for and that label is visible.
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
    // A box has at most one selection, index 0; any other index, or no selected text, reports the
    // empty span 0..0.
    if (selectionIndex != 0 || !Box()->hasSelectedText()) return;
    *startOffset = Box()->selectionStart();
    *endOffset = Box()->selectionEnd();
  }
  int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
  // Adding a selection replaces the single one there is.
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Box()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    // The widget takes a start and a length, so offsets 2..5 select three characters.
    if (selectionIndex == 0) Box()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return Box()->cursorPosition(); }
  void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    // A reversed range gives an empty text; mid clips a range that runs past the end.
    if (startOffset > endOffset) return {};
    return Box()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Box()->text().size()); }

  // The text is drawn in the box's font, aligned as the box aligns it, inside the frame; a text
  // wider than the box is taken to start at the frame's left edge.
  QRect characterRect(int offset) const override {
    // Offsets outside the text give an empty rectangle.
    const QString text = Box()->text();
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics(Box()->font());
    const QRect inside = Box()->contentsRect().marginsRemoved(Box()->textMargins());
    const int whole = metrics.horizontalAdvance(text);
    int x = inside.left();
    // Worked example: with an inner width of 100 and a text advance of 40, centred text starts at
    // left+30 and right-aligned text at left+60. A text as wide as the box or wider starts at the
    // left edge.
    if (whole < inside.width()) {
      if (Box()->alignment() & Qt::AlignHCenter) x += (inside.width() - whole) / 2;
      if (Box()->alignment() & Qt::AlignRight) x += inside.width() - whole;
    }
    x += metrics.horizontalAdvance(text.left(offset));
    // The character's row is centred vertically in the inner rectangle.
    const int y = inside.top() + (inside.height() - metrics.height()) / 2;
    const QRect local(x, y, metrics.horizontalAdvance(text.at(offset)), metrics.height());
    // The rectangle is turned from box coordinates into screen coordinates, as the interface
    // expects.
    return QRect(Box()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Box()->mapFromGlobal(point);
    // A point outside the box has no offset, which is reported as -1.
    if (!Box()->rect().contains(local)) return -1;
    return Box()->cursorPositionAt(local);
  }
  // Moving the caret to the end first and then to the start scrolls both ends toward view, leaving
  // the caret at the start.
  void scrollToSubstring(int startIndex, int endIndex) override {
    Box()->setCursorPosition(endIndex);
    Box()->setCursorPosition(startIndex);
  }
  // No text attributes are offered: each offset reports an empty run at itself.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

  // QAccessibleEditableTextInterface: as typed, so the box reports the edit to the canvas.
  void deleteText(int startOffset, int endOffset) override {
    // The span is selected and then deleted, as the Delete key would.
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

// A label reads as static text named by its text. Its text stays reachable through the text
// interfaces, as the toolkit's text box offers it, for a screen reader that reads or edits it.
class LabelBoxInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  // Exposes a label box as static text while keeping the text and editable-text interfaces.
  explicit LabelBoxInterface(LabelBoxWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The name is the text as the boxes' descriptions give it; a blank label keeps "Label n".
  QString text(QAccessible::Text t) const override {
    // The text is flattened with OneLine; an empty result falls back to the widget's default name.
    if (t == QAccessible::Name) {
      const QString name = QString::fromStdString(editing::OneLine(Label()->toPlainText().toStdString()));
      if (!name.isEmpty()) return name;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Label()->isReadOnly()) {
      state.readOnly = true;
    } else {
      state.editable = true;
    }
    // A label can hold several lines, so multiLine is always set, unlike the value box.
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    auto relations = QAccessibleWidget::relations(match);
    // Only Labelled relations are added: one for each visible box this label names, as ShowLabels
    // recorded them. A QPointer that has gone null is skipped.
    if (!(match & QAccessible::Labelled)) return relations;
    for (const QPointer<QWidget>& box : Label()->LabelFor()) {
      if (!box || !box->isVisible()) continue;
      if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box))
        relations.append({iface, QAccessible::Labelled});
    }
    return relations;
  }

  // QAccessibleTextInterface. Offsets are the document's positions, one a character of the
  // plain text (a line break is one).
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    // As with value boxes, only selection index 0 exists.
    const QTextCursor cursor = Label()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection()) return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
  }
  int selectionCount() const override { return Label()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex != 0) return;
    QTextCursor cursor = Label()->textCursor();
    cursor.clearSelection();
    Label()->setTextCursor(cursor);
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    // The offsets pass through Span, so out-of-range values are clamped to the text.
    if (selectionIndex == 0) Label()->setTextCursor(Span(startOffset, endOffset));
  }
  int cursorPosition() const override { return Label()->textCursor().position(); }
  void setCursorPosition(int position) override { Label()->setTextCursor(Span(position, position)); }
  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return {};
    return Label()->toPlainText().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Label()->toPlainText().size()); }

  // The caret's place before the character, as wide as the character in the label's font.
  QRect characterRect(int offset) const override {
    const QString text = Label()->toPlainText();
    if (offset < 0 || offset >= text.size()) return {};
    // cursorRect gives the caret at this position in viewport coordinates; the width comes from
    // the font's advance for that character.
    const QRect caret = Label()->cursorRect(Span(offset, offset));
    const QRect local(caret.left(), caret.top(), QFontMetrics(Label()->font()).horizontalAdvance(text.at(offset)),
                      caret.height());
    // The rectangle is mapped through the viewport, not the label, because the caret rectangle is
    // measured in the viewport.
    return QRect(Label()->viewport()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Label()->viewport()->mapFromGlobal(point);
    // Points outside the viewport report -1.
    if (!Label()->viewport()->rect().contains(local)) return -1;
    return Label()->cursorForPosition(local).position();
  }
  // Same end-then-start caret trick as the value box, followed by an explicit scroll to the caret.
  void scrollToSubstring(int startIndex, int endIndex) override {
    Label()->setTextCursor(Span(endIndex, endIndex));
    Label()->setTextCursor(Span(startIndex, startIndex));
    Label()->ensureCursorVisible();
  }
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

  // QAccessibleEditableTextInterface: as typed, so the label reports the edit to the canvas
  // (which also keeps it within its length).
  void deleteText(int startOffset, int endOffset) override { Edit(startOffset, endOffset, QString()); }
  // Insertion, deletion and replacement all go through Edit; a deletion is an insertion of empty
  // text.
  void insertText(int offset, const QString& text) override { Edit(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Edit(startOffset, endOffset, text);
  }

 private:
  LabelBoxWidget* Label() const { return static_cast<LabelBoxWidget*>(widget()); }

  // A cursor over [start, end) of the label's text, held within the text.
  QTextCursor Span(int start, int end) const {
    // Example: for a text of length 5, Span(-2, 9) covers 0..5.
    QTextCursor cursor(Label()->document());
    const int last = static_cast<int>(Label()->toPlainText().size());
    cursor.setPosition(std::clamp(start, 0, last));
    // The anchor stays at start and the position moves to end, so the cursor selects the span
    // between them.
    cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    return cursor;
  }

  // A read-only label ignores edits. The cursor is put back on the label after inserting, so the
  // caret follows the new text and the label sees the edit.
  void Edit(int start, int end, const QString& text) {
    if (Label()->isReadOnly()) return;
    QTextCursor cursor = Span(start, end);
    cursor.insertText(text);
    Label()->setTextCursor(cursor);
  }
};

// The class-name argument is ignored; qobject_cast chooses the interface. Any other object gets
// null, so Qt falls back to its own interfaces.
QAccessibleInterface* BoxFactory(const QString&, QObject* object) {
  if (auto* box = qobject_cast<ValueBoxWidget*>(object)) return new ValueBoxInterface(box);
  if (auto* label = qobject_cast<LabelBoxWidget*>(object)) return new LabelBoxInterface(label);
  return nullptr;
}

}  // namespace

// The static initialiser runs the install once; later calls do nothing.
void RegisterBoxAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(BoxFactory);
    return true;
  }();
  (void)installed;
}

// n is 1-based, so n = 1 is index 0. Any kind other than Input is read as an answer.
BoxLabelling::Seen& BoxLabelling::SeenOf(BoxKind kind, int n) {
  return kind == BoxKind::Input ? inputs_[static_cast<size_t>(n - 1)] : answers_[static_cast<size_t>(n - 1)];
}

// Every input and every answer box is recomputed from the scheme; known marks the record as filled
// in.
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
  // Labels are rebuilt only after every box has its label, since each label's list gathers boxes
  // of both kinds.
  ShowLabels();
}

// The first call for a box, or any change in whether it is shown or where it sits, triggers a full
// Refresh.
void BoxLabelling::BoxChanged(BoxKind kind, int n) {
  // A box that moves, shows or hides may take another box's label or give it back.
  const Seen& seen = SeenOf(kind, n);
  if (!seen.known || seen.shown != editing::ValueBoxShown(scheme_, kind, n) ||
      !(seen.place == editing::BoxPlace(scheme_, kind, n)))
    Refresh();
}

// A formula change can only alter one answer's label or description; the labels are rebuilt only
// when Show reports a new label.
void BoxLabelling::FormulaChanged(int n) {
  if (Scheme::ValidAnswer(n) && Show(BoxKind::Answer, n)) ShowLabels();
}

// Sets the labelled-by link and the description only when they differ from the record, and returns
// whether the label changed. A label of 0 means none, so the link is cleared.
bool BoxLabelling::Show(BoxKind kind, int n) {
  Seen& seen = SeenOf(kind, n);
  const int label = editing::LabelOfBox(scheme_, kind, n);
  const std::string description = editing::BoxDescription(scheme_, kind, n, label);
  ValueBoxWidget* box = kind == BoxKind::Input ? pools_.Input(n) : pools_.Answer(n);
  const bool relabelled = seen.label != label;
  if (relabelled) {
    seen.label = label;
    box->SetLabelledBy(label != 0 ? pools_.Label(label) : nullptr);
  }
  if (seen.description != description) {
    seen.description = description;
    box->setAccessibleDescription(QString::fromStdString(description));
  }
  return relabelled;
}

void BoxLabelling::ShowLabels() {
  // Boxes are grouped by label number, so label n's boxes end up at index n - 1.
  std::array<std::vector<QPointer<QWidget>>, Scheme::kLabels> boxes;
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    if (const int label = SeenOf(BoxKind::Input, n).label; label > 0)
      boxes[static_cast<size_t>(label - 1)].emplace_back(pools_.Input(n));
  }
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    if (const int label = SeenOf(BoxKind::Answer, n).label; label > 0)
      boxes[static_cast<size_t>(label - 1)].emplace_back(pools_.Answer(n));
  }
  // The label's list is replaced only when it differs; the move empties that slot of boxes.
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    LabelBoxWidget* widget = pools_.Label(n);
    if (widget->LabelFor() != boxes[static_cast<size_t>(n - 1)])
      widget->SetLabelFor(std::move(boxes[static_cast<size_t>(n - 1)]));
    // The interface reads the name from the label's text; a screen reader hears that it changed.
    std::string name = editing::OneLine(scheme_.Label(n).text);
    // The cached name is updated either way; the NameChanged event is sent only while
    // accessibility is active.
    if (name != labelNames_[static_cast<size_t>(n - 1)]) {
      labelNames_[static_cast<size_t>(n - 1)] = std::move(name);
      if (QAccessible::isActive()) {
        QAccessibleEvent event(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
      }
    }
  }
}

}  // namespace tabulix::canvas
