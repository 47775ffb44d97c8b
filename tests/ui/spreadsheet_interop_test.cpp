// The scheme's numbers reach a real spreadsheet as numbers: LibreOffice Calc (headless) reads
// the exported CSV in both styles and the table "Copy Scheme as Table" puts on the clipboard,
// and converts each to a flat OpenDocument sheet; the cells of the answers' value column must
// be numbers (not texts) equal to what `tabulix-cli solve` prints for the saved scheme. The
// local CSV and the clipboard table are read as a German spreadsheet reads them (LC_ALL=de_DE),
// the plain CSV as an English one (LC_ALL=en_US), the clipboard table in both.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>

#include "canvas/scheme_canvas.h"
#include "document/scheme_document.h"
#include "files_fixture.h"
#include "persistence/file_names.h"
#include "shell/export_command.h"
#include "shell/start_page.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

// One cell of a converted sheet: its value when it is a number, else its text.
struct Cell {
  bool number = false;
  double value = 0;
  QString text;
};
using Sheet = std::vector<std::vector<Cell>>;

// The first table of a flat OpenDocument spreadsheet, repeated cells spelled out.
Sheet ReadFods(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  Sheet sheet;
  Cell cell;
  int repeat = 1;
  bool inCell = false, inParagraph = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("table-row")) sheet.emplace_back();
    if (xml.isStartElement() && xml.name() == QLatin1String("table-cell")) {
      const auto attributes = xml.attributes();
      cell = Cell{};
      cell.number = attributes.value(QLatin1String("office:value-type")) == QLatin1String("float");
      cell.value = attributes.value(QLatin1String("office:value")).toDouble();
      const auto repeated = attributes.value(QLatin1String("table:number-columns-repeated"));
      repeat = repeated.isEmpty() ? 1 : std::min(repeated.toInt(), 64);
      inCell = true;
    }
    if (xml.isStartElement() && xml.name() == QLatin1String("p")) inParagraph = true;
    if (xml.isEndElement() && xml.name() == QLatin1String("p")) inParagraph = false;
    if (inCell && inParagraph && xml.isCharacters()) cell.text += xml.text();
    if (xml.isEndElement() && xml.name() == QLatin1String("table-cell")) {
      if (!sheet.empty())
        for (int i = 0; i < repeat; ++i) sheet.back().push_back(cell);
      inCell = false;
    }
    if (xml.isEndElement() && xml.name() == QLatin1String("table")) break;
  }
  return sheet;
}

class SpreadsheetInterop : public FilesFixture {
 protected:
  // LibreOffice converts `file` (read with `filter`) to a flat sheet under the locale `lcAll`.
  QString Convert(const QString& file, const QString& filter, const char* lcAll) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    EXPECT_FALSE(soffice.isEmpty()) << "LibreOffice (soffice) is not installed";
    const QString out = work_.filePath(QLatin1String(lcAll));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QLatin1String(lcAll));
    env.insert(QStringLiteral("LANG"), QLatin1String(lcAll));
    env.insert(QStringLiteral("HOME"), work_.path());
    env.remove(QStringLiteral("LANGUAGE"));
    process.setProcessEnvironment(env);
    process.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + work_.filePath(QStringLiteral("profile")),
                            QStringLiteral("--headless"), QStringLiteral("--infilter=") + filter,
                            QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"), out, file});
    EXPECT_TRUE(process.waitForFinished(180000)) << "soffice did not finish";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QDir(out).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".fods"));
  }

  // The answers' value column ("value", the fourth) of a converted sheet, by answer number;
  // every one must be a number.
  static std::map<int, double> AnswerValues(const Sheet& sheet, const char* what) {
    std::map<int, double> values;
    for (const auto& row : sheet) {
      if (row.size() < 4 || row[0].text != QLatin1String("answer")) continue;
      EXPECT_TRUE(row[1].number) << what << ": the answer's number is not a number: " << row[1].text.toStdString();
      if (row[3].text.isEmpty() && !row[3].number) continue;  // an answer without a number
      EXPECT_TRUE(row[3].number) << what << ": answer " << row[1].text.toStdString() << " holds the text '"
                                 << row[3].text.toStdString() << "', not a number";
      values[static_cast<int>(row[1].value)] = row[3].value;
    }
    return values;
  }

  QTemporaryDir work_;
};

