// Printing: the formula header, the canvas chrome hidden while printing and put back after (also
// after a cancel and with Build Equation on), PDF output read back, and a document window that
// plugs in through PrintableDocument.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>

#include "canvas/canvas_parts.h"
#include "canvas/formula_header.h"
#include "graph/graph_window.h"
#include "platform/chrome_button.h"
#include "platform/printable_document.h"
#include "shell/top_bar.h"
#include "shell/texts.h"
#include "shell_fixture.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

TEST(FormulaHeaderEntry, NamesTheFormulaOrSaysThereIsNone) {
  struct Case {
    int n;
    const char* formula;
    const char* entry;
  };
  const Case cases[] = {
      {1, "", "A1 - No Formula"},
      {2, "I1", "A2 - No Formula"},  // two characters are no formula
      {3, "I12", "A3 = I12"},
      {9, "(I1 * I2)", "A9  = (I1 * I2)"},  // answer 9 has two blanks after its name
      {9, "", "A9  - No Formula"},
      {10, "A9 + I3", "A10 = A9 + I3"},
      {12, "I2R", "A12 = I2R"},
  };
  for (const Case& c : cases) EXPECT_EQ(canvas::FormulaHeaderEntry(c.n, c.formula), c.entry) << c.n << c.formula;
}

// What a PDF file holds: its pages and whether each is wider than high.
struct PdfPages {
  int count = 0;
  std::vector<bool> landscape;
};

