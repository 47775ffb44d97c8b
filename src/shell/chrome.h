// The look of the main window's chrome (bars, side panel, start page). Its clickable captions and
// pictures are ChromeButtons (platform/chrome_button.h).
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include "platform/chrome_button.h"
#include "platform/widget_look.h"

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
// The least size the window's edges resize it to: the top bar's captions and window buttons side
// by side, and room for the side panel's switches.
inline constexpr double kMinimumWidth = 11400;
inline constexpr double kMinimumHeight = 6000;
inline constexpr double kTopBarHeight = 735;
inline constexpr double kSidePanelWidth = 2200;
inline constexpr double kTaskBarHeight = 375;

using look::Font;
using look::Place;
// The text of an entry that is off: halfway from its text to its ground. On the bar that is
// RGB(120,144,161) beside the entries' 224, which reads as off at a glance, as the side panel's
// greyed buttons do on their faces; the text stays legible.
inline QColor OffText(const QColor& background, const QColor& text) {
  return QColor((background.red() + text.red()) / 2, (background.green() + text.green()) / 2,
                (background.blue() + text.blue()) / 2);
}

// The chrome's plain background; its text is the bars' light text unless told otherwise, and
// OffText while the widget is disabled (a disabled label draws its text in the Text colour of
// the palette, other widgets in WindowText: both are set). The style's etched shadow
// under disabled text (a white copy one pixel off, meant for light grounds) would blur it on the
// dark bar: it takes the ground's colour, so it does not show.
inline void Paint(QWidget* widget, const QColor& background, const QColor& text = kBarText) {
  look::Paint(widget, background, text);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Disabled, QPalette::WindowText, OffText(background, text));
  palette.setColor(QPalette::Disabled, QPalette::Text, OffText(background, text));
  palette.setColor(QPalette::Disabled, QPalette::Light, background);
  widget->setPalette(palette);
}
using tabulix::SvgPixmap;

}  // namespace tabulix::chrome

