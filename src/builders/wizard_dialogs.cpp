/*
 * Builds the step-by-step equation wizard (StepDialog) and its companion windows: the step editor,
 * the message box and the help window. Next or Return passes the entry line's text to the
 * WizardSteps model. The model returns the number of the newly listed step, and the dialog shows
 * that step with a marker that slides in on a timer. A click on a listed step inserts its text at
 * the caret, while its edit link opens EditStepDialog, whose changed(from, to) signal is applied
 * through model_.EditStep. Done turns the last line into the whole formula with model_.Finish,
 * writes it to answer k_ of the current document and emits formulaDone.
 */
#include "builders/wizard_dialogs.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <optional>

#include "editing/formula_entry.h"
#include "builders/texts.h"
#include "core/scheme.h"
#include "platform/keypad_decimal.h"
#include "platform/reading_order.h"
#include "platform/trap.h"
#include "platform/twips.h"
#include "platform/widget_look.h"

namespace tabulix::builders {
namespace {

using texts::Q;
using editing::AppendOperator;
using editing::EnterFormula;
using editing::FilterWizardKey;
using editing::InsertAtCaret;
using editing::WizardKey;
using editing::WizardSteps;

QFont Arial(double points, bool bold = false) { return look::Font(QStringLiteral("Arial"), points, bold); }

using look::Place;

// Sets only WindowText, so labels and buttons take this colour while keeping the rest of their
// palette.
void SetTextColour(QWidget* w, const QColor& colour) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, colour);
  w->setPalette(palette);
}

// Odd-numbered steps use dark red and even ones dark green, both in the wizard's list and in the
// help picture.
const QColor kDarkRed(128, 0, 0);
const QColor kDarkGreen(0, 100, 0);
const QColor kStripColour(64, 64, 64);

// Places of the Step window, in twips within its body.
constexpr double kStripWidth = 1080;
// The step column and the markers both start 1320 twips from the body's left edge, just past the
// 1080-twip strip.
constexpr double kColumnLeft = 1320;
constexpr double kColumnWidth = 5400;
constexpr double kStepsTop = 1080;
constexpr double kStepPitch = 540;
constexpr double kMarkerLeft = 1320;
// The start offset equals moves times step size (18 × 100 = 1800), so each marker ends exactly at
// kMarkerLeft.
constexpr double kMarkerSlide = 1800;  // 18 moves of 100 twips
constexpr double kMarkerMove = 100;
constexpr int kMarkerMoves = 18;
// Each move takes 10 ms, so a full slide of 18 moves lasts about 180 ms.
constexpr int kSlideMs = 10;

// The first time a key-filtered text is upper case the line gets it typed in upper case.
bool InsertUpper(QLineEdit* line, const QString& text) {
  // Returns false when upper-casing changes nothing (digits, operators, capitals), which leaves
  // the key to the line as usual. Otherwise it inserts the capital itself, so typing "i" inserts
  // "I" and the caller swallows the original key.
  const QString upper = text.toUpper();
  if (upper == text) return false;
  line->insert(upper);
  return true;
}

}  // namespace

// ---- WizardMessageDialog ---------------------------------------------------------------------------------

WizardMessageDialog::WizardMessageDialog(QWidget* parent) : SecondaryWindow({.title = Q(texts::kMessTitle)}, parent) {
  setObjectName(QStringLiteral("MessBox"));
  SetSizeTwips(4800, 1800);
  message_ = new QLabel(Body());
  message_->setObjectName(QStringLiteral("lblMessage"));
  message_->setFont(Arial(9.75));
  message_->setAlignment(Qt::AlignCenter);
  Place(message_, 120, 180, 4560, 375);
  close_ = AddButton(Q(texts::kClose), Q(texts::kClearAllTip), 1800, 840, 1200, 375);
  close_->setObjectName(QStringLiteral("cmdClose"));
  // Closing the dialog emits QDialog::finished, and StepDialog listens for that signal to show
  // itself again.
  connect(close_, &ChromeButton::clicked, this, [this] { close(); });
}

