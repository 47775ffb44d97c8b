// The graph window: nine named values turned into a pie chart with a legend, which can be
// placed on the open scheme.
//
//   +--------------------------------------------------------------------------+
//   | toolbar strip: Enter Data, Create Graph, Clear Data, Send to Scheme,     |
//   |                [x] Heading, date line                     ... Close Graph |
//   +--------------------------------------------------------------------------+
//   | heading text box (while "Heading" is ticked)                             |
//   | data entry panel (Name / Data, rows 1..9)   <- until Create Graph        |
//   | chart area (radius 100)  |  legend: header, one line per charted row     |
//   |                          |  total line, status line                      |
//
// The arithmetic of the rows is core/pie_rows.h; the drawing is PieRenderer. The window keeps only
// what it shows: the nine names and data texts and the texts derived from them. Its rows come
// from and go to the settings store ("textboxes4") under the setting "save data", whose default
// differs between reading ("0", on opening) and writing ("1", on closing).
//
// The commands that close or reopen the window ("Enter Data", "Clear Data", "Close Graph") are
// signals: the graph host owns the window's life. "Send to Scheme" hands the placement out.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "core/pie_rows.h"

class QCheckBox;
class QDate;
class QFrame;
class QLineEdit;
class QLocale;

namespace tabulix {

// The date line of the toolbar strip: in English "Monday, December 14, 2026" (texts::kDateFormat);
// in any other language the locale's own long date ("Montag, 14. Dezember 2026"), since the
// English order with another language's names reads wrong.
QString DateLine(const QLocale& locale, const QDate& date);

class ChromeButton;
class SettingsStore;

struct GraphServices {
  SettingsStore* settings = nullptr;                // rows kept between runs; none in some tests
  std::function<std::filesystem::path()> dataFolder;  // where the pie bitmaps go; empty path = none
};

namespace graph {

// The chart area: shows the drawn pie and reports the pointer over it.
class ChartArea : public QLabel {
  Q_OBJECT
 public:
  explicit ChartArea(QWidget* parent);
 signals:
  void hovered(QPoint at);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

// Legend heights in twips, by the last charted row 1..9.
inline constexpr std::array<double, kPieRows> kLegendHeights = {885, 1245, 1605, 1965, 2215, 2565, 2920, 3255, 3615};
inline constexpr double kLegendEmptyHeight = 525;  // the header alone
inline constexpr int kChartRadius = 100;

}  // namespace graph

class GraphWindow : public QWidget {
  Q_OBJECT
 public:
  explicit GraphWindow(tabulix::GraphServices services, QWidget* parent = nullptr);
  ~GraphWindow() override;

  // Rows 1..9.
  QLineEdit* NameBox(int row) const;
  QLineEdit* DataBox(int row) const;
  void SetRow(int row, const QString& name, const QString& data);
  std::array<std::string, tabulix::kPieRows> Names() const;
  std::array<std::string, tabulix::kPieRows> DataTexts() const;
  const tabulix::PieRows& Rows() const { return rows_; }

  // Commands.
  void CreateGraph();
  void SendToScheme();
  void SetHeadingShown(bool shown);  // the "Heading" check box
  // Hides or shows the toolbar strip with its pictures, the "Heading" check box and the date
  // line (printing shows the window without them).
  void SetToolbarVisible(bool visible);
  bool ToolbarVisible() const;

  // The pointer at `at` (chart pixels) over the chart: a section's colour highlights its row.
  void HoverChart(QPoint at);
  // The pointer over the rest of the window: legend backgrounds back, status line emptied (or,
  // when nothing could be charted for want of a total above 0, saying so).
  void RestoreLegend();

  const QImage& Chart() const { return chart_; }
  // The chart area's picture read again from image1964.bmp in the data folder (printing does
  // this first); the picture stays as it was when the file cannot be read.
  void ReloadChartPicture();
  // Writes the rows to the settings when "save data" allows it; once per window.
  void SaveRows();

 signals:
  void enterDataRequested();
  void clearDataRequested();
  void closeGraphRequested();
  void sendToSchemeRequested(const tabulix::PiePlacement& placement);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void BuildToolbar();
  // A picture of the tool strip, named by its tip: its signal, or Create Graph or Send to Scheme.
  void ToolClicked(void (GraphWindow::*signal)(), bool create);
  void BuildDataPanel();
  void BuildLegend();
  void LoadRows();
  void Compute();
  void ShowRows();
  void PlaceLegendFooter(double legendHeight);
  void SaveBitmap();
  // The status line when the pointer is not over a section: why nothing is charted, or empty.
  QString PlainStatus() const;

  tabulix::GraphServices services_;
  tabulix::PieRows rows_;
  std::array<std::string, tabulix::kPieRows> valueTexts_;  // what each row's value text shows
  QImage chart_;
  bool saved_ = false;

  QWidget* strip_ = nullptr;
  std::vector<tabulix::ChromeButton*> pictures_;
  tabulix::ChromeButton* closeGraph_ = nullptr;
  QCheckBox* headingCheck_ = nullptr;
  QLabel* date_ = nullptr;
  QLineEdit* heading_ = nullptr;
  QWidget* dataPanel_ = nullptr;
  std::array<QLineEdit*, tabulix::kPieRows> names_{};
  std::array<QLineEdit*, tabulix::kPieRows> data_{};
  tabulix::graph::ChartArea* chartArea_ = nullptr;
  QFrame* legend_ = nullptr;
  QLabel* header_ = nullptr;
  QLabel* percentSign_ = nullptr;
  std::array<QLabel*, tabulix::kPieRows> swatches_{};
  std::array<QWidget*, tabulix::kPieRows> lines_{};
  std::array<QLabel*, tabulix::kPieRows> lineNames_{};
  std::array<QLabel*, tabulix::kPieRows> lineValues_{};
  std::array<QLabel*, tabulix::kPieRows> linePercents_{};
  QLabel* total_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace tabulix
