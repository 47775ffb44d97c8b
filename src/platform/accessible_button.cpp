#include "accessible_button.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QFocusEvent>
#include <QLabel>
#include <QMdiSubWindow>

namespace tabulix {
namespace {

class ButtonInterface : public QAccessibleWidget {
 public:
  explicit ButtonInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    // The tool tip says more than a one-letter caption such as "X" or "C".
    QString name = widget()->accessibleName();
    if (name.isEmpty()) name = widget()->toolTip();
    if (name.isEmpty()) {
      if (auto* label = qobject_cast<const QLabel*>(widget())) name = label->text();
    }
    return name;
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action != pressAction() || !widget()->isEnabled()) return;
    if (auto* button = dynamic_cast<AccessibleButton*>(widget())) button->AccessibleClick();
  }
};

QAccessibleInterface* ButtonFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget && dynamic_cast<AccessibleButton*>(widget)) return new ButtonInterface(widget);
  return nullptr;
}

}  // namespace

void AccessibleButton::Register() {
  static const bool installed = [] {
    QAccessible::installFactory(ButtonFactory);
    return true;
  }();
  (void)installed;
}

void AccessibleButton::TakeTabFocus(QWidget& widget) { widget.setFocusPolicy(Qt::TabFocus); }

bool AccessibleButton::IsPressKey(const QKeyEvent& event) {
  const int key = event.key();
  return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
         (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void AccessibleButton::DrawFocusFrame(QWidget& widget) {
  if (!widget.hasFocus()) return;
  QPainter painter(&widget);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(widget.palette().color(QPalette::Highlight), 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(widget.rect().adjusted(1, 1, -2, -2));
}

void AccessibleButton::ButtonFocusIn(QWidget& self, const QFocusEvent& event) {
  const Qt::FocusReason reason = event.reason();
  const bool automatic = reason == Qt::ActiveWindowFocusReason || reason == Qt::OtherFocusReason;
  if (!automatic || chosenFocus_) {
    chosenFocus_ = true;
    return;
  }
  // A document window given the focus hands it back to the child that had it last - this
  // button - so passing it on may come straight back here: then the focus is dropped instead
  // of going round for ever.
  static bool passing = false;
  if (passing) {
    self.clearFocus();
    return;
  }
  passing = true;
  struct Done {
    ~Done() { passing = false; }
  } done;
  // The scope the toolkit chose in: the document window the button sits in, else its window.
  QWidget* scope = self.window();
  for (QWidget* w = self.parentWidget(); w && w != scope; w = w->parentWidget()) {
    if (qobject_cast<QMdiSubWindow*>(w)) {
      scope = w;
      break;
    }
  }
  for (QWidget* w = scope->nextInFocusChain(); w && w != scope; w = w->nextInFocusChain()) {
    if (!scope->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()) continue;
    if (dynamic_cast<AccessibleButton*>(w)) continue;
    w->setFocus(reason);
    return;
  }
  if (scope != self.window())
    scope->setFocus(reason);
  else
    self.clearFocus();
}

void AccessibleButton::ButtonFocusOut(const QFocusEvent& event) {
  // Leaving the window keeps the choice: coming back restores the focus to the button.
  if (event.reason() != Qt::ActiveWindowFocusReason) chosenFocus_ = false;
}

}  // namespace tabulix
