/*
 * Builds three secondary windows of the formula builder: Valid1, where one answer's formula is
 * typed, entered, cleared or revealed; results, which shows an analysis or a bracket hint; and the
 * click-build help window with two drawn pictures. Each lays out its labels through AddText at
 * fixed positions and gives every widget a fixed object name. The formula dialog works on the
 * shared SchemeDocument for the answer number n_. Only OpenFor sets n_, and only to a number
 * ValidAnswer accepts. Every action checks n_ again and runs its work through Trap under the
 * builders' logging category.
 */
#include "builders/formula_dialogs.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "builders/texts.h"
#include "core/evaluator.h"
#include "platform/keypad_decimal.h"
#include "core/scheme.h"
#include "core/texts.h"
#include "platform/trap.h"
#include "platform/twips.h"
#include "platform/widget_look.h"

namespace tabulix::builders {
namespace {

using texts::Q;
using editing::Analysis;
using editing::DroppedInFormulaData;
using editing::EnterFormula;
using editing::RevealFormula;

// Makes an Arial label with the given point size and boldness, places it with look::Place, and
// leaves it owned by body through Qt's parent.
QLabel* AddText(QWidget* body, const QString& text, const QString& name, double left, double top, double width,
                double height, double points = 8.25, bool bold = false) {
  auto* label = new QLabel(text, body);
  label->setObjectName(name);
  label->setFont(look::Font(QStringLiteral("Arial"), points, bold));
  look::Place(label, left, top, width, height);
  return label;
}

}  // namespace

// ---- Valid1 ----------------------------------------------------------------------------------

FormulaDataDialog::FormulaDataDialog(SchemeDocument& document, QWidget* parent)
    : SecondaryWindow({.title = Q(texts::FormulaDataHeading(1))}, parent), document_(document) {
  setObjectName(QStringLiteral("Valid1"));
  SetSizeTwips(5400, 2700);
  QWidget* body = Body();
  AddText(body, Q(texts::kFormulaDataPrompt), QStringLiteral("lblPrompt"), 240, 120, 4900, 255, 8.25, true);
  field_ = new QLineEdit(body);
  TakeKeypadDecimalAsPoint(field_);
  field_->setObjectName(QStringLiteral("txtFormula"));
  QFont fieldFont(QStringLiteral("Arial"));
  fieldFont.setPointSizeF(9.75);
  field_->setFont(fieldFont);
  field_->setGeometry(Twips::ToPixels(240, 420, 4900, 345));
  // Key presses in the field also pass through eventFilter below before the field sees them.
  field_->installEventFilter(this);
  AddText(body, Q(texts::kFormulaDataExample), QStringLiteral("lblExample"), 240, 820, 4900, 255);
  // info_ starts empty; OpenFor fills it with the chosen answer's current text, and ClearFormula
  // reports the clearing there.
  info_ = AddText(body, QString(), QStringLiteral("lblInfo"), 240, 1120, 4900, 255, 8.25, true);

  ChromeButton* enter = AddButton(Q(texts::kEnter), Q(texts::kEnterTip), 240, 1620, 1440, 375);
  enter->setObjectName(QStringLiteral("cmdEnter"));
  ChromeButton* clear = AddButton(Q(texts::kClear), Q(texts::kClearTip), 1980, 1620, 1440, 375);
  clear->setObjectName(QStringLiteral("cmdClear"));
  ChromeButton* reveal = AddButton(Q(texts::kReveal), Q(texts::kRevealTip), 3720, 1620, 1440, 375);
  reveal->setObjectName(QStringLiteral("cmdReveal"));
  connect(enter, &ChromeButton::clicked, this, &FormulaDataDialog::Enter);
  connect(clear, &ChromeButton::clicked, this, &FormulaDataDialog::ClearFormula);
  connect(reveal, &ChromeButton::clicked, this, &FormulaDataDialog::Reveal);
}

// A number ValidAnswer refuses is ignored, so the dialog stays on its previous answer. Otherwise
// the dialog loads that answer's formula and answer text, retitles itself and takes keyboard
// focus.
void FormulaDataDialog::OpenFor(int n) {
  if (!Scheme::ValidAnswer(n)) return;
  n_ = n;
  field_->setText(QString::fromStdString(document_.scheme().Formula(n)));
  SetTitle(Q(texts::FormulaDataHeading(n)));
  info_->setText(Q(texts::CurrentAnswerInfo(document_.scheme().AnswerText(n))));
  TakeKeyboard();  // the formula is typed at once
  field_->setFocus(Qt::OtherFocusReason);
}

// Hands the field's text to the document as answer n_'s formula (through toStdString, as UTF-8).
// It emits formulaEntered with the same text, and closes only after that emit.
void FormulaDataDialog::Enter() {
  if (!Scheme::ValidAnswer(n_)) return;
  Trap(lcBuilders(), "FormulaDataDialog::Enter", [this] {
    const QString text = field_->text();
    document_.EnterFormulaData(n_, text.toStdString());
    emit formulaEntered(text);
    close();
  });
}

// Unlike Enter and Reveal, this keeps the dialog open: the document's formula and the field are
// emptied, and info_ says which answer was cleared.
void FormulaDataDialog::ClearFormula() {
  if (!Scheme::ValidAnswer(n_)) return;
  Trap(lcBuilders(), "FormulaDataDialog::ClearFormula", [this] {
    document_.ClearFormulaData(n_);
    field_->clear();
    info_->setText(Q(texts::ClearedAnswerInfo(n_)));
  });
}

// The document reveals answer n_'s formula, and the dialog closes without reading or changing the
// field.
void FormulaDataDialog::Reveal() {
  if (!Scheme::ValidAnswer(n_)) return;
  Trap(lcBuilders(), "FormulaDataDialog::Reveal", [this] {
    document_.RevealFormula(n_);
    close();
  });
}

// Handles only key presses in the field. Return or Enter act as the Enter button. A single
// printable character that DroppedInFormulaData matches is swallowed. A character whose upper case
// differs is inserted upper-cased instead, so typing "i" puts "I" in the field. Anything else,
// including multi-character key text, goes on to SecondaryWindow.
bool FormulaDataDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Enter();
      return true;
    }
    const QString text = key->text();
    if (text.size() == 1 && text.at(0).isPrint()) {
      if (DroppedInFormulaData(text.at(0).unicode())) return true;
      const QString upper = text.toUpper();
      if (upper != text) {
        field_->insert(upper);
        return true;
      }
    }
  }
  return SecondaryWindow::eventFilter(watched, event);
}

