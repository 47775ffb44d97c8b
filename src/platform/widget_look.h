// The three small helpers every window layer uses to build its controls from the places, fonts
// and colours it is given: places in twips, fonts by family and points, plain backgrounds.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace tabulix::look {

QFont Font(const QString& family, double points, bool bold = false);
// Gives `widget` a plain background of `background` and the text colour `text`.
void Paint(QWidget* widget, const QColor& background, const QColor& text = Qt::black);
// Places `widget` at a rectangle given in twips.
void Place(QWidget* widget, double left, double top, double width, double height);

}  // namespace tabulix::look