void WizardMessageDialog::SetMessage(const QString& text) { message_->setText(text); }

// ---- Step2 -----------------------------------------------------------------------------------

EditStepDialog::EditStepDialog(QWidget* parent) : SecondaryWindow({.title = Q(texts::kEditStepTitle)}, parent) {
  setObjectName(QStringLiteral("Step2"));
  SetSizeTwips(5400, 1800);
  field_ = new QLineEdit(Body());
  // The keypad's decimal key is made to type a point here, as in the wizard's own entry line.
  TakeKeypadDecimalAsPoint(field_);
  field_->setObjectName(QStringLiteral("Text1"));
  field_->setFont(Arial(9.75));
  field_->setAlignment(Qt::AlignCenter);
  Place(field_, 240, 180, 4920, 375);
  field_->installEventFilter(this);
  ChromeButton* done = AddButton(Q(texts::kDone), Q(texts::kChangeTip), 2100, 840, 1200, 375);
  done->setObjectName(QStringLiteral("cmdDone"));
  connect(done, &ChromeButton::clicked, this, &EditStepDialog::Done);
}

// The changed signal carries the old text and the new text; StepDialog applies it to its model and
// relists the steps.
void EditStepDialog::Done() {
  // A failure leaves the window open with the steps as far as they were replaced.
  Trap(lcBuilders(), "EditStepDialog::Done", [this] {
    emit changed(replaced_, field_->text());
    close();
  });
}

void EditStepDialog::Edit(const QString& stepText) {
  // The step's text at opening time is kept, so Done can name the step being replaced by its text
  // rather than by its number.
  replaced_ = stepText;
  field_->setText(stepText);
  CentreOverParent();
  show();
  raise();
  activateWindow();
  field_->setFocus();
}

bool EditStepDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Only single printable characters are filtered, so arrows, Backspace and the like reach the
    // field untouched. The filter is called in its step-editing mode (true).
    if (text.size() == 1 && text.at(0).isPrint()) {
      const QString upper = text.toUpper();
      if (FilterWizardKey(upper.at(0).unicode(), true) == WizardKey::Swallow) return true;
      if (InsertUpper(field_, text)) return true;
    }
  }
  return SecondaryWindow::eventFilter(watched, event);
}

// ---- WizHelp ---------------------------------------------------------------------------------

namespace {

// A small picture of the wizard with the example's steps listed.
class WizardPicture : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(224, 224, 224));
    // The dark strip takes the left sixth of the picture, echoing the wizard's strip.
    p.fillRect(QRect(0, 0, width() / 6, height()), kStripColour);
    p.setPen(QColor(96, 96, 96));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(Arial(7));
    const QStringList steps = {QStringLiteral("(I2 * I1)"), QStringLiteral("((I2 * I1) + I8)"),
                               QStringLiteral("(((I2 * I1) + I8) / I4)")};
    int y = 16;
    // The three steps are drawn 20 pixels apart, starting 16 pixels down. The captions come from
    // StepCaption(i + 1), so they read Step 1 to Step 3.
    for (int i = 0; i < steps.size(); ++i, y += 20) {
      p.setPen(i % 2 == 0 ? kDarkRed : kDarkGreen);
      p.drawText(QPoint(width() / 6 + 6, y), Q(texts::StepCaption(i + 1)) + QStringLiteral("  ") + steps[i]);
    }
  }
};

}  // namespace

