#include "scheme_canvas.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <algorithm>

#include "canvas/answer_keys.h"
#include "canvas/background_pointer.h"
#include "canvas/box_interaction.h"
#include "canvas/builder_routes.h"
#include "canvas/canvas_keys.h"
#include "canvas/canvas_menu.h"
#include "canvas/canvas_parts.h"
#include "canvas/qt_colour.h"
#include "canvas/history_keys.h"
#include "canvas/label_menu.h"
#include "canvas/operate_menu.h"
#include "canvas/placed_pie.h"
#include "canvas/placement.h"
#include "canvas/texts.h"
#include "canvas/tool_strip.h"
#include "persistence/export_formats.h"
#include "platform/accessible_button.h"
#include "platform/clipboard.h"
#include "platform/trap.h"
#include "platform/twips.h"

using tabulix::Twips;
using namespace tabulix::canvas;
using tabulix::editing::BandSelection;
using tabulix::editing::GridLine;
using tabulix::editing::GridLines;
using tabulix::editing::ToolImage;
using tabulix::editing::kHeadingMargin;

// The icons are compiled into the static UI library; this pulls them into every program.
static void InitCanvasResources() { Q_INIT_RESOURCE(canvas); }

namespace tabulix {

SchemeCanvas::SchemeCanvas(tabulix::CanvasServices services, QWidget* parent, std::shared_ptr<SchemeDocument> document)
    : QWidget(parent) {
  InitCanvasResources();
  setObjectName(QStringLiteral("frmCustom"));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  // The canvas's own colours, whatever the main window around it uses: white ground, black text.
  palette.setColor(QPalette::Window, canvas::ToQColor(editing::colours::kCanvas));
  palette.setColor(QPalette::Base, canvas::ToQColor(editing::colours::kCanvas));
  palette.setColor(QPalette::WindowText, canvas::ToQColor(tabulix::colours::kBlack));
  palette.setColor(QPalette::Text, canvas::ToQColor(tabulix::colours::kBlack));
  setPalette(palette);
  setMouseTracking(true);
  // The background is a stop of the Tab order (the first of the document window), so the keys
  // reach its menu; a click on it never takes the focus (a release hands it to Text1).
  setFocusPolicy(Qt::TabFocus);

  // Opening: the formula store comes with the scheme, grid hidden, counters at 1, the angle
  // unit read, the boxes guarded against the text-box menu, the tools in their places.
  parts_ = std::make_unique<CanvasParts>(*this, std::move(services), std::move(document));
  parts_->document.SetListener(this);

  // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y anywhere in the window while no text field takes them; the
  // boxes and the heading route the same keys to the history themselves.
  auto* undo = new QAction(this);
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(undo, &QAction::triggered, this, [this] { parts_->Undo(); });
  auto* redo = new QAction(this);
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(redo, &QAction::triggered, this, [this] { parts_->Redo(); });
  addActions({undo, redo});
  RouteHistoryKeys(parts_->heading);

  ToolStrip* tools = parts_->tools;
  connect(tools, &ToolStrip::toolClicked, this, &SchemeCanvas::ToolClicked);
  connect(tools, &ToolStrip::gridSwitched, this, &SchemeCanvas::GridSwitched);
  connect(tools, &ToolStrip::headingSwitched, this, &SchemeCanvas::HeadingSwitched);
  connect(tools, &ToolStrip::buildSwitched, this, [this](bool on) {
    parts_->builders->BuildSwitched(on);  // a new formula starts in the active answer's box
  });
  connect(tools, &ToolStrip::optionChosen, this, &SchemeCanvas::OptionClicked);
  connect(tools, &ToolStrip::backgroundHovered, this, &SchemeCanvas::toolStripBackgroundHovered);
  connect(parts_->heading, &QLineEdit::textEdited, this, &SchemeCanvas::HeadingEdited);

  ShowWholeScheme();
}

void SchemeCanvas::ToolClicked(ToolImage image) {
  Trap(lcCanvas(), "SchemeCanvas::ToolClicked", [&] {
    switch (image) {
      case ToolImage::AddInput: parts_->placement->PlaceComponent(texts::kAddInputBox, BoxKind::Input); break;
      case ToolImage::AddLabel: parts_->placement->PlaceComponent(texts::kAddLabels, BoxKind::Label); break;
      case ToolImage::AddAnswer: parts_->placement->PlaceComponent(texts::kAddAnswerBox, BoxKind::Answer); break;
      case ToolImage::SaveScheme: emit saveSchemeRequested(); break;
      case ToolImage::Recalculate:
        // An aborted run just ends; the answers done keep their texts.
        Trap(lcCanvas(), "SchemeCanvas::Recalculate", [&] { parts_->document.Recalculate(texts::kRecalculateAnswer); });
        break;
      case ToolImage::CloseScheme: CloseScheme(); break;
    }
  });
}

void SchemeCanvas::GridSwitched(bool on) {
  Trap(lcCanvas(), "SchemeCanvas::GridSwitched", [&] {
    parts_->document.SetGridShown(texts::kGridLines, on);
  });
}

void SchemeCanvas::HeadingSwitched(bool on) {
  Trap(lcCanvas(), "SchemeCanvas::HeadingSwitched", [&] {
    parts_->document.SetHeadingShown(texts::kHeading, on);
  });
}

void SchemeCanvas::OptionClicked(int n) {
  Trap(lcCanvas(), "SchemeCanvas::OptionClicked", [&] {
    parts_->document.SelectAnswer(n);
  });
}

void SchemeCanvas::HeadingEdited(const QString& text) {
  Trap(lcCanvas(), "SchemeCanvas::HeadingEdited", [&] {
    parts_->document.SetHeadingText(texts::kHeadingText, text.toStdString());
  });
}

SchemeCanvas::~SchemeCanvas() {
  // The widgets go first, while the parts they report to still exist.
  parts_->document.SetListener(nullptr);
  parts_->pools->Detach();
  const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* child : children) delete child;
}