PdfPages ReadPdf(const QString& path) {
  QFile file(path);
  PdfPages out;
  if (!file.open(QIODevice::ReadOnly)) return out;
  const QByteArray data = file.readAll();
  out.count = static_cast<int>(
      QString::fromLatin1(data).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
  QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
  for (auto it = box.globalMatch(QString::fromLatin1(data)); it.hasNext();) {
    const auto m = it.next();
    const double w = m.captured(3).toDouble() - m.captured(1).toDouble();
    const double h = m.captured(4).toDouble() - m.captured(2).toDouble();
    out.landscape.push_back(w > h);
  }
  return out;
}

class Printing : public ShellTest {
 protected:
  // The main window with a scheme open; "Print" goes through `setup`.
  SchemeCanvas& OpenScheme() {
    Window().SetPrinterSetup([this](QPrinter& printer) { return setup_(printer); });
    MainWindow& w = Started();
    w.NewScheme();
    QApplication::processEvents();
    return *w.canvas();
  }
  void ClickPrint() { QTest::mouseClick(window_->topBar()->Caption(QTr(shell_texts::kPrint)), Qt::LeftButton); }
  // The main window with the graph window open; "Print" goes through `setup_`.
  GraphWindow* OpenGraph() {
    Window().SetPrinterSetup([this](QPrinter& printer) { return setup_(printer); });
    Started().ShowGraph();
    QApplication::processEvents();
    return window_->graphWindow();
  }

  // Visibility of every part of the canvas chrome, by object name.
  static std::map<QString, bool> Chrome(SchemeCanvas& canvas) {
    std::map<QString, bool> out;
    canvas::CanvasParts& parts = canvas.Parts();
    out[QStringLiteral("tools")] = parts.tools->isVisibleTo(&canvas);
    out[QStringLiteral("cross")] = parts.cross->isVisibleTo(&canvas);
    out[QStringLiteral("Label2")] = parts.column->BackingStrip()->isVisibleTo(&canvas);
    for (int i = 0; i < kTileCount; ++i) {
      QWidget* tile = parts.column->TileWidget(static_cast<Tile>(i));
      out[tile->objectName()] = tile->isVisibleTo(&canvas);
    }
    return out;
  }

  std::function<bool(QPrinter&)> setup_;
  QTemporaryDir out_;
};

TEST_F(Printing, CanvasShowsTheHeaderAndHidesItsChromeWhilePrintingAndIsRestoredAfterACancel) {
  for (bool build : {false, true}) {
    SCOPED_TRACE(build ? "Build Equation on" : "Build Equation off");
    SchemeCanvas& canvas = OpenScheme();
    Scheme& scheme = Writable(canvas);
    scheme.SetFormula(1, "(I1 * I2)");
    scheme.SetFormula(9, "I3 + I4");
    scheme.SetFormula(6, "I1");
    scheme.SetBuildMode(build);
    const auto before = Chrome(canvas);
    EXPECT_EQ(before.at(QStringLiteral("Picture8")), build);  // "Solve equation"

    bool asked = false;
    setup_ = [&](QPrinter&) {
      asked = true;
      auto* header = canvas.findChild<canvas::FormulaHeader*>(QStringLiteral("FormulaHeader"));
      EXPECT_NE(header, nullptr);
      if (!header) return false;
      EXPECT_TRUE(header->isVisible());
      // As wide as the main window minus 300 twips, at most as wide as the canvas.
      const int width = std::min(window_->width() - 20, canvas.width());
      EXPECT_EQ(header->geometry(), QRect(0, 0, width, Twips::ToPixels(canvas::FormulaHeader::kHeight)));
      EXPECT_LE(header->ProductName()->geometry().right(), width);
      EXPECT_EQ(header->Entry(1)->text(), QStringLiteral("A1 = (I1 * I2)"));
      EXPECT_EQ(header->Entry(6)->text(), QStringLiteral("A6 - No Formula"));
      EXPECT_EQ(header->Entry(9)->text(), QStringLiteral("A9  = I3 + I4"));
      EXPECT_EQ(header->Entry(12)->text(), QStringLiteral("A12 - No Formula"));
      EXPECT_EQ(header->Entry(1)->font().family(), QStringLiteral("Arial Narrow"));
      EXPECT_DOUBLE_EQ(header->Entry(1)->font().pointSizeF(), 8.25);
      // Three columns of four: 1-4 down the first, 5 at the top of the second, 9 of the third.
      EXPECT_EQ(header->Entry(2)->x(), header->Entry(1)->x());
      EXPECT_GT(header->Entry(2)->y(), header->Entry(1)->y());
      EXPECT_EQ(header->Entry(5)->y(), header->Entry(1)->y());
      EXPECT_GT(header->Entry(5)->x(), header->Entry(1)->x());
      EXPECT_GT(header->Entry(9)->x(), header->Entry(5)->x());
      EXPECT_EQ(header->ProductName()->text(), QStringLiteral("Tabulix"));
      EXPECT_GT(header->ProductName()->x(), header->Entry(9)->x());
      for (const auto& [name, visible] : Chrome(canvas)) EXPECT_FALSE(visible) << name.toStdString();
      return false;  // the user cancels
    };
    ClickPrint();
    EXPECT_TRUE(asked);
    EXPECT_EQ(Chrome(canvas), before);
    EXPECT_EQ(canvas.findChild<canvas::FormulaHeader*>(QStringLiteral("FormulaHeader")), nullptr);
    window_.reset();
  }
}

TEST_F(Printing, WritesALandscapePdfWithOnePagePerCopy) {
  SchemeCanvas& canvas = OpenScheme();
  const auto before = Chrome(canvas);
  for (int copies : {1, 3}) {
    const QString pdf = out_.filePath(QStringLiteral("scheme%1.pdf").arg(copies));
    setup_ = PdfFileSetup(pdf, copies);
    ClickPrint();
    const PdfPages pages = ReadPdf(pdf);
    EXPECT_EQ(pages.count, copies);
    ASSERT_FALSE(pages.landscape.empty());
    for (bool landscape : pages.landscape) EXPECT_TRUE(landscape);
  }
  EXPECT_EQ(Chrome(canvas), before);
}

// The words of a PDF's text, as pdftotext reads them.
QStringList PdfWords(const QString& pdf) {
  QProcess run;
  run.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!run.waitForFinished(20000) || run.exitCode() != 0) return {};
  return QString::fromUtf8(run.readAllStandardOutput()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The page is drawn as it looks, but with its text as text: labels, values, answers, the heading
// and the header's formulas can be selected and searched in the PDF.
TEST_F(Printing, APrintedSchemeKeepsItsTextsAsText) {
  SchemeCanvas& canvas = OpenScheme();
  Scheme& s = Writable(canvas);
  for (int n = 1; n <= 3; ++n) {
    s.EditInput(n, [n](InputBox& b) {
      b.inUse = true;
      b.left = 3000;
      b.top = 1500 + 600.0 * n;
    });
    s.EditLabel(n, [n](LabelBox& b) {
      b.inUse = true;
      b.text = "Distance" + std::to_string(n);
      b.left = 600;
      b.top = 1500 + 600.0 * n;
    });
  }
  s.SetInputText(1, "1250");
  s.SetInputText(2, "4.75");
  s.SetInputText(3, "12");
  s.EditAnswer(1, [](AnswerBox& b) {
    b.inUse = true;
    b.left = 6000;
    b.top = 2100;
  });
  s.SetFormula(1, "(I1 * I2) + I3");
  s.SetAnswerText(1, "5949.5");
  s.EditHeading([](HeadingBox& h) {
    h.shown = true;
    h.text = "Travel";
  });
  canvas.ShowScheme();
  QApplication::processEvents();

  // Also when the print dialog has set a printer's high resolution: the text keeps its size on
  // the page (too large, it would run off the page and be lost).
  for (int dpi : {0, 1200}) {
    SCOPED_TRACE(dpi);
    const QString pdf = out_.filePath(QStringLiteral("text%1.pdf").arg(dpi));
    setup_ = [pdf, dpi](QPrinter& printer) {
      if (dpi) printer.setResolution(dpi);
      return PdfFileSetup(pdf, 1)(printer);
    };
    ClickPrint();
    const QStringList words = PdfWords(pdf);
    ASSERT_FALSE(words.isEmpty()) << "pdftotext read nothing from " << pdf.toStdString();
    for (const char* expected : {"Travel", "Distance1", "Distance3", "1250", "4.75", "12", "5949.5", "A1", "(I1", "I3",
                                 "No", "Formula", "Tabulix"}) {
      EXPECT_TRUE(words.contains(QLatin1String(expected))) << expected << " not in: " << words.join(' ').toStdString();
    }
    EXPECT_LT(QFileInfo(pdf).size(), 200 * 1024);
  }
}

TEST_F(Printing, StartPageAloneIsNotPrinted) {
  setup_ = [](QPrinter&) {
    ADD_FAILURE() << "nothing to print";
    return false;
  };
  Window().SetPrinterSetup([this](QPrinter& p) { return setup_(p); });
  Started();
  ClickPrint();
  EXPECT_TRUE(messages_.messages.empty());
}

// A document window like the graph window: it takes part by deriving from PrintableDocument.
class FakeDocument : public QWidget, public PrintableDocument {
 public:
  void PrepareForPrint() override { calls.push_back("prepare"); }
  void RestoreAfterPrint() override { calls.push_back("restore"); }
  QWidget* PrintedWidget() override { return this; }
  void ReloadGraphPicture() override { calls.push_back("reload"); }
  std::vector<std::string> calls;
};

TEST_F(Printing, AnotherDocumentWindowPlugsInThroughTheInterface) {
  SchemeCanvas& canvas = OpenScheme();
  auto* document = new FakeDocument;
  QMdiSubWindow* sub = window_->mdiArea()->addSubWindow(document);
  sub->show();
  window_->mdiArea()->setActiveSubWindow(sub);
  const QString pdf = out_.filePath(QStringLiteral("graph.pdf"));
  setup_ = PdfFileSetup(pdf, 1);
  ClickPrint();
  // The other open window (the canvas) reloads its picture too, but only the current one prints.
  EXPECT_EQ(document->calls, (std::vector<std::string>{"reload", "prepare", "restore"}));
  EXPECT_EQ(ReadPdf(pdf).count, 1);
  EXPECT_EQ(canvas.findChild<canvas::FormulaHeader*>(QStringLiteral("FormulaHeader")), nullptr);
}

TEST_F(Printing, GraphWindowPrintsWithoutItsToolbarWhichComesBack) {
  GraphWindow* graph = OpenGraph();
  ASSERT_NE(graph, nullptr);
  ASSERT_TRUE(graph->ToolbarVisible());
  graph->SetRow(1, QStringLiteral("Rent"), QStringLiteral("40"));
  graph->SetRow(2, QStringLiteral("Food"), QStringLiteral("60"));
  graph->CreateGraph();
  const QString pdf = out_.filePath(QStringLiteral("graph.pdf"));
  bool toolbarShownWhilePrinting = true;
  setup_ = [&](QPrinter& printer) {
    toolbarShownWhilePrinting = graph->ToolbarVisible();
    return PdfFileSetup(pdf, 1)(printer);
  };
  ClickPrint();
  EXPECT_FALSE(toolbarShownWhilePrinting);
  EXPECT_TRUE(graph->ToolbarVisible());
  const PdfPages pages = ReadPdf(pdf);
  EXPECT_EQ(pages.count, 1);
  ASSERT_FALSE(pages.landscape.empty());
  EXPECT_TRUE(pages.landscape.front());
  // The legend is text on the page; the pie beside it stays a picture.
  const QStringList words = PdfWords(pdf);
  for (const char* expected : {"Rent", "Food", "40", "60"})
    EXPECT_TRUE(words.contains(QLatin1String(expected))) << expected << " not in: " << words.join(' ').toStdString();
}

TEST_F(Printing, GraphWindowReloadsItsChartPictureBeforePrinting) {
  GraphWindow* graph = OpenGraph();
  ASSERT_NE(graph, nullptr);
  graph->SetRow(1, QStringLiteral("Rent"), QStringLiteral("40"));
  graph->SetRow(2, QStringLiteral("Food"), QStringLiteral("60"));
  graph->CreateGraph();
  auto* chart = graph->findChild<QLabel*>(QStringLiteral("chart"));
  ASSERT_NE(chart, nullptr);
  // The bitmap in the data folder changed since the chart was drawn: printing shows the file's.
  QImage changed(graph->Chart().size(), QImage::Format_RGB32);
  changed.fill(QColor(10, 200, 30));
  ASSERT_TRUE(changed.save(home_.DataFolder() + QStringLiteral("/image1964.bmp"), "BMP"));
  QImage printed;
  setup_ = [&](QPrinter&) {
    printed = chart->pixmap().toImage();
    return false;  // cancelled: the reload has happened by then
  };
  ClickPrint();
  ASSERT_FALSE(printed.isNull());
  EXPECT_EQ(printed.pixelColor(printed.width() / 2, printed.height() / 2), QColor(10, 200, 30));
}

}  // namespace
}  // namespace tabulix::test
