// The tool strip `tools` across the top of the canvas: the five tool images and the close image,
// the switches Check1 "Grid Lines", Check2 "Heading" and Check3 "Build Equation", and the option
// buttons Option1..Option12 that choose the active answer. It reports what the user does; the
// canvas applies it to the model and mirrors the model back with the Show* calls.
#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>
#include <array>

#include "editing/canvas_geometry.h"
#include "canvas/svg_image.h"

namespace tabulix::canvas {

class ToolStrip : public QWidget {
  Q_OBJECT
 public:
  explicit ToolStrip(QWidget* canvas);

  SvgImage* Image(editing::ToolImage image) const { return images_[static_cast<size_t>(image)]; }
  QRadioButton* Option(int n) const { return options_[static_cast<size_t>(n - 1)]; }
  QCheckBox* GridSwitch() const { return check1_; }
  QCheckBox* HeadingSwitch() const { return check2_; }
  QCheckBox* BuildSwitch() const { return check3_; }

  // Tool strip width := canvas width; the close image follows the right edge.
  void Layout(double canvasWidth);
  // Takes the hover frame off all six images.
  void ClearFrames();
  void ShowOption(int n, bool shown, bool on);
  // The five tools are disabled while Build Equation is on.
  void ShowBuildMode(bool on);
  void ShowGrid(bool on) { check1_->setChecked(on); }
  void ShowHeading(bool on) { check2_->setChecked(on); }

 signals:
  void toolClicked(tabulix::editing::ToolImage image);
  void gridSwitched(bool on);
  void headingSwitched(bool on);
  void buildSwitched(bool on);
  void optionChosen(int n);
  void backgroundHovered();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QCheckBox* MakeSwitch(const char* name, const UiText& caption, const UiText& tip, editing::TwipRect place);

  std::array<SvgImage*, 6> images_{};
  std::array<QRadioButton*, 12> options_{};
  QCheckBox* check1_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QCheckBox* check3_ = nullptr;
};

}  // namespace tabulix::canvas