void SchemeCanvas::ShowScheme() {
  parts_->document.ForgetHistory();
  ShowWholeScheme();
}

const tabulix::Scheme& SchemeCanvas::scheme() const { return parts_->scheme; }

tabulix::SchemeDocument& SchemeCanvas::Document() { return parts_->document; }

void SchemeCanvas::RouteHistoryKeys(QWidget* field) {
  if (field) field->installEventFilter(new HistoryKeys(*parts_, this));
}

void SchemeCanvas::ShowWholeScheme() {
  const tabulix::Scheme& scheme = parts_->scheme;
  parts_->pools->Forget();
  for (int n = 1; n <= tabulix::Scheme::kInputs; ++n) parts_->pools->ShowInput(n, scheme.Input(n));
  for (int n = 1; n <= tabulix::Scheme::kAnswers; ++n) {
    parts_->pools->ShowAnswer(n, scheme.Answer(n));
    parts_->tools->ShowOption(n, scheme.Answer(n).inUse, scheme.Answer(n).selectorOn);
  }
  for (int n = 1; n <= tabulix::Scheme::kLabels; ++n) parts_->pools->ShowLabel(n, scheme.Label(n));
  parts_->labelling->Refresh();
  HeadingChanged();
  parts_->pie->ShowFromModel();
  parts_->tools->ShowGrid(scheme.GridShown());
  parts_->tools->ShowBuildMode(scheme.BuildMode());
  parts_->canvasMenu->UpdateUndoBox();
  parts_->operateMenu->UpdateGroupingBox();
  Layout();
  update();
  emit activeAnswerChanged(scheme.ActiveAnswer());
}

void SchemeCanvas::TakeScheme(const tabulix::Scheme& loaded, tabulix::DocumentFile file) {
  // The document tells the canvas: the whole scheme, the placed pie, the equation text.
  parts_->document.Open(loaded, std::move(file));
}