WizardHelp::WizardHelp(QWidget* parent)
    : SecondaryWindow({.title = Q(texts::kWizardHelpTitle), .closeToolTip = Q(texts::kClose)}, parent) {
  setObjectName(QStringLiteral("WizHelp"));
  SetSizeTwips(8400, 5400);
  double top = 120;
  int i = 0;
  for (const UiText& line : texts::kWizardHelpLines) {
    const QString text = Q(line);
    auto* label = new QLabel(text, Body());
    // Labels are named from 1, in the order of kWizardHelpLines.
    label->setObjectName(QStringLiteral("lblWizHelp%1").arg(++i));
    label->setFont(Arial(8.25));
    label->setWordWrap(true);
    // The label height is guessed from the text's length: more than 120 characters gets 1080
    // twips, more than 60 gets 480, and anything shorter gets 300. Each label sits 60 twips below
    // the one before.
    const double height = text.size() > 120 ? 1080 : (text.size() > 60 ? 480 : 300);
    Place(label, 240, top, 4800, height);
    top += height + 60;
  }
  auto* picture = new WizardPicture(Body());
  picture->setObjectName(QStringLiteral("picWizard"));
  Place(picture, 5280, 240, 2880, 2400);
}

// ---- Step ------------------------------------------------------------------------------------

// The dark left strip: its caption, and the example drawn in three rotated pieces one after
// another when the wizard opens.
class StepDialog::Strip : public QWidget {
 public:
  explicit Strip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("stripSteps"));
    timer_.setSingleShot(true);
    // The single-shot timer reveals one more piece on each timeout and restarts itself until all
    // three show. Because Start waits 300 ms and each later wait is 400 ms, the pieces appear at
    // about 300, 700 and 1100 ms.
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
      ++shown_;
      update();
      if (shown_ < 3) timer_.start(400);
    });
  }
  void Start() {
    shown_ = 0;
    update();
    timer_.start(300);
  }
  // Stops any pending reveal and shows all three pieces at once.
  void Finish() {
    timer_.stop();
    shown_ = 3;
    update();
  }
  int Shown() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), kStripColour);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The caption along the top of the strip.
    p.setPen(Qt::white);
    p.setFont(Arial(8.25, true));
    p.drawText(QRect(0, 4, width(), 40), Qt::AlignHCenter | Qt::TextWordWrap, Q(texts::kEquationSteps));
    // The example, rotated by 78 degrees from one starting point near the bottom.
    QFont font(QStringLiteral("Ariel"));
    font.setPixelSize(18);
    p.setFont(font);
    const QColor colours[3] = {QColor(255, 255, 0), QColor(255, 128, 128), QColor(0, 192, 0)};
    // Only the first shown_ pieces are drawn, and i < 3 keeps the index inside colours and
    // kStripTexts.
    for (int i = 0; i < shown_ && i < 3; ++i) {
      p.save();
      // Every piece starts from the same point. The leading spaces in kStripTexts push the later
      // pieces further along the rotated line.
      p.translate(width() / 2 + 6, height() - 12);
      p.rotate(-78);
      p.setPen(colours[i]);
      p.drawText(QPoint(0, 0), Q(texts::kStripTexts[static_cast<size_t>(i)]));
      p.restore();
    }
  }

 private:
  QTimer timer_;
  int shown_ = 0;
};

