// The widgets of the three box pools. They draw the box and hand every pointer, key and focus
// event to one BoxEvents handler, which decides what the canvas does with it; the widgets
// themselves keep no scheme state.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <utility>
#include <vector>

#include "core/box_kind.h"
#include "core/scheme.h"

namespace tabulix::canvas {

using tabulix::BoxId;

class BoxEvents {
 public:
  virtual ~BoxEvents() = default;
  // Pointer events in the box; `event` positions are the box widget's own (the label's
  // viewport's). Return true when the canvas took the event, so the text box does not see it.
  virtual bool BoxPressed(BoxId box, QWidget* widget, QMouseEvent* event) = 0;
  virtual bool BoxMoved(BoxId box, QWidget* widget, QMouseEvent* event) = 0;
  virtual bool BoxReleased(BoxId box, QWidget* widget, QMouseEvent* event) = 0;
  // A key before the text box handles it; true swallows it.
  virtual bool BoxKey(BoxId box, QKeyEvent* event) = 0;
  // The user changed the text.
  virtual void BoxEdited(BoxId box, const QString& text) = 0;
  // The box lost the keyboard focus for `reason`.
  virtual void BoxFocusOut(BoxId box, Qt::FocusReason reason) = 0;
};

// An input (T1..T60) or answer (A1..A12) box: one line, centred.
class ValueBoxWidget : public QLineEdit {
  Q_OBJECT
 public:
  ValueBoxWidget(BoxId id, BoxEvents* events, QWidget* parent);
  BoxId Id() const { return id_; }
  void Detach() { events_ = nullptr; }
  // The label that belongs to the box, for its labelled-by relation (box_accessibility.h).
  QWidget* LabelledBy() const { return labelledBy_; }
  void SetLabelledBy(QWidget* label) { labelledBy_ = label; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  BoxId id_;
  BoxEvents* events_;
  QPointer<QWidget> labelledBy_;
};

// A label (L1..L20): several lines, at most 195 characters.
class LabelBoxWidget : public QTextEdit {
  Q_OBJECT
 public:
  static constexpr int kMaxChars = Scheme::kMaxLabelChars;

  LabelBoxWidget(BoxId id, BoxEvents* events, QWidget* parent);
  BoxId Id() const { return id_; }
  void Detach() { events_ = nullptr; }
  // Shows a text from the model without reporting it as an edit.
  void ShowText(const QString& text);
  void ShowAlignment(Qt::Alignment alignment);
  // The input and answer boxes the label belongs to, for its label-for relation
  // (box_accessibility.h).
  const std::vector<QPointer<QWidget>>& LabelFor() const { return labelFor_; }
  void SetLabelFor(std::vector<QPointer<QWidget>> boxes) { labelFor_ = std::move(boxes); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void OnTextChanged();

  BoxId id_;
  BoxEvents* events_;
  Qt::Alignment alignment_ = Qt::AlignHCenter;
  bool showing_ = false;
  std::vector<QPointer<QWidget>> labelFor_;
};

}  // namespace tabulix::canvas