bool SchemeCanvas::CloseScheme() {
  if (parts_->closed) return true;
  // The last-scheme autosave (the document decides whether one is due). A scheme it cannot keep
  // (text the files cannot hold) stays open rather than be lost.
  if (parts_->services.autosave) {
    bool kept = true;  // a failing autosave does not keep the scheme open
    Trap(lcCanvas(), "SchemeCanvas::CloseScheme", [&] { kept = parts_->services.autosave(parts_->document); });
    if (!kept) return false;
  }
  parts_->closed = true;
  parts_->answerKeys->Menu()->close();
  parts_->labelMenu->Menu()->close();
  parts_->canvasMenu->Menu()->close();
  parts_->operateMenu->Menu()->close();
  // The main window resets itself on closed() and may delete the canvas from there.
  QPointer<SchemeCanvas> self(this);
  emit closed();
  if (self) parts_->pools->Guard(false);
  return true;
}

void SchemeCanvas::SetAllLabelBorders(bool on) {
  parts_->document.SetAllLabelBorders(texts::kLabelBorders, on);
  parts_->labelMenu->SetBorderMark(on);
}

void SchemeCanvas::CloseFormulaData() { parts_->builders->CloseFormulaData(); }

void SchemeCanvas::CopySchemeAsTable() const {
  const tabulix::Scheme& model = scheme();
  const tabulix::persistence::CsvWriter tabs(tabulix::persistence::CsvStyle{'\t', '.'});
  tabulix::CopyTableToClipboard(QString::fromStdString(tabs.Write(model)),
                                QString::fromStdString(tabulix::persistence::SchemeTableHtml(model)));
}

bool SchemeCanvas::SaveSchemeEnabled() const {
  return parts_->tools->Image(ToolImage::SaveScheme)->isEnabled();
}

void SchemeCanvas::SetAllLabelsBold(bool on) {
  parts_->document.SetAllLabelsBold(texts::kLabelFontBold, on);
}

// ---- SchemeListener: keep the widgets in step with the model ----------------------------------

// What an edit brings with it (widening, recalculation) is the document's edit rules;
// here the widgets only follow the model.
void SchemeCanvas::InputChanged(int n) {
  parts_->pools->ShowInput(n, parts_->scheme.Input(n));
  parts_->labelling->InputChanged(n);
}

void SchemeCanvas::AnswerChanged(int n) {
  const tabulix::AnswerBox& box = parts_->scheme.Answer(n);
  parts_->tools->ShowOption(n, box.inUse, box.selectorOn);
  parts_->pools->ShowAnswer(n, box);
  parts_->labelling->AnswerChanged(n);
}

void SchemeCanvas::LabelChanged(int n) {
  parts_->pools->ShowLabel(n, parts_->scheme.Label(n));
  parts_->labelling->Refresh();
}

void SchemeCanvas::HeadingChanged() {
  const tabulix::HeadingBox& heading = parts_->scheme.Heading();
  const QString text = QString::fromStdString(heading.text);
  if (parts_->heading->text() != text) parts_->heading->setText(text);
  parts_->heading->setVisible(heading.shown);
  parts_->tools->ShowHeading(heading.shown);
}

void SchemeCanvas::GridChanged() {
  parts_->tools->ShowGrid(parts_->scheme.GridShown());
  update();
}

void SchemeCanvas::GroupBoxChanged(int) {
  parts_->canvasMenu->UpdateUndoBox();
  parts_->operateMenu->UpdateGroupingBox();
  update();
}

void SchemeCanvas::PieChanged() { parts_->pie->FollowModel(); }

void SchemeCanvas::PlacePie(const tabulix::PiePlacement& placement) {
  parts_->pie->Place(placement);
}

void SchemeCanvas::FormulaChanged(int n) { parts_->labelling->FormulaChanged(n); }

void SchemeCanvas::ActiveAnswerChanged() {
  const tabulix::Scheme& scheme = parts_->scheme;
  for (int n = 1; n <= tabulix::Scheme::kAnswers; ++n) {
    parts_->pools->ShowAnswer(n, scheme.Answer(n));
    parts_->tools->ShowOption(n, scheme.Answer(n).inUse, scheme.Answer(n).selectorOn);
  }
  emit activeAnswerChanged(scheme.ActiveAnswer());
}

void SchemeCanvas::EquationTextChanged(const std::string& text) {
  emit equationTextChanged(QString::fromStdString(text));
}