StepDialog::StepDialog(Services services, QWidget* parent)
    : SecondaryWindow({.title = Q(texts::kStepTitle), .showWithoutActivating = false}, parent),
      services_(std::move(services)) {
  setObjectName(QStringLiteral("Step"));
  SetSizeTwips(8400, 5700);
  QWidget* body = Body();

  strip_ = new Strip(body);
  Place(strip_, 0, 0, kStripWidth, 5325);

  prompt_ = new QLabel(Q(texts::kFirstStepPrompt), body);
  prompt_->setObjectName(QStringLiteral("Label7"));
  prompt_->setFont(Arial(9.75, true));
  prompt_->setAlignment(Qt::AlignCenter);
  Place(prompt_, kColumnLeft, 120, kColumnWidth, 285);

  entry_ = new QLineEdit(body);
  TakeKeypadDecimalAsPoint(entry_);
  entry_->setObjectName(QStringLiteral("Text1"));
  entry_->setFont(Arial(9.75));
  entry_->setAlignment(Qt::AlignCenter);
  Place(entry_, kColumnLeft, 450, kColumnWidth, 375);
  entry_->installEventFilter(this);

  underline_ = new QLabel(body);
  underline_->setObjectName(QStringLiteral("picUnder"));
  underline_->setAutoFillBackground(true);
  QPalette underPalette = underline_->palette();
  underPalette.setColor(QPalette::Window, QColor(255, 192, 128));
  underline_->setPalette(underPalette);
  Place(underline_, kColumnLeft + 1200, 870, kColumnWidth - 2400, 60);
  underline_->hide();

  // Each of the kListed slots gets a marker, a step button and an edit link, all hidden until a
  // step fills the slot. Slot n's top is 1080 + (n − 1) × 540 twips, so step 3 sits at 2160.
  for (int n = 1; n <= WizardSteps::kListed; ++n) {
    const double top = kStepsTop + (n - 1) * kStepPitch;
    const QColor colour = n % 2 == 1 ? kDarkRed : kDarkGreen;
    auto* marker = new QLabel(Q(texts::StepCaption(n)), body);
    marker->setObjectName(QStringLiteral("Label6_%1").arg(n));
    marker->setFont(Arial(8.25, true));
    SetTextColour(marker, colour);
    // Markers start at the far end of their slide, 1800 twips right of their resting place.
    Place(marker, kMarkerLeft + kMarkerSlide, top, 900, 375);
    marker->hide();
    markers_[static_cast<size_t>(n - 1)] = marker;

    auto* step = new ChromeButton(QString(), body);
    step->setObjectName(QStringLiteral("Label%1").arg(n));
    step->setFont(Arial(9.75, true));
    step->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextColour(step, colour);
    // The step text starts 960 twips right of the marker's resting place, just past the
    // 900-twip-wide marker.
    Place(step, kMarkerLeft + 960, top, 3900, 375);
    step->hide();
    // Each lambda captures its own n, so the click reports the slot's number.
    connect(step, &ChromeButton::clicked, this, [this, n] { ClickStep(n); });
    steps_[static_cast<size_t>(n - 1)] = step;

    auto* edit = new ChromeButton(Q(texts::kEdit), body);
    edit->setObjectName(QStringLiteral("ed%1").arg(n));
    edit->setFont(Arial(8.25));
    SetTextColour(edit, QColor(0, 0, 192));
    Place(edit, kColumnLeft + kColumnWidth - 480, top, 480, 375);
    edit->hide();
    connect(edit, &ChromeButton::clicked, this, [this, n] { EditStep(n); });
    edits_[static_cast<size_t>(n - 1)] = edit;
  }
  // Steps lie above their sliding markers' path only while the markers move.
  for (QLabel* marker : markers_) marker->raise();

  const double buttonsTop = 4080;
  ChromeButton* next = AddButton(Q(texts::kNext), Q(texts::kNextTip), kColumnLeft, buttonsTop, 1200, 375);
  next->setObjectName(QStringLiteral("cmdNext"));
  ChromeButton* clear = AddButton(Q(texts::kClear), Q(texts::kClearAllTip), kColumnLeft + 1400, buttonsTop, 1200, 375);
  clear->setObjectName(QStringLiteral("cmdClear"));
  ChromeButton* cancel = AddButton(Q(texts::kCancel), Q(texts::kCancel), kColumnLeft + 2800, buttonsTop, 1200, 375);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  done_ = AddButton(Q(texts::kDone), Q(texts::kAssignTip), kColumnLeft + 4200, buttonsTop, 1200, 375);
  done_->setObjectName(QStringLiteral("cmdDone"));
  for (ChromeButton* b : {next, clear, cancel, done_}) b->setFont(Arial(8.25, true));
  connect(next, &ChromeButton::clicked, this, &StepDialog::TakeStep);
  connect(clear, &ChromeButton::clicked, this, &StepDialog::ClearAll);
  connect(cancel, &ChromeButton::clicked, this, &StepDialog::Cancel);
  connect(done_, &ChromeButton::clicked, this, &StepDialog::Finish);

  // The operator images: a column at the right, then "Quick Help". The column is one part of
  // the window, so Tab goes down it whole after the entry line's column.
  auto* images = new QWidget(body);
  images->setObjectName(QStringLiteral("operatorImages"));
  // The column holds one 390-twip row per operator plus one more for Quick Help.
  Place(images, 6960, 60, 1260, 390.0 * static_cast<double>(kWizardOperators.size() + 1));
  for (size_t i = 0; i < kWizardOperators.size(); ++i) {
    const WizardEntry& op = kWizardOperators[i];
    // A function operator's caption drops its "())" and "(" characters; any other operator shows
    // its text trimmed.
    const QString caption = op.function ? Q(op.text).remove(QStringLiteral("())")).remove(QLatin1Char('('))
                                        : Q(op.text).trimmed();
    ChromeButton* image = AddButton(caption, Q(op.tip), 0, 390.0 * static_cast<double>(i), 1260, 360, images);
    image->setObjectName(QStringLiteral("op%1").arg(i));
    image->setFont(Arial(9.75, true));
    image->setAutoFillBackground(true);
    QPalette palette = image->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    image->setPalette(palette);
    connect(image, &ChromeButton::clicked, this, [this, i] { ClickOperator(static_cast<int>(i)); });
  }
  ChromeButton* quick = AddButton(QStringLiteral("?"), Q(texts::kQuickHelp), 0,
                                  390.0 * static_cast<double>(kWizardOperators.size()), 1260, 360, images);
  quick->setObjectName(QStringLiteral("opHelp"));
  quick->setFont(Arial(9.75, true));
  connect(quick, &ChromeButton::clicked, this, &StepDialog::OpenHelp);

  // The companion windows stand beside the wizard, not inside it: hiding the wizard for a
  // message leaves the message shown.
  QWidget* owner = parent ? parent : this;
  step2_ = new EditStepDialog(owner);
  mess_ = new WizardMessageDialog(owner);
  help_ = new WizardHelp(owner);
  // The model finds the step by its old text, and ShowSteps then rewrites the text of every listed
  // step.
  connect(step2_, &EditStepDialog::changed, this, [this](const QString& from, const QString& to) {
    model_.EditStep(from.toStdString(), to.toStdString());
    ShowSteps();
  });
  // ShowBracketMessage hides the wizard, so closing the message brings the wizard back with focus
  // in the entry line.
  connect(mess_, &QDialog::finished, this, [this] {
    show();
    entry_->setFocus();
  });

  slide_.setInterval(kSlideMs);
  connect(&slide_, &QTimer::timeout, this, &StepDialog::SlideStep);
  // Reset puts every slot and button into its empty starting state.
  Reset();
}

