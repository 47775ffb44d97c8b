#include "box_widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "canvas/box_accessibility.h"
#include "canvas/box_panel_cache.h"

namespace tabulix::canvas {

ValueBoxWidget::ValueBoxWidget(BoxId id, BoxEvents* events, QWidget* parent)
    : QLineEdit(parent), id_(id), events_(events) {
  RegisterBoxAccessibility();
  setAlignment(Qt::AlignCenter);
  // The box takes the focus when the canvas gives it (placing, dropping, a right press),
  // never from a left press, which starts a drag.
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);
  setDragEnabled(false);
  setStyle(BoxPanelCache::Instance());
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (events_) events_->BoxEdited(id_, text);
  });
}

void ValueBoxWidget::mousePressEvent(QMouseEvent* event) {
  if (events_ && events_->BoxPressed(id_, this, event)) return;
  QLineEdit::mousePressEvent(event);
}

void ValueBoxWidget::mouseMoveEvent(QMouseEvent* event) {
  if (events_ && events_->BoxMoved(id_, this, event)) return;
  QLineEdit::mouseMoveEvent(event);
}

void ValueBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (events_ && events_->BoxReleased(id_, this, event)) return;
  QLineEdit::mouseReleaseEvent(event);
}

void ValueBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click is a second press for the canvas, not a word selection.
  mousePressEvent(event);
}

bool ValueBoxWidget::event(QEvent* event) {
  // An answer box's F1 and F2 are its own (evaluate, show the formula): it claims them before
  // the window's shortcuts (F1 opens the manual everywhere else).
  if (event->type() == QEvent::ShortcutOverride && id_.kind == BoxKind::Answer) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_F1 || key->key() == Qt::Key_F2) && key->modifiers() == Qt::NoModifier) {
      event->accept();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void ValueBoxWidget::keyPressEvent(QKeyEvent* event) {
  if (events_ && events_->BoxKey(id_, event)) return;
  QLineEdit::keyPressEvent(event);
}

void ValueBoxWidget::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (events_) events_->BoxFocusOut(id_, event->reason());
}

LabelBoxWidget::LabelBoxWidget(BoxId id, BoxEvents* events, QWidget* parent)
    : QTextEdit(parent), id_(id), events_(events) {
  RegisterBoxAccessibility();
  setAcceptRichText(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setFrameStyle(QFrame::NoFrame);
  viewport()->setCursor(Qt::CrossCursor);
  setTabChangesFocus(true);
  document()->setDocumentMargin(1);
  ShowAlignment(Qt::AlignHCenter);
  connect(this, &QTextEdit::textChanged, this, &LabelBoxWidget::OnTextChanged);
}

void LabelBoxWidget::ShowText(const QString& text) {
  if (toPlainText() == text) return;
  showing_ = true;
  setPlainText(text);
  showing_ = false;
  ShowAlignment(alignment_);
}

void LabelBoxWidget::ShowAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(alignment);
  document()->setDefaultTextOption(option);
  // Blocks already laid out keep their own format; give every paragraph the alignment.
  const bool wasShowing = showing_;
  showing_ = true;
  QTextCursor all(document());
  all.select(QTextCursor::Document);
  QTextBlockFormat format;
  format.setAlignment(alignment);
  all.mergeBlockFormat(format);
  // Setting the alignment reports a text change too; it is not the user's typing.
  setAlignment(alignment);
  showing_ = wasShowing;
}

void LabelBoxWidget::OnTextChanged() {
  if (showing_) return;
  QString text = toPlainText();
  if (text.size() > kMaxChars) {
    // At most 195 characters: what goes past the limit is not taken.
    text.truncate(kMaxChars);
    showing_ = true;
    setPlainText(text);
    moveCursor(QTextCursor::End);
    showing_ = false;
  }
  if (events_) events_->BoxEdited(id_, text);
}

void LabelBoxWidget::mousePressEvent(QMouseEvent* event) {
  if (events_ && events_->BoxPressed(id_, viewport(), event)) return;
  QTextEdit::mousePressEvent(event);
}

void LabelBoxWidget::mouseMoveEvent(QMouseEvent* event) {
  if (events_ && events_->BoxMoved(id_, viewport(), event)) return;
  QTextEdit::mouseMoveEvent(event);
}

void LabelBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (events_ && events_->BoxReleased(id_, viewport(), event)) return;
  QTextEdit::mouseReleaseEvent(event);
}

void LabelBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void LabelBoxWidget::keyPressEvent(QKeyEvent* event) {
  if (events_ && events_->BoxKey(id_, event)) return;
  QTextEdit::keyPressEvent(event);
}

void LabelBoxWidget::focusOutEvent(QFocusEvent* event) {
  QTextEdit::focusOutEvent(event);
  if (events_) events_->BoxFocusOut(id_, event->reason());
}

}  // namespace tabulix::canvas
