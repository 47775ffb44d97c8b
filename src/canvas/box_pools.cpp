/*
 * Creates every input, answer and label widget on the canvas and copies model boxes onto them. The
 * constructor builds all widgets hidden, storing widget n at index n - 1, with its name, font, tip
 * and accessible name. ShowInput, ShowAnswer and ShowLabel compare each model field with a Shown
 * record of what was last applied, touch the widget only where they differ, and return whether the
 * text changed. Forget clears the records' known flags, so the next Show applies every field
 * again.
 */
#include "box_pools.h"

#include <QPalette>

#include "canvas/qt_colour.h"
#include "canvas/texts.h"
#include "platform/context_menu_guard.h"
#include "platform/keypad_decimal.h"
#include "platform/twips.h"

namespace tabulix::canvas {
namespace {

QFont MakeFont(const char* family, double points, bool bold = false) {
  QFont font(QString::fromLatin1(family));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

void Paint(QWidget* widget, Rgb back, Rgb fore) {
  QPalette palette = widget->palette();
  // Base and Window both take the back colour, covering line edits and framed text boxes alike.
  palette.setColor(QPalette::Base, ToQColor(back));
  palette.setColor(QPalette::Window, ToQColor(back));
  palette.setColor(QPalette::Text, ToQColor(fore));
  widget->setPalette(palette);
}

Qt::Alignment ToQt(Align align) {
  switch (align) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Right: return Qt::AlignRight;
    case Align::Center: break;
  }
  // Center, and any value not listed, centres horizontally.
  return Qt::AlignHCenter;
}

}  // namespace

QFont InputFont() { return MakeFont("Arial Narrow", 9.75); }
QFont AnswerFont() { return MakeFont("Times New Roman", 9.75); }
QFont LabelFont(bool bold) { return MakeFont("Arial", 8.25, bold); }
QFont CanvasFont() { return MakeFont("Arial", 9.75); }

QString BoxPools::InputTip(int n) { return QTr(texts::kInputTip).arg(n); }

QString BoxPools::AnswerTip(int n) {
  return QTr(n < 10 ? texts::kAnswerTip : texts::kAnswerTipNoBlank).arg(n);
}

QString BoxPools::LabelTip(int n) {
  // Labels 10 and 16 have their own tips; every other label uses the numbered tip.
  if (n == 10) return QTr(texts::kLabel10Tip);
  if (n == 16) return QTr(texts::kLabel16Tip);
  return QTr(texts::kLabelTip).arg(n);
}

BoxPools::BoxPools(QWidget* canvas, BoxEvents* events) : canvasFont_(CanvasFont()), canvasMetrics_(canvasFont_) {
  const QFont inputFont = InputFont();
  const QFont answerFont = AnswerFont();
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    auto* box = new ValueBoxWidget({BoxKind::Input, n}, events, canvas);
    box->setObjectName(QStringLiteral("T%1").arg(n));
    box->setFont(inputFont);
    box->setToolTip(InputTip(n));
    box->setAccessibleName(QTr(texts::kInputName).arg(n));
    TakeKeypadDecimalAsPoint(box);
    // Widgets stay hidden until a Show call finds their box in use.
    box->hide();
    inputs_[static_cast<size_t>(n - 1)] = box;
  }
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    auto* box = new ValueBoxWidget({BoxKind::Answer, n}, events, canvas);
    box->setObjectName(QStringLiteral("A%1").arg(n));
    box->setFont(answerFont);
    box->setToolTip(AnswerTip(n));
    box->setAccessibleName(QTr(texts::kAnswerName).arg(n));
    TakeKeypadDecimalAsPoint(box);
    box->hide();
    answers_[static_cast<size_t>(n - 1)] = box;
  }
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    auto* box = new LabelBoxWidget({BoxKind::Label, n}, events, canvas);
    box->setObjectName(QStringLiteral("L%1").arg(n));
    box->setFont(LabelFont(false));
    box->setToolTip(LabelTip(n));
    box->setAccessibleName(QTr(texts::kLabelName).arg(n));
    box->hide();
    labels_[static_cast<size_t>(n - 1)] = box;
  }
}

QWidget* BoxPools::Widget(BoxId box) const {
  switch (box.kind) {
    case BoxKind::Input: return Input(box.n);
    case BoxKind::Answer: return Answer(box.n);
    case BoxKind::Label: return Label(box.n);
  }
  return nullptr;
}

bool BoxPools::Place(QWidget* widget, Shown& shown, double left, double top, double width, double height) {
  // Exact comparison of the twip values: an unchanged place skips setGeometry and returns false.
  if (shown.left == left && shown.top == top && shown.width == width && shown.height == height) return false;
  shown.left = left;
  shown.top = top;
  shown.width = width;
  shown.height = height;
  widget->setGeometry(Twips::ToPixels(left, top, width, height));
  return true;
}