StepDialog::~StepDialog() {
  // Companions owned by another parent would outlive the wizard, so they are deleted here. When
  // they are the wizard's own children, Qt deletes them with it.
  if (step2_->parent() != this) {
    delete step2_;
    delete mess_;
    delete help_;
  }
}

void StepDialog::Reset() {
  // Animations are finished first so no timer moves a marker or strip after the slots are hidden.
  FinishAnimations();
  model_.Clear();
  entry_->clear();
  prompt_->setText(Q(texts::kFirstStepPrompt));
  underline_->hide();
  done_->setEnabled(false);
  for (int n = 1; n <= WizardSteps::kListed; ++n) {
    StepLabel(n)->hide();
    Marker(n)->hide();
    EditLink(n)->hide();
  }
}

void StepDialog::Open(int k, const QString& formula) {
  Reset();
  // An invalid answer number becomes 0. With k_ at 0 the given formula is not loaded, and Finish
  // writes nothing to the document but still emits formulaDone.
  k_ = Scheme::ValidAnswer(k) ? k : 0;
  if (k_ != 0) entry_->setText(formula);
  CentreOverParent();
  show();
  raise();
  activateWindow();
  entry_->setFocus();
  // Puts the caret at the end of the loaded formula without selecting it.
  entry_->end(false);
  strip_->Start();
}

