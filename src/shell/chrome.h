// The look of the main window's chrome (bars, side panel, start page) and the two small widgets
// it is built from: a clickable caption with a hover frame, and a clickable SVG picture.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

namespace tabulix::chrome {

inline const QColor kWindowBack(157, 157, 157);
inline const QColor kBar(17, 64, 98);
inline const QColor kBarText(224, 224, 224);
inline const QColor kStartPanel(64, 64, 64);
inline const QColor kFormulaBox(224, 224, 224);
inline const QColor kFormulaBoxError(255, 192, 192);
inline const QColor kTrackerFull(255, 255, 0);

// Twips of the main window.
inline constexpr double kInitialWidth = 14595;
inline constexpr double kInitialHeight = 8880;
inline constexpr double kTopBarHeight = 735;
inline constexpr double kSidePanelWidth = 2200;
inline constexpr double kTaskBarHeight = 375;

QFont Font(const QString& family, double points, bool bold = false);
// Gives `widget` a plain background of `colour`.
void Paint(QWidget* widget, const QColor& background, const QColor& text = kBarText);
// Places `widget` at a rectangle given in twips.
void Place(QWidget* widget, double left, double top, double width, double height);
// Renders an SVG resource to a pixmap of the given size in pixels.
QPixmap SvgPixmap(const QString& resource, QSize size);

}  // namespace tabulix::chrome

namespace tabulix {

// A caption or picture the user clicks: hand cursor, `clicked` on a left click, and (when
// enabled) a single-line frame while the pointer is over it.
class ChromeButton : public QLabel {
  Q_OBJECT
 public:
  explicit ChromeButton(const QString& text, QWidget* parent = nullptr);
  // A picture button showing an SVG resource.
  ChromeButton(const QString& svgResource, QSize twipSize, QWidget* parent);

  void SetHoverFrame(bool enabled) { hoverFrame_ = enabled; }
  void SetHighlighted(bool on);
  bool Highlighted() const { return highlighted_; }

 signals:
  void clicked();
  void hovered();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool hoverFrame_ = false;
  bool highlighted_ = false;
  bool pressed_ = false;
};

}  // namespace tabulix
