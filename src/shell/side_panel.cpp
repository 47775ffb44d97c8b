/*
 * Builds the left side panel with every control at fixed twip positions, and keeps the panel's
 * state: the active answer, whether a canvas is open and the two label marks. SetCanvasOpen
 * switches the scheme controls on or off, and on close resets the panel through SetActiveAnswer,
 * ShowPrompt and SetMark. The marks toggle only while a canvas is open and report each change
 * through a signal. The two prompts share one place under equat1, and ShowPrompt rebuilds the Tab
 * chain each time the shown prompt changes. A background widget below all the controls is resized
 * to the panel on every resize, and pointer moves the panel receives with no button held emit
 * backgroundHovered.
 */
#include "side_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/twips.h"
#include "platform/keypad_decimal.h"
#include "platform/reading_order.h"
#include "platform/window_opacity.h"
#include "shell/chrome.h"
#include "shell/texts.h"
#include "platform/trap.h"

namespace tabulix {

namespace {
// Left margin and inner width in twips, shared by every row. Analyze and Clear split the width as
// 940 + 80 + 940, and the tracker box and its clear box as 1580 + 60 + 320.
constexpr double kLeft = 120;
constexpr double kInner = 1960;

// All three roles are set, so the colour shows whichever one a widget fills its background with.
void SetBack(QWidget* box, const QColor& colour) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Button, colour);
  palette.setColor(QPalette::Window, colour);
  box->setPalette(palette);
}
}  // namespace

