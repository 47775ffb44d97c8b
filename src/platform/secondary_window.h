// The one look every secondary window of the program shares (the save and delete dialogs, the
// quick help, the formula and analysis dialogs, the wizard, the graph data dialog, options, tip):
//
//   +--------------------------------------------+
//   | title strip (dark, drags the window)   (x) |  <- close picture, tooltip per window
//   +--------------------------------------------+
//   | Body(): the window's own controls, placed  |
//   | in twips by the window that uses it        |
//   +--------------------------------------------+
//
// - Borderless (no system frame); the strip moves the window while the left button is held: the
//   pointer's displacement since the press is added to the window's position at the press, or,
//   on Wayland, the compositor moves it (platform/window_motion.h).
// - Buttons made with AddButton are ChromeButtons: hand cursor and a single-line frame while the
//   pointer is over them; moving the pointer over the body's background removes every frame.
// - Above the main window (a tool window of its parent) and, by default, above all windows;
//   "without taking activation" means showing it does not take the keyboard from the main window
//   (a click into it still does, so its fields can be typed into).
// - Escape closes it like the close picture (QDialog's reject); nothing else happens on Escape.
// - A window the user opened to type into (save, Formula Data) or that waits for an answer before
//   anything else (the tip at start) takes the keyboard when it opens (TakeKeyboard). Closed
//   while it has the keyboard, it hands the keyboard back to the window it belongs to, so keys
//   alone go on where they were, with or without a window manager.
// - Tab goes through the body's controls as they are read (platform/reading_order.h), chained
//   each time the window shows; a window that shows controls while it is open chains them again.
#pragma once

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <vector>

#include "platform/chrome_button.h"
#include "platform/window_motion.h"

namespace tabulix {

// The close picture of secondary windows (a red disc with a white cross), `side` pixels square.
QPixmap ClosePixmap(int side);

class SecondaryWindow : public QDialog {
  Q_OBJECT
 public:
  struct Look {
    QString title;                        // strip text, also the window title
    QString closeToolTip;  // none: "Close dialog"
    QColor strip = QColor(64, 64, 64);    // RGB(64,64,64) unless a window says otherwise
    QColor stripText = QColor(255, 255, 255);
    QColor body = QColor(224, 224, 224);
    double stripHeight = 375;             // twips
    bool stayOnTop = true;                // above all windows, not only the main window
    bool showWithoutActivating = true;    // showing it leaves the keyboard where it was
  };

  SecondaryWindow(const Look& look, QWidget* parent);

  // Sets the whole window's size in twips; the strip spans the width, the body fills the rest.
  void SetSizeTwips(double width, double height);
  // Places the window at a place in twips relative to the parent's top-left corner (or the
  // screen when there is no parent).
  void PlaceTwips(double left, double top);
  // Centres the window over its parent (or the screen).
  void CentreOverParent();

  QWidget* Body() const { return body_; }
  QLabel* TitleStrip() const { return strip_; }
  QWidget* ClosePicture() const { return close_; }
  void SetTitle(const QString& title);

  // A clickable caption in the body with the hover frame, placed in twips; in `part` (a widget of
  // the body that groups controls, such as a column of buttons) when given, placed there.
  ChromeButton* AddButton(const QString& text, const QString& toolTip, double left, double top, double width,
                          double height, QWidget* part = nullptr);
  // Takes the hover frames off every button made by AddButton.
  void ResetHoverFrames();
  // Shown, in front, with the keyboard.
  void TakeKeyboard();
  // Hiding the window that has the keyboard gives it back to the parent's window.
  void setVisible(bool visible) override;

 signals:
  // The close picture was clicked; the window has been closed (rejected) already.
  void closedByPicture();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void LayOut();

  Look look_;
  QLabel* strip_ = nullptr;
  QWidget* close_ = nullptr;
  QWidget* body_ = nullptr;
  std::vector<ChromeButton*> buttons_;
  TitleDrag drag_;
};

}  // namespace tabulix
