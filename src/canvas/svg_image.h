// A picture control of the canvas drawn from one of its SVG resources: the tool images of the
// tool strip and the tiles of the operator column. The pointer over it is a hand; it can carry a
// thin single-line frame (the tool strip's hover mark) and reports a left click.
#pragma once

#include <QSvgRenderer>
#include <QWidget>

#include "platform/accessible_button.h"

namespace tabulix::canvas {

class SvgImage : public QWidget, public AccessibleButton {
  Q_OBJECT
 public:
  SvgImage(const QString& objectName, const QString& resource, const QString& toolTip, QWidget* parent);
  void SetFramed(bool framed);
  bool Framed() const { return framed_; }
  void AccessibleClick() override;

 signals:
  void clicked();
  void hovered();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QSvgRenderer renderer_;
  bool framed_ = false;
  bool pressed_ = false;
};

}  // namespace tabulix::canvas
