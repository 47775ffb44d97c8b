// The fixed pools of box widgets: 60 inputs T1..T60, 12 answers A1..A12 and 20 labels L1..L20,
// created once with the canvas and shown, moved and recoloured from the model.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <string>
#include <string_view>

#include "canvas/box_widgets.h"
#include "core/scheme.h"

namespace tabulix::canvas {

class BoxPools {
 public:
  BoxPools(QWidget* canvas, BoxEvents* events);

  ValueBoxWidget* Input(int n) const { return inputs_[static_cast<size_t>(n - 1)]; }
  ValueBoxWidget* Answer(int n) const { return answers_[static_cast<size_t>(n - 1)]; }
  LabelBoxWidget* Label(int n) const { return labels_[static_cast<size_t>(n - 1)]; }
  QWidget* Widget(BoxId box) const;

  // Mirror one box of the model into its widget; each reports whether the text differs from the
  // one shown before.
  bool ShowInput(int n, const InputBox& box);
  bool ShowAnswer(int n, const AnswerBox& box);
  bool ShowLabel(int n, const LabelBox& box);
  // Forget what was shown, so the next Show* call repaints every property.
  void Forget();
  // Cuts every widget off from the event handler (the canvas is going away).
  void Detach();
  // ContextMenuGuard on all 92 boxes: no text-box menu of the toolkit, the right press stays
  // with the canvas.
  void Guard(bool on);

  // The width of one line of text in the canvas font ("Arial" 9.75), in twips: the measure the
  // editor widens boxes by (SchemeEditor::FittedWidth).
  double TextWidth(std::string_view line) const;

  void ShowAnswerTip(int n, const QString& tip);
  static QString InputTip(int n);
  static QString AnswerTip(int n);
  static QString LabelTip(int n);

 private:
  struct Shown {
    bool known = false;
    std::string text;
    Rgb back, fore;
    double left = -1, top = -1, width = -1, height = -1;
    bool visible = false;
    int align = -1;
    bool border = false, bold = false;
  };
  bool Place(QWidget* widget, Shown& shown, double left, double top, double width, double height);
  template <class Box>
  bool ShowValueBox(ValueBoxWidget* widget, Shown& shown, const Box& box, Rgb textColour);

  std::array<ValueBoxWidget*, Scheme::kInputs> inputs_{};
  std::array<ValueBoxWidget*, Scheme::kAnswers> answers_{};
  std::array<LabelBoxWidget*, Scheme::kLabels> labels_{};
  std::array<Shown, Scheme::kInputs> shownInputs_{};
  std::array<Shown, Scheme::kAnswers> shownAnswers_{};
  std::array<Shown, Scheme::kLabels> shownLabels_{};
  QFont canvasFont_;
  QFontMetricsF canvasMetrics_;
};

// The fonts the boxes are drawn in.
QFont InputFont();
QFont AnswerFont();
QFont LabelFont(bool bold);
QFont CanvasFont();

}  // namespace tabulix::canvas
