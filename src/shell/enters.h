// The start page `enters`: where a scheme begins. A white page with a dark panel on the left
// that always spans the page's height; "New Scheme" and the "Blank Scheme" picture start a new
// blank scheme, "X" closes the page.
#pragma once

#include <QWidget>

class QLabel;

namespace tabulix {
class ChromeButton;
}

class enters : public QWidget {
  Q_OBJECT
 public:
  explicit enters(QWidget* parent = nullptr);

 signals:
  void newSchemeRequested();
  void closeRequested();
  // The pointer is over the dark panel (the top bar takes its menu frames off).
  void panelHovered();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* panel_ = nullptr;
  QLabel* heading_ = nullptr;
  tabulix::ChromeButton* newScheme_ = nullptr;
  tabulix::ChromeButton* blankScheme_ = nullptr;
  tabulix::ChromeButton* close_ = nullptr;
};
