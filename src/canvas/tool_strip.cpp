/*
 * Builds the strip from fixed data: six SVG images from kImageSpecs, three switches and twelve
 * hidden answer options. Each is placed by a twip rectangle from editing and converted to pixels.
 * Clicks on the children are forwarded as strip signals. Hovering an image frames it and unframes
 * the rest, and moving over the strip's own background clears every frame. The Show* calls mirror
 * model state with setChecked, which in Qt does not emit clicked, so they never echo back as strip
 * signals. Layout must be called again when the canvas width changes, because the image places
 * depend on it.
 */
#include "tool_strip.h"

#include <QMouseEvent>
#include <QPalette>

#include "canvas/qt_colour.h"
#include "canvas/texts.h"
#include "platform/twips.h"

namespace tabulix::canvas {

using editing::OptionPlace;
using editing::ToolImage;
using editing::ToolImagePlace;
using editing::TwipRect;
using editing::kCheck1Place;
using editing::kCheck2Place;
using editing::kCheck3Place;
using editing::kToolImages;
using editing::kToolStripHeight;

namespace {

struct ImageSpec {
  ToolImage image;
  const char* name;
  const char* resource;
  const UiText* tip;  // none for the close image
};

// images_ is indexed by each entry's ToolImage value, not by its position here. The table order
// only decides creation order.
constexpr ImageSpec kImageSpecs[] = {
    {ToolImage::AddInput, "Image1", ":/canvas/add_input.svg", &texts::kAddInputBox},
    {ToolImage::AddLabel, "Image2", ":/canvas/add_label.svg", &texts::kAddLabels},
    {ToolImage::AddAnswer, "Image3", ":/canvas/add_answer.svg", &texts::kAddAnswerBox},
    {ToolImage::SaveScheme, "Image4", ":/canvas/save.svg", &texts::kSaveScheme},
    {ToolImage::Recalculate, "Image6", ":/canvas/recalculate.svg", &texts::kRecalculate},
    {ToolImage::CloseScheme, "Image5", ":/canvas/close.svg", nullptr},
};

// Set on the strip, this font is inherited by the switches and options that have no font of their
// own.
QFont StripFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(8.25);
  return font;
}

}  // namespace

ToolStrip::ToolStrip(QWidget* canvas) : QWidget(canvas) {
  setObjectName(QStringLiteral("tools"));
  setAutoFillBackground(true);
  setMouseTracking(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(colours::kToolStrip));
  palette.setColor(QPalette::WindowText, ToQColor(colours::kToolText));
  palette.setColor(QPalette::ButtonText, ToQColor(colours::kToolText));
  setPalette(palette);
  setFont(StripFont());

  for (const ImageSpec& entry : kImageSpecs) {
    auto* image = new SvgImage(QString::fromLatin1(entry.name), QString::fromLatin1(entry.resource),
                               entry.tip ? QTr(*entry.tip) : QString(), this);
    images_[static_cast<size_t>(entry.image)] = image;
    if (entry.image == ToolImage::CloseScheme) image->setAccessibleName(QTr(texts::kCloseSchemeName));
    const ToolImage which = entry.image;
    // The slot carries the image's own ToolImage, so one signal serves all six images.
    connect(image, &SvgImage::clicked, this, [this, which] { emit toolClicked(which); });
    connect(image, &SvgImage::hovered, this, [this, image] {
      // Exactly one image, the hovered one, ends up framed; SetFramed skips the unchanged ones.
      for (SvgImage* other : images_) other->SetFramed(other == image);
    });
  }

  check1_ = MakeSwitch("Check1", texts::kGridLines, texts::kGridLinesTip, kCheck1Place);
  check2_ = MakeSwitch("Check2", texts::kHeading, texts::kHeadingTip, kCheck2Place);
  check3_ = MakeSwitch("Check3", texts::kBuildEquation, texts::kBuildEquationTip, kCheck3Place);
  // The switches are wired on clicked rather than toggled, so ShowGrid, ShowHeading and
  // ShowBuildMode can set them without reporting a change.
  connect(check1_, &QCheckBox::clicked, this, &ToolStrip::gridSwitched);
  connect(check2_, &QCheckBox::clicked, this, &ToolStrip::headingSwitched);
  connect(check3_, &QCheckBox::clicked, this, &ToolStrip::buildSwitched);

  // n runs from 1 to 12. It gives the caption "Answer n", the object name "Optionn" and slot
  // options_[n-1].
  for (int n = 1; n <= 12; ++n) {
    auto* option = new QRadioButton(QTr(texts::kAnswerCaption).arg(n), this);
    option->setObjectName(QStringLiteral("Option%1").arg(n));
    // With exclusivity off, the strip itself keeps which option is on, through ShowOption from the
    // model.
    option->setAutoExclusive(false);
    option->setFocusPolicy(Qt::TabFocus);
    option->setGeometry(Twips::ToPixels(OptionPlace(n).left, OptionPlace(n).top, OptionPlace(n).width,
                                        OptionPlace(n).height));
    // Options stay hidden until ShowOption shows them.
    option->hide();
    // Choosing runs when an option is switched on. A click on the option that is already on
    // (which would switch it off, the buttons not being exclusive) changes nothing.
    connect(option, &QRadioButton::clicked, this, [this, n, option](bool on) {
      if (!on) {
        option->setChecked(true);
        return;
      }
      emit optionChosen(n);
    });
    options_[static_cast<size_t>(n - 1)] = option;
  }
  // The canvas width is in pixels here; Layout works in twips.
  Layout(Twips::FromPixels(canvas->width()));
}