// ---- results ---------------------------------------------------------------------------------

AnalysisDialog::AnalysisDialog(QWidget* parent) : SecondaryWindow({.title = Q(texts::AnalysisTitle(1))}, parent) {
  setObjectName(QStringLiteral("results"));
  SetSizeTwips(6000, 3300);
  QWidget* body = Body();
  AddText(body, Q(texts::kEquationSimplified), QStringLiteral("lblSimplifiedCaption"), 240, 120, 5500, 255, 8.25, true);
  simplified_ = AddText(body, QString(), QStringLiteral("lblSimplified"), 240, 420, 5500, 300, 9.75);
  // The simplified equation can be selected with the mouse, for copying.
  simplified_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  verdict_ = AddText(body, QString(), QStringLiteral("lblVerdict"), 240, 900, 5500, 285, 9.75, true);
  // The verdict is drawn in dark red through its palette's WindowText colour.
  QPalette verdictPalette = verdict_->palette();
  verdictPalette.setColor(QPalette::WindowText, QColor(128, 0, 0));
  verdict_->setPalette(verdictPalette);
  advice_ = AddText(body, Q(tabulix::texts::kBracketAdvice), QStringLiteral("lblAdvice"), 240, 1260, 5500, 255);
  // The bracket advice stays hidden until an analysis asks for it or a bracket hint is shown.
  advice_->hide();
  formula_ = AddText(body, QString(), QStringLiteral("lblFormula"), 240, 1680, 5500, 300, 9.75);
  AddText(body, Q(texts::kAnalyzeComplete), QStringLiteral("lblComplete"), 240, 2400, 5500, 255, 8.25, true);
}

// Every label, the title and the advice's visibility come from the analysis, so nothing from an
// earlier analysis or hint remains.
void AnalysisDialog::ShowAnalysis(const Analysis& analysis) {
  SetTitle(QString::fromStdString(analysis.title));
  simplified_->setText(QString::fromStdString(analysis.simplified));
  verdict_->setText(QString::fromStdString(analysis.verdict));
  advice_->setVisible(analysis.advice);
  formula_->setText(QString::fromStdString(analysis.formula));
  show();
  raise();
}

// The window is reused for a bracket hint: the hint takes the verdict's place and the work text
// the simplified line's. The advice is always shown, while the title and formula label keep what
// the last analysis set.
void AnalysisDialog::ShowBracketHint(const QString& hint, const QString& workText) {
  verdict_->setText(hint);
  advice_->show();
  simplified_->setText(workText);
  show();
  raise();
}