void StepDialog::ShowSteps() {
  // Only the text changes; which slots are visible stays as it was.
  for (int n = 1; n <= model_.Listed(); ++n) StepLabel(n)->setText(QString::fromStdString(model_.Step(n)));
}

void StepDialog::TakeStep() {
  Trap(lcBuilders(), "StepDialog::TakeStep", [this] {
    // Done is enabled on every Next, even one that lists no step.
    done_->setEnabled(true);
    std::string line = entry_->text().toStdString();
    // model_.TakeStep returns the new step's slot, or 0 when nothing was listed. The entry is
    // cleared in both cases.
    const int n = model_.TakeStep(line);
    entry_->clear();
    if (n == 0) return;
    // A marker still sliding is jumped to its last move, which also shows its edit link, because
    // sliding_ and moves_ are about to be reused.
    if (slide_.isActive()) {
      moves_ = kMarkerMoves - 1;
      SlideStep();
    }
    QLabel* step = StepLabel(n);
    step->setText(QString::fromStdString(model_.Step(n)));
    step->show();
    ChainInReadingOrder(*this);  // the listed step between the entry line and the buttons
    QLabel* marker = Marker(n);
    // The new marker starts 1800 twips right of its resting place.
    marker->move(Twips::ToPixels(kMarkerLeft + kMarkerSlide), marker->y());
    marker->show();
    sliding_ = n;
    moves_ = 0;
    slide_.start();
    prompt_->setText(Q(texts::kNextStepPrompt));
    underline_->show();
    entry_->setFocus();
  });
}

void StepDialog::SlideStep() {
  // sliding_ is 0 when no marker is moving, so a stray tick just stops the timer.
  if (sliding_ == 0) {
    slide_.stop();
    return;
  }
  QLabel* marker = Marker(sliding_);
  ++moves_;
  // Each tick moves the marker 100 twips left. After 5 moves it sits at 1320 + 1800 − 500 = 2620
  // twips, and after 18 it rests at 1320.
  marker->move(Twips::ToPixels(kMarkerLeft + kMarkerSlide - kMarkerMove * moves_), marker->y());
  if (moves_ >= kMarkerMoves) {
    slide_.stop();
    EditLink(sliding_)->show();
    ChainInReadingOrder(*this);  // its "edit" link after the step
    sliding_ = 0;
  }
}

// Finishes both animations at once by forcing the marker's last move and revealing the whole
// strip.
void StepDialog::FinishAnimations() {
  if (slide_.isActive()) {
    moves_ = kMarkerMoves - 1;
    SlideStep();
  }
  strip_->Finish();
}

void StepDialog::ClickOperator(int index) {
  if (index < 0 || index >= static_cast<int>(kWizardOperators.size())) return;
  Trap(lcBuilders(), "StepDialog::ClickOperator", [this, index] {
    std::string line = entry_->text().toStdString();
    // AppendOperator edits the line in place and returns where the caret should go.
    const int caret = AppendOperator(line, kWizardOperators[static_cast<size_t>(index)]);
    entry_->setText(QString::fromStdString(line));
    entry_->setCursorPosition(caret);
    entry_->setFocus();
  });
}

void StepDialog::ClickStep(int n) {
  Trap(lcBuilders(), "StepDialog::ClickStep", [this, n] {
    std::string line = entry_->text().toStdString();
    const bool selected = entry_->hasSelectedText();
    // A selection is replaced by the step's text; with no selection the text goes in at the caret.
    // For example, with the caret at 0 in "+ I8", the step lands before "+ I8".
    const int start = selected ? entry_->selectionStart() : entry_->cursorPosition();
    const int length = selected ? entry_->selectionLength() : 0;
    const int caret = InsertAtCaret(line, start, length, model_.Step(n));
    entry_->setText(QString::fromStdString(line));
    entry_->setCursorPosition(caret);
    entry_->setFocus();
  });
}