QCheckBox* ToolStrip::MakeSwitch(const char* name, const UiText& caption, const UiText& tip, TwipRect place) {
  auto* box = new QCheckBox(QTr(caption), this);
  box->setObjectName(QString::fromLatin1(name));
  box->setToolTip(QTr(tip));
  box->setFocusPolicy(Qt::TabFocus);
  box->setGeometry(Twips::ToPixels(place.left, place.top, place.width, place.height));
  return box;
}

void ToolStrip::Layout(double canvasWidth) {
  // The strip sits at the canvas's top-left corner, as wide as the canvas and kToolStripHeight
  // high.
  setGeometry(0, 0, Twips::ToPixels(canvasWidth), Twips::ToPixels(kToolStripHeight));
  for (ToolImage which : kToolImages) {
    // The place depends on the canvas width so the close image can stay at the right edge.
    const TwipRect place = ToolImagePlace(which, canvasWidth);
    Image(which)->setGeometry(Twips::ToPixels(place.left, place.top, place.width, place.height));
  }
}

void ToolStrip::ClearFrames() {
  for (SvgImage* image : images_) image->SetFramed(false);
}

void ToolStrip::ShowOption(int n, bool shown, bool on) {
  QRadioButton* option = Option(n);
  // Each property is compared before it is set, to skip needless changes. setChecked emits no
  // clicked, so optionChosen stays silent.
  if (option->isChecked() != on) option->setChecked(on);
  // isVisibleTo(this) gives the option's own shown state even while the strip itself is hidden.
  if (option->isVisibleTo(this) != shown) option->setVisible(shown);
}

void ToolStrip::ShowBuildMode(bool on) {
  check3_->setChecked(on);
  for (ToolImage which : kToolImages) {
    // Every image but the close image is disabled. SvgImage then draws it dimmed and ignores
    // AccessibleClick.
    if (which != ToolImage::CloseScheme) Image(which)->setEnabled(!on);
  }
}

// Moves reach this handler only over the bare background, since each SvgImage accepts its own
// moves. Leaving an image for the background therefore clears the frames.
void ToolStrip::mouseMoveEvent(QMouseEvent* event) {
  ClearFrames();
  emit backgroundHovered();
  event->accept();
}

}  // namespace tabulix::canvas
