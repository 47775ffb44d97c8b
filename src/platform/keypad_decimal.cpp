/*
 * One event filter on the whole application turns a keypad comma into a period for the widgets
 * marked with a dynamic property. TakeKeypadDecimalAsPoint sets the mark and installs the filter
 * the first time.
 */
#include "keypad_decimal.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace tabulix {

namespace {

constexpr char kNumberField[] = "tabulixNumberField";

class KeypadDecimalFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Other keys and unmarked widgets pass through. The replacement keeps the modifiers, the
    // auto-repeat and the count, and returning true drops the original.
    if (!IsKeypadComma(*key) || !watched->property(kNumberField).toBool()) return false;
    QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, key->modifiers(), QStringLiteral("."), key->isAutoRepeat(),
                    static_cast<quint16>(key->count()));
    QCoreApplication::sendEvent(watched, &point);
    return true;
  }
};

}  // namespace

bool IsKeypadComma(const QKeyEvent& event) {
  return (event.modifiers() & Qt::KeypadModifier) && event.text() == QStringLiteral(",");
}

void TakeKeypadDecimalAsPoint(QWidget* field) {
  // QPointer becomes null if the filter is destroyed, so a later call installs a new one; with no
  // application object yet, fields are marked but nothing filters.
  static QPointer<KeypadDecimalFilter> filter;
  if (!field) return;
  field->setProperty(kNumberField, true);
  if (!filter && QCoreApplication::instance()) {
    filter = new KeypadDecimalFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
  }
}

}  // namespace tabulix