TEST_F(SpreadsheetInterop, CalcReadsTheExportedTablesAndTheClipboardTableAsNumbers) {
  MainWindow& w = Started();
  Click(Child(w.startPage(), "lblNewScheme"));
  Settle();
  SchemeCanvas& canvas = *w.canvas();
  SchemeDocument& document = canvas.Document();
  Scheme& s = Writable(canvas);
  for (int n = 1; n <= 2; ++n) s.EditInput(n, [n](InputBox& b) { b.inUse = true, b.left = 1800, b.top = 1320 + 600 * n; });
  for (int n = 1; n <= 4; ++n) s.EditAnswer(n, [n](AnswerBox& b) { b.inUse = true, b.left = 4680, b.top = 1320 + 600 * n; });
  document.SetInputValue(1, "320");
  document.SetInputValue(2, "3");
  document.EnterFormulaData(1, "I1 / I2");         // 106.6667
  document.EnterFormulaData(2, "(I1 * 1.5) + .25"); // 480.25
  document.EnterFormulaData(3, "I2 - 10");         // -7
  document.EnterFormulaData(4, "I1 / 0");          // an error text: no number
  Settle();

  // What the command-line tool solves for the saved scheme.
  const auto paths = persistence::SharedPaths(work_.filePath(QStringLiteral("Rates.tbx")).toStdString());
  ASSERT_TRUE(paths);
  ASSERT_TRUE(document.SaveAs(*paths, DocumentFile::Kind::Shared, "Rates.tbx"));
  QProcess cli;
  cli.start(QStringLiteral(TABULIX_CLI), {QStringLiteral("solve"), work_.filePath(QStringLiteral("Rates.tbx"))});
  ASSERT_TRUE(cli.waitForFinished(30000));
  std::map<int, double> solved;
  for (const QString& line : QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    bool ok = false;
    const int eq = line.indexOf(QLatin1Char('='));
    if (!line.startsWith(QLatin1Char('A')) || eq < 0) continue;
    const double value = line.mid(eq + 1).toDouble(&ok);
    if (ok) solved[line.mid(1, eq - 1).toInt()] = value;
  }
  ASSERT_EQ(solved.size(), 3u) << "solve gave " << solved.size() << " numbers";
  EXPECT_EQ(solved[1], 106.6667);

  // The files a user gets from "Export..." and from the clipboard.
  const QString plain = work_.filePath(QStringLiteral("plain.csv"));
  const QString local = work_.filePath(QStringLiteral("local.csv"));
  const QString html = work_.filePath(QStringLiteral("table.html"));
  ASSERT_TRUE(ExportScheme(canvas, ExportKind::CsvPlain, plain, QLocale(QStringLiteral("en_US"))));
  ASSERT_TRUE(ExportScheme(canvas, ExportKind::CsvLocal, local, QLocale(QStringLiteral("de_DE"))));
  canvas.CopySchemeAsTable();
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(copied && copied->hasHtml());
  {
    QFile file(html);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(copied->html().toUtf8());
  }

  // 44/59: comma/semicolon, 34: quote, 76: UTF-8, 1: from the first line.
  const QString csvComma = QStringLiteral("Text - txt - csv (StarCalc):44,34,76,1");
  const QString csvSemicolon = QStringLiteral("Text - txt - csv (StarCalc):59,34,76,1");
  const QString htmlFilter = QStringLiteral("HTML (StarCalc)");
  const struct {
    const char* what;
    QString file;
    QString filter;
    const char* lcAll;
  } cases[] = {
      {"CSV, comma, point decimals, in an English spreadsheet", plain, csvComma, "en_US.UTF-8"},
      {"CSV for spreadsheets in German, in a German spreadsheet", local, csvSemicolon, "de_DE.UTF-8"},
      {"the clipboard's table in a German spreadsheet", html, htmlFilter, "de_DE.UTF-8"},
      {"the clipboard's table in an English spreadsheet", html, htmlFilter, "en_US.UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Sheet sheet = ReadFods(Convert(c.file, c.filter, c.lcAll));
    ASSERT_FALSE(sheet.empty()) << "no sheet";
    EXPECT_EQ(AnswerValues(sheet, c.what), solved);
  }
}

}  // namespace
}  // namespace tabulix::test
