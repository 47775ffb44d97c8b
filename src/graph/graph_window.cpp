/*
 * Builds the graph window's widgets at fixed twip positions, loads and saves its nine rows through
 * the settings store, and turns the data texts into a pie chart and legend. CreateGraph runs
 * Compute (ComputePieRows on the data boxes and the previous value texts), then ShowRows for the
 * legend lines and footer, then draws into chart_ and writes it as a bitmap into the data folder.
 * HoverChart maps the colour under the pointer back to a row through RowOfColour, and moves over
 * the rest of the window undo that highlight. Toolbar pictures either emit a signal for the host
 * or call CreateGraph or SendToScheme.
 */
#include "graph/graph_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>

#include "core/numeric_text.h"
#include "platform/pie_renderer.h"
#include "platform/keypad_decimal.h"
#include "graph/texts.h"
#include "platform/chrome_button.h"
#include "platform/settings_store.h"
#include "platform/trap.h"
#include "platform/twips.h"
#include "platform/widget_look.h"
#include "persistence/data_folders.h"

// Resources of a static library are registered by hand.
static void InitGraphResources() { Q_INIT_RESOURCE(graph); }

using namespace tabulix;
namespace texts = tabulix::graph_texts;

namespace tabulix::graph {

ChartArea::ChartArea(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("chart"));
  // Mouse tracking makes moves without a pressed button arrive, so hovered reports every pointer
  // position over the pie.
  setMouseTracking(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ChartArea::mouseMoveEvent(QMouseEvent* event) {
  // Accepting keeps the move from reaching the GraphWindow, whose mouseMoveEvent would restore the
  // legend right after the highlight.
  event->accept();
  emit hovered(event->position().toPoint());
}

}  // namespace tabulix::graph

namespace {

const QColor kWindowBack(255, 255, 255);
const QColor kStrip(17, 64, 98);
const QColor kStripText(255, 255, 255);
const QColor kOddLine(239, 239, 239);
const QColor kEvenLine(219, 249, 251);
const QColor kHoveredLine(255, 255, 192);

// Places in twips.
constexpr double kStripHeight = 600;
constexpr double kPictureSize = 480;
constexpr double kCloseFromRight = 1000;
constexpr double kContentTop = 1440;
constexpr double kLeft = 360;
constexpr double kRowPitch = 420;
constexpr double kLegendLeft = 4440;
constexpr double kLegendWidth = 6600;
constexpr double kLineHeight = 240;

using look::Font;
using look::Paint;
using look::Place;

QLabel* Text(const QString& text, QWidget* parent, const QString& name) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// ("txtName", 4) gives "txtName4".
QString RowName(const char* prefix, int row) { return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(row); }

// Odd rows take kOddLine and even rows kEvenLine: row 3 is odd, row 4 even.
QColor LineColour(int row) { return row % 2 == 1 ? kOddLine : kEvenLine; }

}  // namespace

QString tabulix::DateLine(const QLocale& locale, const QDate& date) {
  // Only an English locale uses the fixed kDateFormat pattern; every other language takes the
  // locale's long format.
  if (locale.language() == QLocale::English) return locale.toString(date, texts::kDateFormat);
  return locale.toString(date, QLocale::LongFormat);
}

GraphWindow::GraphWindow(GraphServices services, QWidget* parent) : QWidget(parent), services_(std::move(services)) {
  // Registered before the toolbar loads its pictures from ":/graph/..." resource paths.
  InitGraphResources();
  setObjectName(QStringLiteral("user"));
  setWindowTitle(QTr(texts::kWindowCaption));
  Paint(this, kWindowBack);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setFont(Font(QStringLiteral("Arial"), 8.25));

  BuildToolbar();
  heading_ = new QLineEdit(QTr(texts::kHeadingText), this);
  heading_->setObjectName(QStringLiteral("Heading"));
  heading_->setFont(Font(QStringLiteral("Arial"), 14.25, true));
  heading_->setFrame(false);
  heading_->setAlignment(Qt::AlignCenter);
  Place(heading_, kLeft, 780, 5175, 450);
  // The heading stays hidden until the "Heading" box is ticked.
  heading_->hide();
  BuildDataPanel();
  BuildLegend();
  // LoadRows comes last because it writes into the name and data boxes that BuildDataPanel
  // creates.
  LoadRows();
}

GraphWindow::~GraphWindow() = default;

void GraphWindow::BuildToolbar() {
  strip_ = new QWidget(this);
  strip_->setObjectName(QStringLiteral("toolbarStrip"));
  Paint(strip_, kStrip, kStripText);

  struct Tool {
    const char* resource;
    const UiText& tip;
    void (GraphWindow::*signal)();
  };
  // Create Graph and Send to Scheme have no signal; ToolClicked tells them apart with the `create`
  // flag.
  const Tool tools[] = {
      {":/graph/enter_data.svg", texts::kEnterData, &GraphWindow::enterDataRequested},
      {":/graph/create_graph.svg", texts::kCreateGraph, nullptr},
      {":/graph/clear_data.svg", texts::kClearData, &GraphWindow::clearDataRequested},
      {":/graph/send_to_scheme.svg", texts::kSendToScheme, nullptr},
      {":/graph/close_graph.svg", texts::kCloseGraph, &GraphWindow::closeGraphRequested},
  };
  const QSize size(static_cast<int>(kPictureSize), static_cast<int>(kPictureSize));
  for (const Tool& tool : tools) {
    auto* picture = new ChromeButton(QLatin1String(tool.resource), size, strip_);
    // The object name is the English tip without blanks ("EnterData"), in every language.
    picture->setObjectName(QString::fromLatin1(tool.tip.source).remove(QLatin1Char(' ')));
    picture->setToolTip(QTr(tool.tip));
    picture->SetHoverFrame(true);
    pictures_.push_back(picture);
    auto signal = tool.signal;
    // The tip's address, not its text, marks Create Graph; a null signal without this flag means
    // Send to Scheme.
    const bool create = &tool.tip == &texts::kCreateGraph;
    connect(picture, &ChromeButton::clicked, this, [this, signal, create] { ToolClicked(signal, create); });
  }
  // The last picture is Close Graph, which resizeEvent pins to the right edge; the others sit 600
  // twips apart from 240, so the third is at 1440.
  closeGraph_ = pictures_.back();
  for (size_t k = 0; k + 1 < pictures_.size(); ++k) Place(pictures_[k], 240 + 600.0 * static_cast<double>(k), 60, kPictureSize, kPictureSize);

  headingCheck_ = new QCheckBox(QTr(texts::kHeadingCheck), strip_);
  headingCheck_->setObjectName(QStringLiteral("chkHeading"));
  headingCheck_->setFocusPolicy(Qt::NoFocus);
  // White caption on the dark strip; the box itself keeps the platform's light ground and dark
  // tick, so it reads as a check box whether ticked or not.
  QPalette checkPalette = headingCheck_->palette();
  checkPalette.setColor(QPalette::WindowText, Qt::white);
  checkPalette.setColor(QPalette::Window, kStrip);
  checkPalette.setColor(QPalette::Base, Qt::white);
  checkPalette.setColor(QPalette::Text, Qt::black);
  headingCheck_->setPalette(checkPalette);
  headingCheck_->setAutoFillBackground(false);
  Place(headingCheck_, 2760, 150, 1200, 300);
  // Toggling shows or hides the heading; SetHeadingShown re-sets the box only when it differs, so
  // it does not toggle again.
  ConnectTrapped(headingCheck_, &QCheckBox::toggled, this, lcGraph(), "GraphWindow::SetHeadingShown",
                 [this](bool on) { SetHeadingShown(on); });

  // The date is read once, when the window is built.
  date_ = Text(DateLine(QLocale::system(), QDate::currentDate()), strip_, QStringLiteral("lblDate"));
  date_->setFont(Font(QStringLiteral("Arial"), 9));
  Paint(date_, kStrip, kStripText);
  Place(date_, 4200, 165, 4800, 270);
}

void GraphWindow::ToolClicked(void (GraphWindow::*signal)(), bool create) {
  Trap(lcGraph(), "GraphWindow::ToolClicked", [&] {
    if (signal) {
      // Calls the pointer-to-member signal on this window.
      emit(this->*signal)();
    } else if (create) {
      CreateGraph();
    } else {
      SendToScheme();
    }
  });
}

void GraphWindow::BuildDataPanel() {
  dataPanel_ = new QWidget(this);
  dataPanel_->setObjectName(QStringLiteral("dataPanel"));
  Place(dataPanel_, kLeft, kContentTop, 5400, 4800);
  QLabel* nameHead = Text(QTr(texts::kNameHead), dataPanel_, QStringLiteral("lblNameHead"));
  QLabel* dataHead = Text(QTr(texts::kDataHead), dataPanel_, QStringLiteral("lblDataHead"));
  nameHead->setFont(Font(QStringLiteral("Arial"), 9, true));
  dataHead->setFont(Font(QStringLiteral("Arial"), 9, true));
  Place(nameHead, 600, 120, 2880, 300);
  Place(dataHead, 3600, 120, 1440, 300);
  for (int r = 1; r <= kPieRows; ++r) {
    // Rows start 480 twips down the panel, 420 apart: row 3 lies at 480 + 840 = 1320.
    const double top = 480 + kRowPitch * (r - 1);
    Place(Text(QString::number(r), dataPanel_, RowName("lblRow", r)), 120, top, 360, 330);
    auto* name = new QLineEdit(dataPanel_);
    name->setObjectName(RowName("txtName", r));
    Place(name, 600, top, 2880, 330);
    // Each data box starts at "0", the same text LoadRows puts in for an empty stored value.
    auto* data = new QLineEdit(QStringLiteral("0"), dataPanel_);
    data->setObjectName(RowName("txtData", r));
    TakeKeypadDecimalAsPoint(data);
    Place(data, 3600, top, 1440, 330);
    names_[static_cast<size_t>(r - 1)] = name;
    data_[static_cast<size_t>(r - 1)] = data;
  }
  // The hint sits 120 twips below the ninth row: 480 + 420 * 9 + 120 = 4380.
  Place(Text(QTr(texts::kHint), dataPanel_, QStringLiteral("lblHint")), 120, 480 + kRowPitch * kPieRows + 120, 5160, 300);
}

void GraphWindow::BuildLegend() {
  chartArea_ = new graph::ChartArea(this);
  // The chart area shares the data panel's place and stays hidden until CreateGraph swaps them.
  Place(chartArea_, kLeft, kContentTop, 3750, 3750);
  chartArea_->hide();
  ConnectTrapped(chartArea_, &graph::ChartArea::hovered, this, lcGraph(), "GraphWindow::HoverChart",
                 [this](QPoint at) { HoverChart(at); });

  legend_ = new QFrame(this);
  legend_->setObjectName(QStringLiteral("legend"));
  legend_->setFrameShape(QFrame::Box);
  Place(legend_, kLegendLeft, kContentTop, kLegendWidth, graph::kLegendEmptyHeight);
  legend_->hide();
  header_ = Text(QTr(texts::kLegendHeader), legend_, QStringLiteral("lblLegendHeader"));
  header_->setFont(Font(QStringLiteral("Arial"), 8.25, true));
  Place(header_, 480, 150, 4800, 270);
  percentSign_ = Text(texts::kPercentSign, legend_, QStringLiteral("lblPercentSign"));
  percentSign_->setFont(Font(QStringLiteral("Arial"), 8.25, true));
  Place(percentSign_, 5640, 150, 480, 270);

  for (int r = 1; r <= kPieRows; ++r) {
    const size_t k = static_cast<size_t>(r - 1);
    // Each line sits 300 twips above its row's legend height: row 1 at 885 - 300 = 585, so a
    // legend sized for the last charted row ends just below that row's line.
    const double top = graph::kLegendHeights[k] - 300;
    QLabel* swatch = Text(QString(), legend_, RowName("Swatch", r));
    const Rgb c = kPieSectionColours[k];
    Paint(swatch, QColor(c.r, c.g, c.b));
    Place(swatch, 150, top + 30, 240, 180);
    auto* line = new QWidget(legend_);
    line->setObjectName(RowName("Legend", r));
    Paint(line, LineColour(r));
    Place(line, 480, top, 6000, kLineHeight);
    lineNames_[k] = Text(QString(), line, RowName("LegendName", r));
    Place(lineNames_[k], 60, 0, 1800, kLineHeight);
    lineValues_[k] = Text(QString(), line, RowName("LegendValue", r));
    Place(lineValues_[k], 1920, 0, 3120, kLineHeight);  // under "Field Data"
    linePercents_[k] = Text(QString(), line, RowName("Percent", r));
    Place(linePercents_[k], 5160, 0, 840, kLineHeight);
    swatches_[k] = swatch;
    lines_[k] = line;
  }

  total_ = Text(QString(), this, QStringLiteral("lblTotal"));
  status_ = Text(QString(), this, QStringLiteral("lblStatus"));
  // Both lie where the data entry panel is until the chart takes its place.
  total_->hide();
  status_->hide();
  // Until ShowRows resizes the legend, the footer goes under the header-only legend.
  PlaceLegendFooter(graph::kLegendEmptyHeight);
}

void GraphWindow::PlaceLegendFooter(double legendHeight) {
  // The total lies 120 twips below the legend and the status 300 below it: an empty legend of 525
  // puts the total at 1440 + 525 + 120 = 2085.
  Place(total_, kLegendLeft, kContentTop + legendHeight + 120, kLegendWidth, 270);
  Place(status_, kLegendLeft, kContentTop + legendHeight + 420, kLegendWidth, 270);
}

QLineEdit* GraphWindow::NameBox(int row) const { return names_[static_cast<size_t>(row - 1)]; }
QLineEdit* GraphWindow::DataBox(int row) const { return data_[static_cast<size_t>(row - 1)]; }

void GraphWindow::SetRow(int row, const QString& name, const QString& data) {
  NameBox(row)->setText(name);
  DataBox(row)->setText(data);
}

std::array<std::string, kPieRows> GraphWindow::Names() const {
  std::array<std::string, kPieRows> out;
  for (size_t k = 0; k < kPieRows; ++k) out[k] = names_[k]->text().toStdString();
  return out;
}

std::array<std::string, kPieRows> GraphWindow::DataTexts() const {
  std::array<std::string, kPieRows> out;
  for (size_t k = 0; k < kPieRows; ++k) out[k] = data_[k]->text().toStdString();
  return out;
}

// ---- Settings ---------------------------------------------------------------------------------

namespace {
// "save data" read with its default: absent counts as "0" when opening, "1" when closing.
bool SaveDataSetting(const SettingsStore& settings, const QString& fallback) {
  // Only a trimmed "1" turns saving on; any other stored text counts as off.
  return settings.GetSetting(settings::kOptions, settings::kSaveData, fallback).trimmed() == QStringLiteral("1");
}
}  // namespace

void GraphWindow::LoadRows() {
  // Without a store, or with "save data" not on, the boxes keep empty names and data "0".
  if (!services_.settings || !SaveDataSetting(*services_.settings, QStringLiteral("0"))) return;
  for (int r = 1; r <= kPieRows; ++r) {
    QString data = services_.settings->GetSetting(settings::kTextboxes4, settings::GraphDataKey(r));
    if (data.isEmpty()) data = QStringLiteral("0");
    SetRow(r, services_.settings->GetSetting(settings::kTextboxes4, settings::GraphNameKey(r)), data);
  }
}

void GraphWindow::SaveRows() {
  // saved_ lets the rows be written once although both GraphHost::Close and closeEvent call this.
  if (saved_ || !services_.settings) return;
  // Set before the setting is read, so a refused save is not tried again either.
  saved_ = true;
  if (!SaveDataSetting(*services_.settings, QStringLiteral("1"))) return;
  for (int r = 1; r <= kPieRows; ++r) {
    services_.settings->SaveSetting(settings::kTextboxes4, settings::GraphDataKey(r), DataBox(r)->text());
    services_.settings->SaveSetting(settings::kTextboxes4, settings::GraphNameKey(r), NameBox(r)->text());
  }
  services_.settings->Sync();
}

void GraphWindow::closeEvent(QCloseEvent* event) {
  // The close is accepted whatever SaveRows does.
  Trap(lcGraph(), "GraphWindow::closeEvent", [&] { SaveRows(); });
  event->accept();
}

// ---- Commands ---------------------------------------------------------------------------------

void GraphWindow::Compute() {
  // The previous value texts go in and the result's replace them, so each computation starts from
  // what the legend last showed.
  rows_ = ComputePieRows(DataTexts(), valueTexts_);
  valueTexts_ = rows_.valueTexts;
}

void GraphWindow::ShowRows() {
  const std::array<std::string, kPieRows> names = Names();
  for (size_t k = 0; k < kPieRows; ++k) {
    const bool charted = rows_.charted[k];
    lineNames_[k]->setText(QString::fromStdString(names[k]));
    lineValues_[k]->setText(QString::fromStdString(rows_.valueTexts[k]));
    linePercents_[k]->setText(QString::fromStdString(rows_.percentTexts[k]));
    swatches_[k]->setVisible(charted);
    lines_[k]->setVisible(charted);
    // Every line gets its plain colour back, clearing a hover highlight.
    Paint(lines_[k], LineColour(static_cast<int>(k) + 1));
  }
  const int last = rows_.LastCharted();
  // The legend height follows the last charted row: last row 3 gives 1605; nothing charted gives
  // the header-only 525.
  const double height = last == 0 ? graph::kLegendEmptyHeight : graph::kLegendHeights[static_cast<size_t>(last - 1)];
  Place(legend_, kLegendLeft, kContentTop, kLegendWidth, height);
  PlaceLegendFooter(height);
  total_->setText(QTr(texts::kDataTotal) +
                  (rows_.totalTooLarge ? QTr(texts::kTooLargeTotal) : QString::fromStdString(NumberText(rows_.total))));
  status_->setText(PlainStatus());
}

QString GraphWindow::PlainStatus() const {
  // A total too large is checked first, so its message wins over the one for no total.
  if (rows_.totalTooLarge) return QTr(graph_texts::kTotalTooLarge);
  if (rows_.noTotal) return QTr(graph_texts::kNoShares);
  return QString();
}

void GraphWindow::CreateGraph() {
  // The chart and legend take the data panel's place.
  dataPanel_->hide();
  chartArea_->show();
  percentSign_->show();
  Compute();
  ShowRows();
  legend_->show();
  total_->show();
  status_->show();

  PieRenderer pie;
  // Each section's percentage is cast to int16_t for the renderer.
  for (const PieSection& s : rows_.sections) pie.AddSection(static_cast<int16_t>(s.percentage), s.colour);
  // The image takes the chart area's current size and is filled with the window background, so
  // pixels outside the pie carry that colour.
  chart_ = QImage(chartArea_->size(), QImage::Format_RGB32);
  chart_.fill(kWindowBack);
  pie.DrawPie(chart_, graph::kChartRadius);
  chartArea_->setPixmap(QPixmap::fromImage(chart_));
  // The bitmap written here is what ReloadChartPicture reads back.
  SaveBitmap();
}

void GraphWindow::SaveBitmap() {
  if (!services_.dataFolder) return;
  const std::filesystem::path folder = services_.dataFolder();
  // An empty path means there is no data folder, so nothing is written.
  if (folder.empty()) return;
  const QString path = QString::fromStdString((folder / persistence::kGraphBitmap).string());
  if (!chart_.save(path, "BMP")) qCWarning(lcGraph) << "GraphWindow::SaveBitmap: could not write" << path;
}

void GraphWindow::ReloadChartPicture() {
  if (!services_.dataFolder) return;
  const std::filesystem::path folder = services_.dataFolder();
  if (folder.empty()) return;
  const QString path = QString::fromStdString((folder / persistence::kGraphBitmap).string());
  // A missing or unreadable file gives a null image, and the current picture stays.
  const QImage picture(path);
  if (picture.isNull()) {
    qCWarning(lcGraph) << "GraphWindow::ReloadChartPicture: could not read" << path;
    return;
  }
  chartArea_->setPixmap(QPixmap::fromImage(picture));
}

void GraphWindow::SendToScheme() {
  // Recomputes from the current boxes first, so the placement matches the legend even when Create
  // Graph was not clicked.
  Compute();
  ShowRows();
  emit sendToSchemeRequested(PlacementOf(rows_, Names()));
}

void GraphWindow::SetHeadingShown(bool shown) {
  // Setting the box only when it differs stops its toggled connection from calling here again.
  if (headingCheck_->isChecked() != shown) headingCheck_->setChecked(shown);
  heading_->setVisible(shown);
}

void GraphWindow::SetToolbarVisible(bool visible) {
  strip_->setVisible(visible);
  for (ChromeButton* picture : pictures_) picture->setVisible(visible);
  headingCheck_->setVisible(visible);
  date_->setVisible(visible);
}

// isVisibleTo(this) reports the strip's own setting, even while the window itself is hidden.
bool GraphWindow::ToolbarVisible() const { return strip_->isVisibleTo(this); }

// ---- Hover ------------------------------------------------------------------------------------

void GraphWindow::HoverChart(QPoint at) {
  // chart_ is null before Create Graph; points outside the image are ignored.
  if (chart_.isNull() || !chart_.rect().contains(at)) return;
  const QColor c = chart_.pixelColor(at);
  const int row = RowOfColour(Rgb{c.red(), c.green(), c.blue()});
  // A colour that belongs to no row changes nothing.
  if (row == 0) return;
  const size_t k = static_cast<size_t>(row - 1);
  chartArea_->setToolTip(names_[k]->text());
  for (int r = 1; r <= kPieRows; ++r) Paint(lines_[static_cast<size_t>(r - 1)], r == row ? kHoveredLine : LineColour(r));
  // The status shows 100 minus the row's percentage: a row at 25 shows 75.
  const double percent = ValueOf(rows_.percentTexts[k]);
  status_->setText(QTr(texts::kRemainingPercent) + QString::fromStdString(NumberText(100 - percent)));
}

void GraphWindow::RestoreLegend() {
  for (int r = 1; r <= kPieRows; ++r) Paint(lines_[static_cast<size_t>(r - 1)], LineColour(r));
  // Why nothing is charted stays readable; otherwise the line is emptied.
  status_->setText(PlainStatus());
}

void GraphWindow::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  // Any move over the window outside the chart area resets the highlight, since ChartArea accepts
  // its own moves.
  Trap(lcGraph(), "GraphWindow::mouseMoveEvent", [&] { RestoreLegend(); });
}

void GraphWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The strip stretches to the full width and Close Graph stays 1000 twips from the right edge: a
  // width of 9000 twips puts it at 8000.
  const double w = Twips::FromPixels(width());
  Place(strip_, 0, 0, w, kStripHeight);
  Place(closeGraph_, w - kCloseFromRight, 60, kPictureSize, kPictureSize);
}
