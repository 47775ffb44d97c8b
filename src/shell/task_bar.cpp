/*
 * Lays out the bottom bar: two switch buttons at fixed places on the left, and a caption with the
 * equation box anchored to the right edge in resizeEvent. The switch buttons start disabled and
 * change only through SetSchemeOpen and SetGraphOpen; their clicks are passed on as the bar's own
 * signals. The equation box is built with the evaluator and message sink given to the constructor.
 */
#include "task_bar.h"

#include <QLabel>
#include <QPushButton>

#include "platform/twips.h"
#include "platform/window_opacity.h"
#include "shell/chrome.h"
#include "shell/equation_box.h"
#include "shell/texts.h"

namespace tabulix {

namespace {
constexpr double kButtonTop = 30;
constexpr double kButtonHeight = 315;
constexpr double kButtonWidth = 1560;
constexpr double kBoxWidth = 2550;
}  // namespace

TaskBar::TaskBar(EvalFunc& eval, MessageSink& messages, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("taskBar"));
  chrome::Paint(this, chrome::kBar);

  const QFont font = chrome::Font(QStringLiteral("Arial"), 8.25);
  // Every text below sets its own font; the bar's is what the equation box lays out its (empty)
  // text in while it is made, so no font the bar never shows is loaded for it.
  setFont(font);
  auto button = [&](const QString& text, const QString& name) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setFont(font);
    // Without focus, a click on a switch button does not take the keyboard from the equation box
    // or any other widget.
    b->setFocusPolicy(Qt::NoFocus);
    b->setEnabled(false);
    SetHandCursor(b);
    return b;
  };
  switchToScheme_ = button(QTr(shell_texts::kSwitchToScheme), QStringLiteral("cmdSwitchToScheme"));
  chrome::Place(switchToScheme_, 120, kButtonTop, kButtonWidth, kButtonHeight);
  switchToGraph_ = button(QTr(shell_texts::kSwitchToGraph), QStringLiteral("cmdSwitchToGraph"));
  // Starts 120 twips after the first button ends, at 1800.
  chrome::Place(switchToGraph_, 120 + kButtonWidth + 120, kButtonTop, kButtonWidth, kButtonHeight);
  connect(switchToScheme_, &QPushButton::clicked, this, &TaskBar::switchToSchemeClicked);
  connect(switchToGraph_, &QPushButton::clicked, this, &TaskBar::switchToGraphClicked);

  caption_ = new QLabel(QTr(shell_texts::kCalculate), this);
  caption_->setObjectName(QStringLiteral("lblCalculate"));
  caption_->setFont(chrome::Font(QStringLiteral("Arial"), 6.75));
  caption_->setWordWrap(true);
  caption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  chrome::Paint(caption_, chrome::kBar);

  equationField_ = new EquationBox(eval, messages, this);
  equationField_->setAccessibleName(QTr(shell_texts::kCalculate));
  equationField_->setFont(chrome::Font(QStringLiteral("Arial"), 9.75));
}

void TaskBar::SetSchemeOpen(bool open) { switchToScheme_->setEnabled(open); }

void TaskBar::SetGraphOpen(bool open) { switchToGraph_->setEnabled(open); }

void TaskBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const double w = Twips::FromPixels(width());
  // Both are placed from the right edge: the caption spans w-4300 to w-3540 and the box w-3500 to
  // w-950, which leaves a 40-twip gap between them.
  chrome::Place(caption_, w - 4300, 0, 760, Twips::FromPixels(height()));
  chrome::Place(equationField_, w - 3500, kButtonTop, kBoxWidth, kButtonHeight);
}

}  // namespace tabulix
