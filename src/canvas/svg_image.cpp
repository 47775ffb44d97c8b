/*
 * Draws one SVG resource scaled into the widget, dimmed while disabled and optionally edged by a
 * one-pixel frame, and turns user input into two signals. A left press followed by a left release
 * inside the widget emits clicked, and so do press keys and AccessibleClick. Every pointer move
 * over it emits hovered. The frame is set from outside through SetFramed.
 */
#include "svg_image.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "canvas/qt_colour.h"

namespace tabulix::canvas {

SvgImage::SvgImage(const QString& objectName, const QString& resource, const QString& toolTip, QWidget* parent)
    : QWidget(parent), renderer_(resource) {
  Register();
  setObjectName(objectName);
  if (!toolTip.isEmpty()) setToolTip(toolTip);
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
  setAttribute(Qt::WA_TranslucentBackground);
  TakeTabFocus(*this);
}

void SvgImage::SetFramed(bool framed) {
  // Returns early when nothing changes, so the tool strip can call this on every image at each
  // hover without repainting the ones that stay the same.
  if (framed_ == framed) return;
  framed_ = framed;
  update();
}

void SvgImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) painter.setOpacity(0.35);
  // The image is drawn one pixel inside each edge so the frame line never covers it. For example,
  // a 24×24 widget gets the image at (1,1), 22×22.
  renderer_.render(&painter, QRectF(rect()).adjusted(1, 1, -1, -1));
  if (framed_) {
    // The frame uses full opacity and no antialiasing, so a disabled image still gets a crisp line
    // on whole pixels.
    painter.setOpacity(1);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ToQColor(colours::kToolFrame), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  // Qt allows one active painter per widget; ending this one leaves the widget free for the focus
  // frame drawn next.
  painter.end();
  DrawFocusFrame(*this);
}

void SvgImage::AccessibleClick() {
  if (isEnabled()) emit clicked();
}

void SvgImage::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void SvgImage::mouseReleaseEvent(QMouseEvent* event) {
  // A press that starts here but is released outside the widget, or with another button, gives no
  // click. pressed_ is cleared in every case.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

void SvgImage::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  emit hovered();
}

void SvgImage::keyPressEvent(QKeyEvent* event) {
  if (!IsPressKey(*event)) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  AccessibleClick();
}

void SvgImage::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  ButtonFocusIn(*this, *event);
}

void SvgImage::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
  ButtonFocusOut(*event);
}

void SvgImage::changeEvent(QEvent* event) {
  // Repaints on an enable change because paintEvent picks its opacity from isEnabled.
  if (event->type() == QEvent::EnabledChange) update();
  QWidget::changeEvent(event);
}

}  // namespace tabulix::canvas