SidePanel::SidePanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sidePanel"));
  setMouseTracking(true);

  // The background picture always takes the panel's full height (resizeEvent).
  background_ = new QWidget(this);
  background_->setObjectName(QStringLiteral("sidePanelBackground"));
  chrome::Paint(background_, chrome::kBar);
  // Mouse events pass through the background to the panel itself, whose mouse tracking is on, so
  // hovering it reaches mouseMoveEvent.
  background_->setAttribute(Qt::WA_TransparentForMouseEvents);

  const QFont captionFont = chrome::Font(QStringLiteral("Arial"), 9.75, true);
  const QFont smallFont = chrome::Font(QStringLiteral("Arial"), 8.25);
  const QFont boldSmall = chrome::Font(QStringLiteral("Arial"), 8.25, true);
  // Every text below sets its own font; the panel's is what the edit boxes lay out their (empty)
  // text in while they are made, so no font the panel never shows is loaded for them.
  setFont(smallFont);
  auto label = [&](const QString& text, const QString& name, const QFont& font) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setFont(font);
    chrome::Paint(l, chrome::kBar);
    // The label does not fill its own rectangle, so the panel's background shows through around
    // its text.
    l->setAutoFillBackground(false);
    return l;
  };

  lblABox_ = label(QTr(shell_texts::kNoActiveAnswers), QStringLiteral("lblABox"), captionFont);
  lblABox_->setAlignment(Qt::AlignCenter);
  chrome::Place(lblABox_, kLeft, 150, kInner, 300);
  hint_ = label(QTr(shell_texts::kSelectHint), QStringLiteral("lblABoxHint"), smallFont);
  hint_->setAlignment(Qt::AlignCenter);
  chrome::Place(hint_, kLeft, 450, kInner, 255);

  // Tab skips these buttons. They stay disabled until SetCanvasOpen, or for the wizard
  // SetActiveAnswer, enables them.
  auto button = [&](const QString& text, const QString& name) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setFont(smallFont);
    b->setFocusPolicy(Qt::NoFocus);
    SetHandCursor(b);
    b->setEnabled(false);
    return b;
  };
  wizard_ = button(QTr(shell_texts::kEquationWizard), QStringLiteral("cmdWizard"));
  chrome::Place(wizard_, kLeft, 840, kInner, 375);
  analyze_ = button(QTr(shell_texts::kAnalyze), QStringLiteral("cmdAnalyze"));
  analyze_->setToolTip(QTr(shell_texts::kAnalyzeTip));
  chrome::Place(analyze_, kLeft, 1320, 940, 375);
  clear_ = button(QTr(shell_texts::kClear), QStringLiteral("cmdClear"));
  clear_->setToolTip(QTr(shell_texts::kClearTip));
  chrome::Place(clear_, kLeft + 1020, 1320, 940, 375);

  cleared_ = label(QTr(shell_texts::kCleared), QStringLiteral("lblCleared"), boldSmall);
  cleared_->setAlignment(Qt::AlignCenter);
  QPalette clearedPalette = cleared_->palette();
  clearedPalette.setColor(QPalette::WindowText, chrome::kTrackerFull);
  cleared_->setPalette(clearedPalette);
  chrome::Place(cleared_, kLeft + 1020, 1720, 940, 255);
  cleared_->hide();
  // Single-shot, so the note hides once, kClearedMs after the last ShowCleared.
  clearedTimer_.setSingleShot(true);
  clearedTimer_.setInterval(kClearedMs);
  connect(&clearedTimer_, &QTimer::timeout, this, [this] {
    clearedTimer_.stop();
    cleared_->hide();
  });

  // A 255-twip square box whose text is the "on" mark or empty, set by SetMark; disabled until a
  // canvas opens.
  auto mark = [&](const QString& name, double top) {
    auto* m = new ChromeButton(QString(), this);
    m->setObjectName(name);
    m->setFont(boldSmall);
    m->setFrameStyle(QFrame::Box | QFrame::Plain);
    chrome::Paint(m, Qt::white, Qt::black);
    chrome::Place(m, kLeft, top, 255, 255);
    m->setEnabled(false);
    return m;
  };
  auto markCaption = [&](const QString& text, const QString& name, double top) {
    auto* c = new ChromeButton(text, this);
    c->setObjectName(name);
    c->setFont(smallFont);
    c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    chrome::Place(c, kLeft + 360, top, kInner - 360, 255);
    c->setEnabled(false);
    return c;
  };
  bordersMark_ = mark(QStringLiteral("LabelBordersMark"), 2100);
  bordersCaption_ = markCaption(QTr(shell_texts::kLabelBorders), QStringLiteral("LabelBorders"), 2100);
  boldMark_ = mark(QStringLiteral("LabelFontBoldMark"), 2460);
  boldCaption_ = markCaption(QTr(shell_texts::kLabelFontBold), QStringLiteral("LabelFontBold"), 2460);
  // The box and its caption toggle the same mark, so a click on either one counts.
  connect(bordersMark_, &ChromeButton::clicked, this, &SidePanel::ToggleLabelBorders);
  connect(bordersCaption_, &ChromeButton::clicked, this, &SidePanel::ToggleLabelBorders);
  connect(boldMark_, &ChromeButton::clicked, this, &SidePanel::ToggleLabelFontBold);
  connect(boldCaption_, &ChromeButton::clicked, this, &SidePanel::ToggleLabelFontBold);

  formulaCaption_ = label(QTr(shell_texts::kEnterFormula), QStringLiteral("lblEnterFormula"), smallFont);
  chrome::Place(formulaCaption_, kLeft, 2940, kInner, 255);
  formulaBox_ = new QLineEdit(this);
  formulaBox_->setObjectName(QStringLiteral("equat1"));
  formulaBox_->setToolTip(QTr(shell_texts::kFormulaTip));
  formulaBox_->setAccessibleName(QTr(shell_texts::kEnterFormula));
  formulaBox_->setFont(chrome::Font(QStringLiteral("Arial"), 9.75));
  SetBack(formulaBox_, chrome::kFormulaBox);
  chrome::Place(formulaBox_, kLeft, 3210, kInner, 345);
  formulaBox_->setEnabled(false);
  TakeKeypadDecimalAsPoint(formulaBox_);

  // The two prompts share one place under equat1. "Press Enter when finished" in bold Arial
  // 8.25 is wider than the panel's inner width with common fonts: it may take a second line
  // (there is room above the tracker's caption) rather than be cut off.
  // "Click to Assign" is a caption that acts as a button: a click, or Space or Enter once it has
  // the focus (by Tab, or handed to it when a formula was offered by keys).
  label4_ = new ChromeButton(QTr(shell_texts::kClickToAssign), this);
  label4_->setObjectName(QStringLiteral("Label4"));
  label4_->setFont(boldSmall);
  chrome::Paint(label4_, chrome::kBar);
  label4_->setAutoFillBackground(false);
  label4_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  chrome::Place(label4_, kLeft, 3600, kInner, 255);
  label4_->hide();
  connect(label4_, &ChromeButton::clicked, this, &SidePanel::assignClicked);
  label21_ = label(QTr(shell_texts::kPressEnter), QStringLiteral("Label21"), boldSmall);
  label21_->setWordWrap(true);
  label21_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  chrome::Place(label21_, kLeft, 3600, kInner, 465);
  label21_->hide();

  trackerCaption_ = label(QTr(shell_texts::kTrackerCaption), QStringLiteral("lblTracker"), smallFont);
  chrome::Place(trackerCaption_, kLeft, 4080, kInner, 255);
  // text4_ is not in SetCanvasOpen's list, so the tracker can be typed in with no canvas open.
  text4_ = new QLineEdit(this);
  text4_->setObjectName(QStringLiteral("Text4"));
  text4_->setToolTip(QTr(shell_texts::kTrackerTip));
  text4_->setAccessibleName(QTr(shell_texts::kTrackerCaption));
  text4_->setFont(chrome::Font(QStringLiteral("Arial"), 8.25));
  chrome::Place(text4_, kLeft, 4350, kInner - 380, 345);
  trackerClear_ = new ChromeButton(QTr(shell_texts::kTrackerClear), this);
  trackerClear_->setObjectName(QStringLiteral("Label19"));
  trackerClear_->setToolTip(QTr(shell_texts::kTrackerClearTip));
  trackerClear_->setFont(boldSmall);
  trackerClear_->setFrameStyle(QFrame::Box | QFrame::Plain);
  chrome::Paint(trackerClear_, chrome::kBar);
  chrome::Place(trackerClear_, kLeft + kInner - 320, 4350, 320, 345);
  // Only ClearTracker paints the clear box back in the bar colour; TrackerChanged repaints it only
  // for non-empty text.
  connect(trackerClear_, &ChromeButton::clicked, this, &SidePanel::ClearTracker);
  connect(wizard_, &QPushButton::clicked, this, &SidePanel::wizardClicked);
  connect(analyze_, &QPushButton::clicked, this, &SidePanel::analyzeClicked);
  connect(clear_, &QPushButton::clicked, this, &SidePanel::clearClicked);
  connect(text4_, &QLineEdit::textChanged, this, &SidePanel::TrackerChanged);

  // Every control is raised above background_, which keeps the background beneath them all. The
  // Tab chain is then built over the visible controls.
  for (QObject* child : children())
    if (auto* w = qobject_cast<QWidget*>(child); w && w != background_) w->raise();
  ChainInReadingOrder(*this);
}

