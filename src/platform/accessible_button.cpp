#include "accessible_button.h"

#include <QAccessibleWidget>
#include <QLabel>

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

}  // namespace tabulix
