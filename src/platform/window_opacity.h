// Window translucency and the hand cursor of clickable chrome.
#pragma once

#include <optional>

class QWidget;

namespace tabulix {

// The alpha (0..255) for an opacity percent: percent / 100 * 255 rounded to the nearest integer,
// halves to even (90 gives 230). nullopt outside 0..100.
std::optional<int> AlphaForPercent(int percent);

// Makes the top-level window of `form` `percent` % opaque. A percent outside 0..100 leaves the
// window unchanged, and so does a platform without window opacity (Wayland). The alpha set last
// is kept on the window (WindowAlpha reads it back).
void translucent(QWidget* form, int percent);

// The alpha last set by translucent(); 255 for a window it never touched.
int WindowAlpha(const QWidget* form);

// The hand cursor that every clickable picture and caption of the chrome shows.
void SetHandCursor(QWidget* widget);

}  // namespace tabulix