// 0 means no active answer. The wizard needs an active answer and an open canvas. With a canvas
// open, SetActiveAnswer(3, "A+B") shows the caption for answer 3, hides the hint, puts "A+B" in
// equat1 and enables the wizard. Called before SetCanvasOpen(true), the same call leaves the
// wizard off until it is called again.
void SidePanel::SetActiveAnswer(int ab, const QString& formula) {
  ab_ = ab;
  const bool active = ab != 0;
  lblABox_->setText(active ? shell_texts::ActiveAnswerCaption(ab) : QTr(shell_texts::kNoActiveAnswers));
  hint_->setVisible(!active);
  formulaBox_->setText(active ? formula : QString());
  wizard_->setEnabled(active && canvasOpen_);
}

void SidePanel::SetCanvasOpen(bool open) {
  canvasOpen_ = open;
  // The wizard is left out because it also depends on the active answer; the tracker and its clear
  // box are never switched here.
  for (QWidget* w : std::initializer_list<QWidget*>{analyze_, clear_, formulaBox_, bordersMark_, bordersCaption_,
                                                    boldMark_, boldCaption_})
    w->setEnabled(open);
  // Opening enables only; the marks keep the off state the last close left them in.
  if (open) return;
  SetActiveAnswer(0, QString());
  wizard_->setEnabled(false);
  formulaBox_->clear();
  // On close the error colour, both prompts and both marks go, in their shown text and in their
  // stored flags alike.
  SetFormulaBoxError(false);
  ShowPrompt(Prompt::None);
  SetMark(bordersMark_, false);
  SetMark(boldMark_, false);
  bordersMarked_ = false;
  boldMarked_ = false;
}

