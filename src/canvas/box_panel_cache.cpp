/*
 * Caches the painted panel of line edits as pixmaps, keyed by everything the picture depends on:
 * size, state, line widths, frame features, device pixel ratio and ten palette colours.
 * drawPrimitive passes other elements, and panels with gradient or textured brushes, straight to
 * the base style. A panel seen for the first time is painted once at the origin into a transparent
 * pixmap, and every later draw copies that pixmap to the frame's place. Instance() builds a single
 * style over a fresh copy of the application's style, owned by the application object.
 */
#include "box_panel_cache.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionFrame>

namespace tabulix::canvas {
namespace {

// The palette roles a line edit's panel may be drawn from, in the colour group of its state.
constexpr std::array<QPalette::ColorRole, 10> kPanelRoles = {
    QPalette::Base, QPalette::Window, QPalette::Highlight, QPalette::Shadow, QPalette::Light,
    QPalette::Dark, QPalette::Mid,    QPalette::Button,    QPalette::Text,   QPalette::WindowText};

// A gradient or textured brush cannot be keyed by its colour: such a panel is drawn directly.
bool PlainBrushes(const QPalette& palette, QPalette::ColorGroup group) {
  // A single non-plain brush in any listed role makes the panel uncacheable.
  for (QPalette::ColorRole role : kPanelRoles) {
    const Qt::BrushStyle style = palette.brush(group, role).style();
    if (style != Qt::SolidPattern && style != Qt::NoBrush) return false;
  }
  return true;
}

}  // namespace

size_t qHash(const BoxPanelCache::Key& key, size_t seed) {
  seed = qHashMulti(seed, key.width, key.height, key.state, key.lineWidth, key.features, key.ratio);
  // Each colour is folded into the seed in turn, so the order of kPanelRoles matters to the hash.
  for (QRgb colour : key.colours) seed = qHashMulti(seed, colour);
  return seed;
}

BoxPanelCache::BoxPanelCache(QStyle* base) : QProxyStyle(base) {}

BoxPanelCache* BoxPanelCache::Instance() {
  static QPointer<BoxPanelCache> instance;
  if (!instance) {
    // A new instance of the current style is created for the proxy to wrap. The QPointer becomes
    // null if the style is destroyed, and the next call builds it again.
    instance = new BoxPanelCache(QStyleFactory::create(QApplication::style()->name()));
    instance->setParent(qApp);
  }
  return instance;
}

void BoxPanelCache::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  // A missing frame or disabled state reads the Disabled group; otherwise Active or Inactive by
  // window activity.
  const QPalette::ColorGroup group = !frame || !(frame->state & State_Enabled) ? QPalette::Disabled
                                     : (frame->state & State_Active)           ? QPalette::Active
                                                                               : QPalette::Inactive;
  if (element != PE_PanelLineEdit || !frame || frame->rect.isEmpty() || !PlainBrushes(frame->palette, group)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  Key key;
  key.width = frame->rect.width();
  key.height = frame->rect.height();
  key.state = static_cast<uint>(frame->state);
  key.lineWidth = frame->lineWidth;
  key.midLineWidth = frame->midLineWidth;
  key.features = static_cast<int>(frame->features);
  // Screens of different pixel ratios get separate entries. A 100×24 panel at ratio 2 is stored as
  // a 200×48 pixmap.
  key.ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
  for (size_t i = 0; i < kPanelRoles.size(); ++i) key.colours[i] = frame->palette.color(group, kPanelRoles[i]).rgba();

  auto found = panels_.constFind(key);
  if (found == panels_.constEnd()) {
    QPixmap panel(frame->rect.size() * key.ratio);
    panel.setDevicePixelRatio(key.ratio);
    panel.fill(Qt::transparent);
    QPainter on(&panel);
    QStyleOptionFrame atOrigin = *frame;
    // Painted at the origin so one pixmap serves a box of that look anywhere on the canvas.
    atOrigin.rect.moveTopLeft(QPoint(0, 0));
    QProxyStyle::drawPrimitive(element, &atOrigin, &on, widget);
    on.end();
    // At 64 kept pictures the whole cache is emptied before the new one goes in.
    if (panels_.size() >= kMaxPanels) panels_.clear();
    found = panels_.insert(key, panel);
  }
  painter->drawPixmap(frame->rect.topLeft(), *found);
}

}  // namespace tabulix::canvas