void SchemeCanvas::Restored() {
  // The state put back is whole: show it as it is, derive nothing from it.
  ShowWholeScheme();
  parts_->ShowEquationText();
  update();
}

void SchemeCanvas::BuildModeChanged() {
  parts_->tools->ShowBuildMode(parts_->scheme.BuildMode());
  Layout();
}

// ---- The canvas background --------------------------------------------------------------------

void SchemeCanvas::Layout() {
  Trap(lcCanvas(), "SchemeCanvas::Layout", [&] {
    const double width = parts_->WidthTwips();
    const double height = parts_->HeightTwips();
    parts_->tools->Layout(width);
    parts_->column->Layout(width, height, parts_->scheme.BuildMode());
    QRect heading = parts_->heading->geometry();
    if (width > kHeadingMargin) heading.setWidth(Twips::ToPixels(width - kHeadingMargin));
    parts_->heading->setGeometry(heading);
  });
}

void SchemeCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (parts_) Layout();
}

void SchemeCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const tabulix::Scheme& scheme = parts_->scheme;

  // Grouping boxes lie beneath everything else.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(canvas::ToQColor(editing::colours::kGroupOutline), 1));
  painter.setBrush(canvas::ToQColor(tabulix::colours::kGroupFill));
  for (int g = 1; g <= tabulix::Scheme::kGroupBoxes; ++g) {
    const tabulix::GroupBox& box = scheme.Group(g);
    if (!box.shown) continue;
    const QRect r = Twips::ToPixels(box.left, box.top, box.width, box.height);
    const double radius = std::min(r.width(), r.height()) / 6.0;
    painter.drawRoundedRect(r, radius, radius);
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);

  if (scheme.GridShown()) {
    painter.setPen(QPen(canvas::ToQColor(tabulix::colours::kGrid), 1, Qt::DotLine));
    for (const GridLine& line : GridLines()) {
      painter.drawLine(Twips::ToPixels(line.x1, line.y1), Twips::ToPixels(line.x2, line.y2));
    }
  }

  const BandSelection& band = parts_->background->Band();
  if (band.Drawn()) {
    painter.setPen(QPen(canvas::ToQColor(editing::colours::kBand), 1));
    const QPoint a = Twips::ToPixels(band.PressPoint().x, band.PressPoint().y);
    const QPoint b = Twips::ToPixels(band.PointerPoint().x, band.PointerPoint().y);
    painter.drawRect(QRect(a, b).normalized().adjusted(0, 0, -1, -1));
  }
  painter.end();
  // The background has the keyboard focus: the dotted frame of the focused tools, round the canvas
  // (on the screen only).
  if (!onPaper_) tabulix::AccessibleButton::DrawFocusFrame(*this);
}

void SchemeCanvas::keyPressEvent(QKeyEvent* event) {
  bool taken = false;
  Trap(lcCanvas(), "SchemeCanvas::keyPressEvent", [&] { taken = parts_->keys->BackgroundKey(*event); });
  if (!taken) QWidget::keyPressEvent(event);
}

void SchemeCanvas::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void SchemeCanvas::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

namespace {
// A press or a pointer move reaches the canvas itself only over its background, or through a
// child that let it pass; the latter does not count as the background.
bool OverBackground(const QWidget* canvas, const QMouseEvent* event) {
  return canvas->childAt(event->position().toPoint()) == nullptr;
}
}  // namespace

void SchemeCanvas::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (!OverBackground(this, event)) return;
  Trap(lcCanvas(), "SchemeCanvas::mousePressEvent", [&] {
    parts_->background->Pressed(event);
  });
}

void SchemeCanvas::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  // While a button pressed on the background is held, the canvas follows the pointer everywhere.
  if (event->buttons() == Qt::NoButton && !OverBackground(this, event)) return;
  Trap(lcCanvas(), "SchemeCanvas::mouseMoveEvent", [&] {
    parts_->background->Moved(event);
  });
}

void SchemeCanvas::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // Only the release of a press on the background counts.
  if (!parts_->background->Band().Tracking()) return;
  Trap(lcCanvas(), "SchemeCanvas::mouseReleaseEvent", [&] {
    parts_->background->Released(event);
  });
}

}  // namespace tabulix
