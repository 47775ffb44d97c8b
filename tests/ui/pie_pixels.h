// Helpers of the pie tests: a pointer event with explicit places, and finding a pixel of a
// section colour in a drawn pie.
#pragma once

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include "core/scheme.h"

namespace tabulix::test {

inline void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton,
                      Qt::MouseButtons buttons = Qt::NoButton) {
  QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

// The first pixel of `image` in `colour`, (-1, -1) when there is none.
inline QPoint PixelOf(const QImage& image, Rgb colour) {
  const QColor wanted(colour.r, colour.g, colour.b);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == wanted) return {x, y};
  return {-1, -1};
}

}  // namespace tabulix::test