// Visibility is read before the base done runs, so closedByUser is emitted only when the window
// was showing at that moment.
void AnalysisDialog::done(int result) {
  const bool wasVisible = isVisible();
  SecondaryWindow::done(result);
  if (wasVisible) emit closedByUser();
}

// ---- data ------------------------------------------------------------------------------------

namespace {

// The help window's pictures: an answer being built from boxes and tiles, drawn in the
// canvas's colours.
class HelpPicture : public QWidget {
 public:
  // example picks the drawing: true for the answer built from three input boxes, false for the row
  // of tiles.
  HelpPicture(bool example, QWidget* parent) : QWidget(parent), example_(example) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    p.setFont(font);
    const int w = width(), h = height();
    auto box = [&p](QRect r, QColor fill, const QString& text) {
      p.setPen(QColor(96, 96, 96));
      p.setBrush(fill);
      p.drawRect(r);
      p.setPen(Qt::black);
      p.drawText(r, Qt::AlignCenter, text);
    };
    if (!example_) {
      // The operator tiles and keypad keys as the canvas shows them.
      const char* tiles[] = {":/canvas/tile_add.svg", ":/canvas/tile_subtract.svg", ":/canvas/tile_multiply.svg",
                             ":/canvas/tile_divide.svg", ":/canvas/tile_open.svg", ":/canvas/tile_close.svg",
                             ":/canvas/key_sin.svg", ":/canvas/key_square.svg", ":/canvas/tile_solve.svg"};
      // Square tiles of side min(h - 4, w / 10), spaced by an eighth of a side. For a 430 by 40
      // widget the side is 36 and the step 40, so the ninth tile spans x 322 to 358.
      const int side = std::min(h - 4, w / 10);
      int x = 2;
      for (const char* tile : tiles) {
        p.drawPixmap(x, 2, SvgPixmap(QString::fromLatin1(tile), QSize(side, side)));
        x += side + side / 8;
      }
      return;
    }
    // Box centres sit at y 31, 71 and 111 (top plus half the 22-pixel height). Each line runs from
    // 4 px past an input box's right edge to the answer box's centre height 71, ending 6 px before
    // the answer box.
    const int bw = w / 3, bh = 22;
    box(QRect(10, 20, bw, bh), Qt::white, QStringLiteral("I1"));
    box(QRect(10, 60, bw, bh), Qt::white, QStringLiteral("I2"));
    box(QRect(10, 100, bw, bh), Qt::white, QStringLiteral("I8"));
    box(QRect(w - bw - 10, 60, bw, bh), QColor(255, 192, 192), QStringLiteral("(I2 * I1) + I8"));
    p.setPen(QPen(QColor(0, 0, 128), 2));
    for (int y : {31, 71, 111}) p.drawLine(QPoint(14 + bw, y), QPoint(w - bw - 16, 71));
    p.setPen(Qt::black);
    p.drawText(QRect(0, h - 40, w, 36), Qt::AlignCenter | Qt::TextWordWrap, Q(texts::kHelpPictureCaption));
  }

 private:
  bool example_;
};

}  // namespace

// Help lines are stacked 480 units apart from top 120, and the tile picture sits 60 below the last
// line; six lines, for example, put the tiles at 3060. The footer's top is fixed at 4000 rather
// than following the lines, and the example picture fills the right side.
ClickBuildHelp::ClickBuildHelp(QWidget* parent)
    : SecondaryWindow({.title = Q(texts::kClickBuildHelp), .stayOnTop = false}, parent) {
  setObjectName(QStringLiteral("data"));
  SetSizeTwips(9000, 5400);
  QWidget* body = Body();
  double top = 120;
  int i = 0;
  for (const UiText& line : texts::kHelpLines) {
    // The pre-increment numbers the labels from lblHelp1.
    QLabel* label = AddText(body, Q(line), QStringLiteral("lblHelp%1").arg(++i), 240, top, 4300, 480);
    label->setWordWrap(true);
    top += 480;
  }
  auto* tiles = new HelpPicture(false, body);
  tiles->setObjectName(QStringLiteral("picTiles"));
  tiles->setGeometry(Twips::ToPixels(240, top + 60, 4300, 600));
  QLabel* footer = AddText(body, Q(texts::kHelpFooter), QStringLiteral("lblHelpFooter"), 240, 4000, 8500, 900);
  footer->setWordWrap(true);
  auto* example = new HelpPicture(true, body);
  example->setObjectName(QStringLiteral("picExample"));
  example->setGeometry(Twips::ToPixels(4700, 120, 4100, 3800));
}

}  // namespace tabulix::builders