namespace {
bool BoxVisible(const InputBox& box) { return box.inUse; }
// Inputs show whenever they are in use; answers follow BoxShown.
bool BoxVisible(const AnswerBox& box) { return BoxShown(box); }
}  // namespace

// Inputs and answers keep the same properties on screen; only their text colour differs.
template <class Box>
bool BoxPools::ShowValueBox(ValueBoxWidget* widget, Shown& shown, const Box& box, Rgb textColour) {
  Place(widget, shown, box.left, box.top, box.width, box.height);
  // The text colour is fixed per pool, so only a change of back colour repaints the palette.
  if (!shown.known || !(shown.back == box.back)) {
    shown.back = box.back;
    Paint(widget, box.back, textColour);
  }
  const bool textChanged = !shown.known || shown.text != box.text;
  if (textChanged) {
    shown.text = box.text;
    const QString text = QString::fromStdString(box.text);
    // The widget may already hold the text (typed by the user). setText is then skipped, since it
    // would move the caret to the end and reset the widget's undo. The result still reports the
    // model's change.
    if (widget->text() != text) widget->setText(text);
  }
  const bool visible = BoxVisible(box);
  if (!shown.known || shown.visible != visible) {
    shown.visible = visible;
    widget->setVisible(visible);
  }
  // Marked known only after every field has been applied, so the first call sets them all.
  shown.known = true;
  return textChanged;
}

bool BoxPools::ShowInput(int n, const InputBox& box) {
  return ShowValueBox(Input(n), shownInputs_[static_cast<size_t>(n - 1)], box, tabulix::colours::kBlack);
}

bool BoxPools::ShowAnswer(int n, const AnswerBox& box) {
  return ShowValueBox(Answer(n), shownAnswers_[static_cast<size_t>(n - 1)], box, tabulix::colours::kAnswerText);
}

bool BoxPools::ShowLabel(int n, const LabelBox& box) {
  Shown& shown = shownLabels_[static_cast<size_t>(n - 1)];
  LabelBoxWidget* widget = Label(n);
  Place(widget, shown, box.left, box.top, box.width, box.height);
  // The text goes first: a new font or frame makes the text box report its (old) text as
  // edited, which must then be the model's text already.
  const bool textChanged = !shown.known || shown.text != box.text;
  if (textChanged) {
    shown.text = box.text;
    widget->ShowText(QString::fromStdString(box.text));
  }
  // Back and fore colours are compared together, and either change repaints both.
  if (!shown.known || !(shown.back == box.back) || !(shown.fore == box.fore)) {
    shown.back = box.back;
    shown.fore = box.fore;
    Paint(widget, box.back, box.fore);
  }
  if (!shown.known || shown.bold != box.bold) {
    shown.bold = box.bold;
    widget->setFont(LabelFont(box.bold));
  }
  if (!shown.known || shown.border != box.border) {
    shown.border = box.border;
    // The line width is set again with each border change.
    widget->setFrameStyle(box.border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    widget->setLineWidth(1);
  }
  if (!shown.known || shown.align != static_cast<int>(box.align)) {
    shown.align = static_cast<int>(box.align);
    widget->ShowAlignment(ToQt(box.align));
  }
  if (!shown.known || shown.visible != box.inUse) {
    shown.visible = box.inUse;
    widget->setVisible(box.inUse);
  }
  shown.known = true;
  return textChanged;
}

void BoxPools::Forget() {
  for (auto& s : shownInputs_) s.known = false;
  for (auto& s : shownAnswers_) s.known = false;
  for (auto& s : shownLabels_) s.known = false;
}

void BoxPools::Detach() {
  for (auto* w : inputs_) w->Detach();
  for (auto* w : answers_) w->Detach();
  for (auto* w : labels_) w->Detach();
}

void BoxPools::Guard(bool on) {
  auto apply = [on](QWidget* box) { on ? ContextMenuGuard::Install(box) : ContextMenuGuard::Remove(box); };
  for (auto* w : inputs_) apply(w);
  for (auto* w : answers_) apply(w);
  for (auto* w : labels_) apply(w);
}

double BoxPools::TextWidth(std::string_view line) const {
  // The pixel advance of the line in the canvas font, converted to twips by Twips::PerPixel.
  return canvasMetrics_.horizontalAdvance(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()))) *
         Twips::PerPixel();
}

void BoxPools::ShowAnswerTip(int n, const QString& tip) {
  ValueBoxWidget* widget = Answer(n);
  // Hovering calls this on every pointer move, so the tip is set only when its text differs.
  if (widget->toolTip() != tip) widget->setToolTip(tip);
}

}  // namespace tabulix::canvas