void StepDialog::EditStep(int n) {
  // A click on a slot beyond the listed steps opens nothing.
  if (n < 1 || n > model_.Listed()) return;
  step2_->Edit(QString::fromStdString(model_.Step(n)));
}

void StepDialog::Finish() {
  Trap(lcBuilders(), "StepDialog::Finish", [this] {
    // The document is fetched fresh through services_, because the scheme may have closed while
    // the wizard was open.
    SchemeDocument* document = services_.document ? services_.document() : nullptr;
    if (!document) {  // the scheme it was opened for has closed: nothing to assign it to
      qCWarning(lcBuilders) << "StepDialog::Finish: the scheme the wizard was opened for is closed";
      CloseAll();
      return;
    }
    // model_.Finish builds the complete formula from the listed steps and the entry's last text.
    // The entry shows the result before the window closes.
    const QString formula = QString::fromStdString(model_.Finish(entry_->text().toStdString()));
    entry_->setText(formula);
    if (k_ != 0) document->EnterWizardFormula(k_, formula.toStdString());
    emit formulaDone(formula);
    step2_->close();
    close();
  });
}

// Cancel closes the step editor and the wizard and writes nothing to the document.
void StepDialog::Cancel() {
  step2_->close();
  close();
}

void StepDialog::CloseAll() {
  FinishAnimations();
  step2_->close();
  help_->close();
  {
    // Closing the message would show the wizard again.
    const QSignalBlocker quiet(mess_);
    mess_->close();
  }
  close();
}

void StepDialog::ClearAll() {
  // The wizard starts again empty, for the same answer.
  step2_->close();
  // Open runs Reset, so the model, the slots and the animations start over. With an empty formula
  // the entry line stays empty.
  Open(k_, QString());
}

void StepDialog::OpenHelp() {
  // The help window is moved to 600, 600 twips each time it opens.
  help_->PlaceTwips(600, 600);
  help_->show();
  help_->raise();
}

void StepDialog::ShowBracketMessage() {
  mess_->SetMessage(Q(texts::kWizardBrackets));
  // Hiding the wizard before showing the message means only the message can be used until it
  // closes and its finished signal shows the wizard again.
  hide();
  mess_->CentreOverParent();
  mess_->show();
  mess_->raise();
}

bool StepDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == entry_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    std::optional<bool> taken;  // empty: the entry handles the key as usual
    // Trap returns false when the handling failed. In that case the entry is cleared and the key
    // is consumed. taken stays empty for keys that are not handled here, so the base filter runs
    // for them.
    const bool handled = Trap(lcBuilders(), "StepDialog::eventFilter", [&] {
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        TakeStep();
        taken = true;
        return;
      }
      const QString text = key->text();
      if (text.size() == 1 && text.at(0).isPrint()) {
        // The main wizard mode (false) is used, where a key can also trigger the bracket message
        // or take a step.
        switch (FilterWizardKey(text.toUpper().at(0).unicode(), false)) {
          case WizardKey::Swallow: taken = true; return;
          case WizardKey::BracketMessage: ShowBracketMessage(); taken = true; return;
          case WizardKey::TakeStep: TakeStep(); taken = true; return;
          // A lower-case letter is inserted as a capital and consumed. Any other character returns
          // false, so the entry types it itself.
          case WizardKey::Pass: taken = InsertUpper(entry_, text); return;
        }
      }
    });
    if (!handled) {
      entry_->clear();
      return true;
    }
    if (taken) return *taken;
  }
  return SecondaryWindow::eventFilter(watched, event);
}

}  // namespace tabulix::builders
