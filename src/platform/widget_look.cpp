/*
 * Gives widgets a font, a plain palette or a geometry from twip values; Place rounds each of the
 * four values to pixels separately.
 */
#include "widget_look.h"

#include <QWidget>

#include "platform/twips.h"

namespace tabulix::look {

QFont Font(const QString& family, double points, bool bold) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

void Paint(QWidget* widget, const QColor& background, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, text);
  widget->setPalette(palette);
  // Without auto-fill the Window colour set above would not be painted behind the widget.
  widget->setAutoFillBackground(true);
}

void Place(QWidget* widget, double left, double top, double width, double height) {
  // Width and height are rounded on their own rather than derived from rounded edges.
  widget->setGeometry(Twips::ToPixels(left, top, width, height));
}

}  // namespace tabulix::look
