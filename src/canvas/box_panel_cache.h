// The frame and background of the value boxes (T1..T60, A1..A12), drawn once per look and then
// copied. Every keystroke repaints the typed input and all twelve answers, and the style's
// antialiased rounded frame was the larger part of that repaint; a box's panel only depends on
// its size, its state (focus, hover, enabled) and its palette, so the same picture is reused
// for as long as those stay. Everything else is the application's own style.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QProxyStyle>
#include <array>

namespace tabulix::canvas {

class BoxPanelCache : public QProxyStyle {
  Q_OBJECT
 public:
  // The one instance for all value boxes, over the application's style.
  static BoxPanelCache* Instance();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

  // What a panel's picture depends on.
  struct Key {
    int width = 0, height = 0;
    uint state = 0;
    int lineWidth = 0, midLineWidth = 0, features = 0;
    qreal ratio = 1;
    std::array<QRgb, 10> colours{};
    friend bool operator==(const Key&, const Key&) = default;
  };
  // Pictures kept; a box pool has few looks (idle, active, pointer over, focus), so the cache
  // starts afresh when it outgrows this.
  static constexpr int kMaxPanels = 64;
  int PanelsKept() const { return static_cast<int>(panels_.size()); }

 private:
  explicit BoxPanelCache(QStyle* base);
  mutable QHash<Key, QPixmap> panels_;
};

size_t qHash(const BoxPanelCache::Key& key, size_t seed = 0);

}  // namespace tabulix::canvas
