/*
 * Clickable captions and SVG pictures for the window chrome: a QLabel that turns left clicks and
 * press keys into `clicked`, frames itself on hover when asked, and leaves its focus handling to
 * AccessibleButton. Pictures are rendered at the screen's pixel ratio by PictureRatio and
 * SvgPixmap.
 */
#include "chrome_button.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/twips.h"
#include "platform/window_opacity.h"

namespace tabulix {

qreal PictureRatio() {
  // Without a QGuiApplication (a core-only application) there is no screen to ask, so the ratio is
  // 1.0; a ratio below 1 is raised to 1.
  const qreal screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? qGuiApp->devicePixelRatio() : 1.0;
  return std::max<qreal>(1.0, screen);
}

QPixmap SvgPixmap(const QString& resource, QSize size) {
  const qreal ratio = PictureRatio();
  // Sized in device pixels and marked with the ratio: 20×20 at ratio 2 is 40×40 pixels laid out as
  // 20×20. An SVG that fails to load leaves it transparent.
  QPixmap pixmap(size * ratio);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(resource);
  if (renderer.isValid()) {
    QPainter painter(&pixmap);
    renderer.render(&painter);
  }
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

ChromeButton::ChromeButton(const QString& text, QWidget* parent) : QLabel(text, parent) {
  Register();
  SetHandCursor(this);
  setAlignment(Qt::AlignCenter);
  setFrameStyle(QFrame::NoFrame);
  TakeTabFocus(*this);
}

ChromeButton::ChromeButton(const QString& svgResource, QSize twipSize, QWidget* parent) : QLabel(parent) {
  Register();
  SetHandCursor(this);
  setAlignment(Qt::AlignCenter);
  const QSize pixels(Twips::ToPixels(twipSize.width()), Twips::ToPixels(twipSize.height()));
  resize(pixels);
  setPixmap(SvgPixmap(svgResource, pixels));
  TakeTabFocus(*this);
}

void ChromeButton::AccessibleClick() {
  if (isEnabled()) emit clicked();
}

void ChromeButton::SetHighlighted(bool on) {
  if (highlighted_ == on) return;
  highlighted_ = on;
  setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  setLineWidth(1);
}

void ChromeButton::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  if (hoverFrame_) SetHighlighted(true);
  emit hovered();
}

void ChromeButton::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void ChromeButton::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs the left press and the release both on this widget, so dragging off before
  // letting go cancels it.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click && isEnabled()) emit clicked();
}

void ChromeButton::keyPressEvent(QKeyEvent* event) {
  if (!IsPressKey(*event)) {
    QLabel::keyPressEvent(event);
    return;
  }
  event->accept();
  AccessibleClick();
}

void ChromeButton::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  DrawFocusFrame(*this);
}

void ChromeButton::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  // Repaints to show or hide the dotted focus frame before ButtonFocusIn may move the focus on.
  update();
  ButtonFocusIn(*this, *event);
}

void ChromeButton::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
  ButtonFocusOut(*event);
}

}  // namespace tabulix