// A second Clear while the note shows restarts the timer, so the note stays 1200 ms from the
// latest one.
void SidePanel::ShowCleared() {
  cleared_->show();
  clearedTimer_.start();
}

QString SidePanel::FormulaText() const { return formulaBox_->text(); }

void SidePanel::SetFormulaText(const QString& text) { formulaBox_->setText(text); }

// Any "Press Enter when finished" prompt is hidden by the same ShowPrompt call.
void SidePanel::OfferFormula(const QString& formula) {
  formulaBox_->setText(formula);
  ShowPrompt(Prompt::ClickToAssign);
}

void SidePanel::FocusAssign() {
  // isVisibleTo checks the prompt against the panel only, so this works even while the panel
  // itself is hidden.
  if (label4_->isVisibleTo(this)) label4_->setFocus(Qt::ShortcutFocusReason);
}

void SidePanel::ShowPrompt(Prompt prompt) {
  // The two prompts share one place and are never shown together.
  label4_->setVisible(prompt == Prompt::ClickToAssign);
  label21_->setVisible(prompt == Prompt::PressEnter);
  // The chain is rebuilt because "Click to Assign" takes a place in the Tab order only while it is
  // shown.
  ChainInReadingOrder(*this);  // "Click to Assign" between equat1 and the tracker
}

SidePanel::Prompt SidePanel::ShownPrompt() const {
  // ShowPrompt never shows both prompts, so the order of these checks cannot change the answer.
  if (label4_->isVisibleTo(this)) return Prompt::ClickToAssign;
  if (label21_->isVisibleTo(this)) return Prompt::PressEnter;
  return Prompt::None;
}

void SidePanel::SetFormulaBoxError(bool error) {
  SetBack(formulaBox_, error ? chrome::kFormulaBoxError : chrome::kFormulaBox);
}

QString SidePanel::TrackerText() const { return text4_->text(); }

void SidePanel::SetTrackerText(const QString& text) { text4_->setText(text); }

void SidePanel::ClearTracker() {
  Trap(lcShell(), "SidePanel::ClearTracker", [&] {
    // Clearing emits textChanged with empty text, which TrackerChanged ignores, so the bar colour
    // painted next stays.
    text4_->clear();
    chrome::Paint(trackerClear_, chrome::kBar);
  });
}

void SidePanel::TrackerChanged(const QString& text) {
  if (!text.isEmpty()) chrome::Paint(trackerClear_, chrome::kTrackerFull, Qt::black);
}

void SidePanel::ToggleLabelBorders() {
  Trap(lcShell(), "SidePanel::ToggleLabelBorders", [&] {
    // These are public and reachable by keys too; with no canvas open the flags stay off, as
    // SetCanvasOpen(false) left them.
    if (!canvasOpen_) return;
    bordersMarked_ = !bordersMarked_;
    SetMark(bordersMark_, bordersMarked_);
    emit labelBordersChanged(bordersMarked_);
  });
}

void SidePanel::ToggleLabelFontBold() {
  Trap(lcShell(), "SidePanel::ToggleLabelFontBold", [&] {
    if (!canvasOpen_) return;
    boldMarked_ = !boldMarked_;
    SetMark(boldMark_, boldMarked_);
    emit labelFontBoldChanged(boldMarked_);
  });
}

void SidePanel::SetMark(ChromeButton* mark, bool on) { mark->setText(on ? QTr(shell_texts::kMarkOn) : QString()); }

void SidePanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The background is laid out by hand because the panel has no layout: it always covers the whole
  // panel.
  background_->setGeometry(0, 0, width(), height());
}

void SidePanel::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  // A move with a button held, as in a drag, does not count as hovering.
  if (event->buttons() == Qt::NoButton) emit backgroundHovered();
}

}  // namespace tabulix
