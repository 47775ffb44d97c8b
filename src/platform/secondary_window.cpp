/*
 * Builds the borderless secondary window from three children made in the constructor (the title
 * strip, the close picture and the body), which LayOut places from the window's width and the
 * strip height in twips, again on every resize. The window filters its own children's events:
 * mouse events on the strip drive the TitleDrag, a left release inside the close picture rejects
 * the dialog and then signals, and pointer moves over the body clear the hover frames of the
 * buttons AddButton recorded. Each show chains Tab in reading order, and hiding the active window
 * hands activation back to the parent's window.
 */
#include "secondary_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "platform/reading_order.h"
#include "platform/texts.h"
#include "platform/ui_text.h"
#include "platform/twips.h"
#include "platform/window_opacity.h"

namespace tabulix {

// The close picture: a red disc with a white cross, drawn at PictureRatio() for sharp output on
// high-density screens.
QPixmap ClosePixmap(int side) {
  // The pixmap holds side × ratio device pixels and the painter is scaled by the ratio, so the
  // drawing below uses logical coordinates; setDevicePixelRatio then shows it at `side` pixels
  // (side 19 at ratio 2 is a 38×38 pixmap shown as 19×19).
  const qreal ratio = PictureRatio();
  QPixmap pixmap(QSize(side, side) * ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(ratio, ratio);
  // Inset by one pixel on every side so the one-pixel light outline is not clipped at the pixmap's
  // edge.
  const QRectF disc(1, 1, side - 2, side - 2);
  painter.setPen(QPen(QColor(238, 242, 247), 1));
  painter.setBrush(QColor(192, 57, 43));
  painter.drawEllipse(disc);
  // The cross ends 32% of the side in from each edge; its pen grows with the side but never goes
  // below 1.5 (side 9 gives 1.5, side 27 gives 3).
  const qreal inset = side * 0.32;
  painter.setPen(QPen(Qt::white, qMax(1.5, side / 9.0), Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(inset, inset), QPointF(side - inset, side - inset));
  painter.drawLine(QPointF(side - inset, inset), QPointF(inset, side - inset));
  painter.end();
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

SecondaryWindow::SecondaryWindow(const Look& look, QWidget* parent) : QDialog(parent), look_(look) {
  Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint;
  if (look_.stayOnTop) flags |= Qt::WindowStaysOnTopHint;
  setWindowFlags(flags);
  setAttribute(Qt::WA_ShowWithoutActivating, look_.showWithoutActivating);
  setWindowTitle(look_.title);

  QPalette bodyPalette = palette();
  bodyPalette.setColor(QPalette::Window, look_.body);
  bodyPalette.setColor(QPalette::WindowText, Qt::black);
  setPalette(bodyPalette);
  setAutoFillBackground(true);

  strip_ = new QLabel(look_.title, this);
  strip_->setObjectName(QStringLiteral("titleStrip"));
  QPalette stripPalette = strip_->palette();
  stripPalette.setColor(QPalette::Window, look_.strip);
  stripPalette.setColor(QPalette::WindowText, look_.stripText);
  strip_->setPalette(stripPalette);
  strip_->setAutoFillBackground(true);
  // The title text starts 120 twips in from the strip's left edge.
  strip_->setIndent(Twips::ToPixels(120));
  QFont stripFont(QStringLiteral("Arial"));
  stripFont.setPointSizeF(9.75);
  stripFont.setBold(true);
  strip_->setFont(stripFont);
  // The window filters its strip's, close picture's and body's events itself (eventFilter below).
  strip_->installEventFilter(this);

  auto* close = new QLabel(this);
  close->setObjectName(QStringLiteral("closePicture"));
  close->setToolTip(look_.closeToolTip.isEmpty() ? QTr(texts::kCloseDialog) : look_.closeToolTip);
  close->setAlignment(Qt::AlignCenter);
  SetHandCursor(close);
  close->installEventFilter(this);
  close_ = close;

  body_ = new QWidget(this);
  body_->setObjectName(QStringLiteral("body"));
  // Tracking sends the body moves with no button held, so passing over its background alone clears
  // the hover frames.
  body_->setMouseTracking(true);
  body_->installEventFilter(this);
  // Laid out at the dialog's starting size; SetSizeTwips and every resize lay out again.
  LayOut();
}

void SecondaryWindow::SetSizeTwips(double width, double height) {
  // A hidden window gets its resize event only when shown, so the children are placed here at once
  // as well.
  setFixedSize(Twips::ToPixels(width), Twips::ToPixels(height));
  LayOut();
}

void SecondaryWindow::PlaceTwips(double left, double top) {
  QPoint origin;
  // A tool window moves in global coordinates, so the parent's top-left is mapped to the screen;
  // with no parent the origin stays at the screen's corner.
  if (QWidget* p = parentWidget()) origin = p->mapToGlobal(QPoint(0, 0));
  move(origin + Twips::ToPixels(left, top));
}

void SecondaryWindow::CentreOverParent() {
  QRect area;
  if (QWidget* p = parentWidget()) {
    area = QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  // With no parent and no screen the area stays an invalid QRect and the window is not moved.
  // Parent at (100,100) sized 400×300 has centre (299,249); a 200×100 window goes to (199,199).
  if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}

void SecondaryWindow::SetTitle(const QString& title) {
  look_.title = title;
  strip_->setText(title);
  setWindowTitle(title);
}

ChromeButton* SecondaryWindow::AddButton(const QString& text, const QString& toolTip, double left, double top,
                                         double width, double height, QWidget* part) {
  // The geometry is in twips relative to `part` when given, else to the body; buttons_ remembers
  // the button for ResetHoverFrames.
  auto* button = new ChromeButton(text, part ? part : body_);
  button->setToolTip(toolTip);
  button->SetHoverFrame(true);
  button->setGeometry(Twips::ToPixels(left, top, width, height));
  buttons_.push_back(button);
  return button;
}

void SecondaryWindow::ResetHoverFrames() {
  for (ChromeButton* button : buttons_) button->SetHighlighted(false);
}

bool SecondaryWindow::eventFilter(QObject* watched, QEvent* event) {
  // All three mouse kinds are consumed whatever the button, so the label itself never handles
  // them; other events go on to QDialog.
  if (watched == strip_) {
    // Only the mouse events below are QMouseEvents; the strip sees every other kind too.
    const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        if (mouse()->button() == Qt::LeftButton) drag_.Press(this, mouse()->globalPosition().toPoint());
        return true;
      case QEvent::MouseMove:
        if (mouse()->buttons() & Qt::LeftButton) drag_.Move(mouse()->globalPosition().toPoint());
        return true;
      case QEvent::MouseButtonRelease:
        if (mouse()->button() == Qt::LeftButton) drag_.Release();
        return true;
      default:
        break;
    }
  } else if (watched == close_) {
    if (event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Closing waits for a release still inside the picture, so pressing and sliding off cancels;
      // reject comes first, so receivers of the signal find the window closed.
      if (mouse->button() == Qt::LeftButton && close_->rect().contains(mouse->position().toPoint())) {
        reject();
        emit closedByPicture();
      }
      return true;
    }
    // The press is swallowed too, so only the release above acts.
    if (event->type() == QEvent::MouseButtonPress) return true;
  } else if (watched == body_ && event->type() == QEvent::MouseMove) {
    // The move is not consumed: the body's own handlers still see it.
    ResetHoverFrames();
  }
  return QDialog::eventFilter(watched, event);
}

void SecondaryWindow::TakeKeyboard() {
  // Shown first so it can be raised and activated; the explicit activation takes the keyboard that
  // showing without activation leaves where it was.
  show();
  raise();
  activateWindow();
}

void SecondaryWindow::setVisible(bool visible) {
  // Read before hiding: afterwards the window is neither visible nor active.
  const bool hadKeyboard = !visible && isVisible() && isActiveWindow();
  QDialog::setVisible(visible);
  QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  // The keyboard goes back only to a visible owner window and only if this window had it.
  if (hadKeyboard && owner && owner->isVisible()) owner->activateWindow();
}

void SecondaryWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayOut();
}

void SecondaryWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Chained on every show, so controls placed or shown since the last show join the order.
  ChainInReadingOrder(*this);
}

void SecondaryWindow::LayOut() {
  const int stripHeight = Twips::ToPixels(look_.stripHeight);
  // The close picture is 6 pixels less than the strip's height but at least 12, 4 pixels from the
  // right edge and centred down the strip: a 25-pixel strip gives side 19 at y 3 and x width − 23.
  const int side = qMax(12, stripHeight - 6);
  strip_->setGeometry(0, 0, width(), stripHeight);
  close_->setGeometry(width() - side - 4, (stripHeight - side) / 2, side, side);
  // Redrawn on every layout so the picture matches the side and the current PictureRatio.
  static_cast<QLabel*>(close_)->setPixmap(ClosePixmap(side));
  // Raised so the strip, which spans the whole width, never covers the picture.
  close_->raise();
  // The body fills what is under the strip, clamped to zero height when the window is shorter than
  // the strip.
  body_->setGeometry(0, stripHeight, width(), qMax(0, height() - stripHeight));
}

}  // namespace tabulix
