// A caption or picture the user clicks, shared by the main window's chrome and every secondary
// window: the hand cursor, `clicked` on a left click, and (when enabled) a single-line frame while
// the pointer is over it.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "platform/accessible_button.h"

namespace tabulix {

// The pixel ratio pictures are drawn at: the screen's (QT_SCALE_FACTOR and the like), so they
// are sharp on high-density screens and shown pixel for pixel, without scaling, on others.
qreal PictureRatio();

// Renders an SVG resource to a pixmap of the given size in pixels, sharp on high-density screens.
QPixmap SvgPixmap(const QString& resource, QSize size);

// A caption or picture the user clicks: hand cursor, `clicked` on a left click, and (when
// enabled) a single-line frame while the pointer is over it.
class ChromeButton : public QLabel, public AccessibleButton {
  Q_OBJECT
 public:
  explicit ChromeButton(const QString& text, QWidget* parent = nullptr);
  // A picture button showing an SVG resource.
  ChromeButton(const QString& svgResource, QSize twipSize, QWidget* parent);

  void SetHoverFrame(bool enabled) { hoverFrame_ = enabled; }
  void SetHighlighted(bool on);
  bool Highlighted() const { return highlighted_; }
  void AccessibleClick() override;

 signals:
  void clicked();
  void hovered();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool hoverFrame_ = false;
  bool highlighted_ = false;
  bool pressed_ = false;
};

}  // namespace tabulix
