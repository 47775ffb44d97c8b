// The main window's top bar: it serves as the title bar (the window has none). It carries the
// menu captions and the window buttons, moves the window while dragged with the left button
// (following the pointer 90 % opaque, or handed to the Wayland compositor: platform/window_motion.h)
// and frames the caption under the pointer.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/window_motion.h"

namespace tabulix {

class ChromeButton;

class TopBar : public QWidget {
  Q_OBJECT
 public:
  explicit TopBar(QWidget* parent = nullptr);

  // Start-up: shows the menu captions, "-" and "X", hides the restore picture and shows the
  // maximise picture.
  void ShowCaptions();
  // Takes the hover frame off every menu caption.
  void ClearHighlights();

  ChromeButton* Caption(const QString& text) const;
  ChromeButton* MaximisePicture() const { return maximise_; }
  ChromeButton* RestorePicture() const { return restore_; }
  bool Dragging() const { return drag_.Active(); }

 signals:
  void sharedClicked();
  void openClicked();
  void graphClicked();
  void printClicked();
  void optionsClicked();
  void helpClicked();
  void aboutClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Minimise();
  void Maximise();
  void Restore();
  void Exit();

  std::vector<ChromeButton*> captions_;
  ChromeButton* minimise_ = nullptr;
  ChromeButton* maximise_ = nullptr;
  ChromeButton* restore_ = nullptr;
  ChromeButton* exit_ = nullptr;
  TitleDrag drag_;
};

}  // namespace tabulix
