/*
 * Assembles every part of the scheme canvas around one SchemeDocument. The document is either
 * handed in and shared, or made here with the evaluator service. Besides the crosshair and heading
 * widgets, it builds the operator column, pie view, box pools and labelling, then the menus,
 * placement, pointer, builder and key handlers, each given this object. Order matters: interaction
 * comes before the pools, which use it as every box's event handler, and the pools come before the
 * text measure, labelling and character filters that use them. The helpers convert pixels to
 * twips, report messages and run undo and redo under Trap.
 */
#include "canvas_parts.h"

#include <QFont>

#include "canvas/answer_keys.h"
#include "canvas/background_pointer.h"
#include "canvas/box_interaction.h"
#include "canvas/builder_routes.h"
#include "canvas/canvas_keys.h"
#include "canvas/canvas_menu.h"
#include "canvas/label_menu.h"
#include "canvas/operate_menu.h"
#include "canvas/placed_pie.h"
#include "canvas/placement.h"
#include "canvas/texts.h"
#include "platform/messages.h"
#include "platform/scheme_characters.h"
#include "platform/trap.h"
#include "platform/twips.h"

namespace tabulix::canvas {

using editing::TwipPoint;
using editing::kHeadingPlace;

namespace {

// The crosshair is a bold 12-point Verdana label with a translucent background, placed by
// Placement.
QLabel* MakeCross(QWidget* canvas) {
  auto* cross = new QLabel(QString::fromLatin1(texts::kCross), canvas);
  cross->setAccessibleName(QTr(texts::kCrossName));
  cross->setObjectName(QStringLiteral("cross"));
  QFont font(QStringLiteral("Verdana"));
  font.setPointSizeF(12);
  font.setBold(true);
  cross->setFont(font);
  cross->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cross->setContentsMargins(0, 0, 0, 0);
  cross->setAttribute(Qt::WA_TranslucentBackground);
  // The crosshair is a mark on the background: presses on it are presses on the background.
  cross->setAttribute(Qt::WA_TransparentForMouseEvents);
  return cross;
}

// The heading is borderless, centred and bold 14.25-point Arial, positioned from kHeadingPlace in
// twips converted to pixels. It starts hidden.
QLineEdit* MakeHeading(QWidget* canvas) {
  auto* heading = new QLineEdit(canvas);
  heading->setObjectName(QStringLiteral("Heading"));
  heading->setAccessibleName(QTr(texts::kHeading));
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(14.25);
  font.setBold(true);
  heading->setFont(font);
  heading->setFrame(false);
  heading->setAlignment(Qt::AlignCenter);
  heading->setGeometry(Twips::ToPixels(kHeadingPlace.left, kHeadingPlace.top, kHeadingPlace.width,
                                       kHeadingPlace.height));
  heading->hide();
  return heading;
}

}  // namespace

CanvasParts::CanvasParts(SchemeCanvas& canvasWidget, CanvasServices servicesIn, std::shared_ptr<SchemeDocument> documentIn)
    : canvas(canvasWidget),
      services(std::move(servicesIn)),
      documentHolder(documentIn ? std::move(documentIn) : std::make_shared<SchemeDocument>(services.eval)),
      document(*documentHolder),
      scheme(document.scheme()) {
  // The angle unit of the canvas's own trigonometric operations: read once, at opening.
  if (services.angles) angles = services.angles();

  cross = MakeCross(&canvas);
  column = std::make_unique<OperatorColumn>(&canvas);
  heading = MakeHeading(&canvas);
  pie = new PlacedPieView(*this, &canvas);
  // Interaction must exist before the pools, because each box widget receives it as its BoxEvents
  // handler.
  interaction = std::make_unique<BoxInteraction>(*this);
  pools = std::make_unique<BoxPools>(&canvas, interaction.get());
  // Guard is switched on for all boxes as soon as they exist.
  pools->Guard(true);
  // Boxes widen to their text as the canvas's font measures it.
  document.SetMeasure([this](std::string_view line) { return pools->TextWidth(line); });
  labelling = std::make_unique<BoxLabelling>(scheme, *pools);
  // Every text of the canvas goes into the scheme files.
  for (int n = 1; n <= Scheme::kInputs; ++n) KeepSchemeCharacters(pools->Input(n), services.messages);
  for (int n = 1; n <= Scheme::kAnswers; ++n) KeepSchemeCharacters(pools->Answer(n), services.messages);
  for (int n = 1; n <= Scheme::kLabels; ++n) KeepSchemeCharacters(pools->Label(n), services.messages);
  KeepSchemeCharacters(heading, services.messages);
  tools = new ToolStrip(&canvas);

  // The later parts take *this and may reach the members set above, so they come last.
  labelMenu = std::make_unique<LabelMenu>(*this);
  answerKeys = std::make_unique<AnswerKeys>(*this);
  canvasMenu = std::make_unique<CanvasMenu>(*this);
  operateMenu = std::make_unique<OperateMenu>(*this);
  placement = std::make_unique<Placement>(*this);
  background = std::make_unique<BackgroundPointer>(*this);
  builders = std::make_unique<BuilderRoutes>(*this);
  keys = std::make_unique<CanvasKeys>(*this);
}

CanvasParts::~CanvasParts() {
  // The document may outlive the canvas (the shell holds it): it keeps no measure of ours.
  document.SetMeasure({});
}

// The canvas size in pixels is converted to twips, the unit of the editing geometry.
double CanvasParts::WidthTwips() const { return Twips::FromPixels(canvas.width()); }
double CanvasParts::HeightTwips() const { return Twips::FromPixels(canvas.height()); }

TwipPoint CanvasParts::ToTwips(const QPoint& pixels) {
  return {Twips::FromPixels(pixels.x()), Twips::FromPixels(pixels.y())};
}

// The scheme's resolved text is emitted as the equation text.
void CanvasParts::ShowEquationText() { emit canvas.equationTextChanged(QString::fromStdString(scheme.resolvedText)); }

void CanvasParts::Message(std::string_view text) {
  // A string_view need not end in a terminator, so the text is built from its data and size.
  // Nothing is shown when there is no message service.
  if (services.messages) services.messages->Tabulix(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

void CanvasParts::Message(const UiText& text) {
  if (services.messages) services.messages->Tabulix(QTr(text));
}

// Undo and Redo run under Trap with lcCanvas, tagged with their own names.
void CanvasParts::Undo() {
  Trap(lcCanvas(), "CanvasParts::Undo", [this] { document.Undo(); });
}

void CanvasParts::Redo() {
  Trap(lcCanvas(), "CanvasParts::Redo", [this] { document.Redo(); });
}

}  // namespace tabulix::canvas
