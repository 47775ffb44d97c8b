/*
 * Carries boxes across the canvas with the pointer and with the arrow keys. BoxDrag moves only a
 * dotted outline while the button is held, then on release hands the input or answer to a tile,
 * drops it on the background, or just focuses it. LabelCarry moves the label itself on every
 * pointer move. Pointer pixels become twips, and changes of place reach the model through
 * document.MoveBox under the box's move-step name. Start must come before Move and Finish, and
 * Cancel ends a drag without a drop. StepBox runs key moves through the same drop tests.
 */
#include "box_drag.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

#include "canvas/builder_routes.h"
#include "canvas/canvas_parts.h"
#include "canvas/history_keys.h"
#include "canvas/texts.h"
#include "platform/twips.h"

namespace tabulix::canvas {

using editing::BoxPlace;
using editing::DropCorner;
using editing::GridStep;
using editing::InDiscardZone;
using editing::InDrawingArea;
using editing::KeyDropPoint;
using editing::TwipPoint;
using editing::TwipRect;

namespace {

// The dotted frame that follows the pointer during a drag.
class DragOutline : public QWidget {
 public:
  explicit DragOutline(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dragOutline"));
    // Presses and moves pass through the outline to the widgets beneath, so the pointer keeps
    // reaching the box being dragged.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QPen pen(Qt::black, 2, Qt::DotLine);
    painter.setPen(pen);
    // The 2-pixel pen is centred on the rectangle's line, so the rectangle is inset by one pixel
    // to keep the whole stroke inside the widget.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
  }
};

}  // namespace

QWidget* BoxDrag::Outline() {
  // Built on first use as a child of the canvas, which then owns it; later calls reuse it.
  if (!outline_) outline_ = new DragOutline(&parts_.canvas);
  return outline_;
}

void BoxDrag::Start(BoxId box, QWidget* widget, QPoint at) {
  box_ = box;
  widget_ = widget;
  start_ = at;
  // Offset of the press inside the box, kept for the whole drag. Example: a press at (120, 60) on
  // a box at (100, 50) gives (20, 10), so Move puts the outline's corner 20 and 10 pixels up-left
  // of the pointer.
  grab_ = at - widget->pos();
  carried_ = false;
  active_ = true;
  QWidget* outline = Outline();
  outline->setGeometry(widget->geometry());
  outline->raise();
  outline->show();
}

void BoxDrag::Move(QPoint at) {
  if (!active_) return;
  // Once the pointer has gone the platform's drag distance (Manhattan) from the press, the drag
  // counts as carried until the next Start, even if the pointer comes back.
  if ((at - start_).manhattanLength() >= QApplication::startDragDistance()) carried_ = true;
  Outline()->move(at - grab_);
}

void BoxDrag::Cancel() {
  active_ = false;
  if (outline_) outline_->hide();
}

void BoxDrag::Finish(QPoint at) {
  if (!active_) return;
  // The outline is hidden and the drag ended first, so even a release off the canvas leaves
  // nothing behind.
  Cancel();
  if (!parts_.canvas.rect().contains(at)) return;
  QWidget* target = parts_.canvas.childAt(at);
  Tile tile;
  // A tile takes the box only after a real carry; a press and release on a tile without moving
  // does nothing.
  if (target && carried_ && parts_.column->IsTile(target, &tile)) {
    parts_.builders->Dropped(box_, tile);
    return;
  }
  if (!target) {
    DropOnBackground(at);
  } else if (!carried_ && (target == widget_ || widget_->isAncestorOf(target))) {
    // A click: the focus, with the caret where the box was clicked.
    widget_->setFocus(Qt::MouseFocusReason);
    // The release point is mapped into the line edit so the caret lands at the clicked character.
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
      line->setCursorPosition(line->cursorPositionAt(line->mapFrom(&parts_.canvas, at)));
    }
  }
  // Over another box, a label or the tool strip nothing happens.
}

void BoxDrag::DropOnBackground(QPoint at) {
  // Focus goes to the box before the move, so a background drop still leaves the dragged box
  // focused.
  widget_->setFocus(Qt::MouseFocusReason);
  DropBox(parts_, box_, at);
}

void DropBox(CanvasParts& parts, BoxId box, QPoint at, std::string_view mergeKey) {
  // Labels never drop this way; they move through PlaceLabel.
  if (box.kind == BoxKind::Label) return;
  const TwipRect place = BoxPlace(parts.scheme, box.kind, box.n);
  // DropCorner gets the release point in twips and the box's size, and returns the corner that
  // centres and snaps it.
  const TwipPoint corner = DropCorner(CanvasParts::ToTwips(at), place.width, place.height);
  parts.document.MoveBox(StepName(texts::kMove, BoxName(box)), box, corner.x, corner.y, mergeKey);
}

void PlaceLabel(CanvasParts& parts, int n, double left, double top) {
  const BoxId box{BoxKind::Label, n};
  parts.document.MoveBox(StepName(texts::kMove, BoxName(box)), box, left, top, MoveStep(box));
}

void StepBox(CanvasParts& parts, BoxId box, int columns, int rows) {
  const std::string step = MoveStep(box);
  const Scheme& scheme = parts.scheme;
  const TwipRect place = BoxPlace(scheme, box.kind, box.n);
  if (box.kind == BoxKind::Label) {
    const TwipPoint to = GridStep({place.left, place.top}, columns, rows);
    const double width = parts.WidthTwips();
    // A label moved by keys stays on the drawing area and out of the discard zone; otherwise the
    // key does nothing.
    if (!InDrawingArea(to, width, parts.HeightTwips()) || InDiscardZone(to.x, to.y, width, scheme.BuildMode())) return;
    PlaceLabel(parts, box.n, to.x, to.y);
    return;
  }
  // The release point is the box's middle moved by the grid cells, tested below as a pointer
  // release there would be.
  const TwipPoint drop = KeyDropPoint(place, columns, rows);
  const QPoint at = Twips::ToPixels(drop.x, drop.y);
  // As a release there: nothing off the canvas, nothing over another box, a tile or the tools.
  // The box itself is no obstacle: the key carries it from where it stands.
  if (!parts.canvas.rect().contains(at)) return;
  QWidget* widget = parts.pools->Widget(box);
  // Any other child widget at that point, but not the box or its own parts, blocks the move.
  if (QWidget* target = parts.canvas.childAt(at); target && target != widget && !widget->isAncestorOf(target)) return;
  DropBox(parts, box, at, step);
}

void LabelCarry::Start(int n, QPoint at) {
  const TwipPoint grab = CanvasParts::ToTwips(at);
  const LabelBox& label = parts_.scheme.Label(n);
  n_ = n;
  // Grab offset in twips from the label's corner, so the label keeps its place relative to the
  // pointer.
  grabX_ = grab.x - label.left;
  grabY_ = grab.y - label.top;
  moved_ = false;
  active_ = true;
}

void LabelCarry::Move(QPoint at) {
  if (!active_) return;
  const TwipPoint to = CanvasParts::ToTwips(at);
  const double left = to.x - grabX_;
  const double top = to.y - grabY_;
  const LabelBox& label = parts_.scheme.Label(n_);
  // An unchanged position makes no edit and leaves moved_ false, so a press without motion still
  // ends as a click.
  if (label.left == left && label.top == top) return;
  moved_ = true;
  // One step from the press to the release: every move of the carry merges into it.
  PlaceLabel(parts_, n_, left, top);
}

bool LabelCarry::Finish() {
  // False too when Finish comes without an active carry.
  const bool moved = active_ && moved_;
  active_ = false;
  return moved;
}

}  // namespace tabulix::canvas
