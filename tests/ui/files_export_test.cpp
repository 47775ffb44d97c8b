// The open scheme leaving the window: the Shared menu's "Share..." and "Export..." (each choice
// of the export dialog, written where the dialog says, a failure said and nothing left behind)
// and "Copy Scheme as Table" on the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QTemporaryDir>

#include "canvas/scheme_canvas.h"
#include "files_fixture.h"
#include "persistence/export_formats.h"
#include "platform/chrome_button.h"
#include "shell/export_command.h"
#include "shell/start_page.h"
#include "shell/file_texts.h"
#include "shell/scheme_commands.h"
#include "shell/shared_menu.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

class ExportTest : public FilesFixture {
 protected:
  // A new scheme with input 1 "2.5" and answer 1 showing "106.6667".
  SchemeCanvas& Filled() {
    MainWindow& w = Started();
    Click(Child(w.startPage(), "lblNewScheme"));
    Settle();
    SchemeCanvas& canvas = *w.canvas();
    Scheme& s = Writable(canvas);
    s.EditInput(1, [](InputBox& b) {
      b.inUse = true;
      b.left = 1800;
      b.top = 1920;
    });
    s.SetInputText(1, "2.5");
    s.EditAnswer(1, [](AnswerBox& b) {
      b.inUse = true;
      b.left = 1800;
      b.top = 3120;
      b.text = "106.6667";
    });
    return canvas;
  }
  // The export dialog answers with `path` and the choice `kind`; records what it offered.
  void ExportTo(const QString& path, ExportKind kind) {
    FileDialogs dialogs;
    dialogs.saveWithFilter = [this, path, kind](QWidget*, const QString&, const QString&, const QString& filters,
                                                QString* selected) {
      offered_ = filters;
      for (const ExportChoice& c : ExportChoices())
        if (c.kind == kind) *selected = ExportFilter(c);
      return path;
    };
    window_->schemeCommands().SetFileDialogs(dialogs);
    window_->schemeCommands().Export();
  }
  static QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir out_;
  QString offered_;
};

TEST_F(ExportTest, SharedMenuOffersShareAndExportOnlyWithASchemeOpen) {
  MainWindow& w = Started();
  SharedMenu* menu = w.sharedMenu();
  EXPECT_EQ(menu->ShareEntry()->text(), QStringLiteral("Share..."));
  EXPECT_EQ(menu->ExportEntry()->text(), QStringLiteral("Export..."));
  EXPECT_FALSE(menu->ShareEntry()->isEnabled() || menu->ExportEntry()->isEnabled());
  EXPECT_GT(menu->ExportEntry()->y(), menu->ShareEntry()->y());
  EXPECT_GT(menu->ShareEntry()->y(), menu->SaveEntry()->y());
  Filled();
  EXPECT_TRUE(menu->ShareEntry()->isEnabled() && menu->ExportEntry()->isEnabled());
}

TEST_F(ExportTest, EveryChoiceWritesItsFormatAndAddsItsExtension) {
  SchemeCanvas& canvas = Filled();
  const Scheme& s = canvas.scheme();
  const QString base = out_.filePath(QStringLiteral("plan"));

  ExportTo(base + QStringLiteral(".csv"), ExportKind::CsvPlain);
  EXPECT_EQ(offered_.split(QStringLiteral(";;")).size(), static_cast<int>(ExportChoices().size()));
  EXPECT_TRUE(offered_.startsWith(QStringLiteral("CSV, comma, point decimals (*.csv)")));
  EXPECT_EQ(Bytes(base + QStringLiteral(".csv")), QByteArray::fromStdString(persistence::CsvWriter().Write(s)));

  ExportTo(base, ExportKind::Json);  // no extension typed: the choice's is added
  EXPECT_EQ(Bytes(base + QStringLiteral(".json")), QByteArray::fromStdString(persistence::JsonWriter().Write(s)));

  ExportTo(base + QStringLiteral(".pdf"), ExportKind::Pdf);
  EXPECT_TRUE(Bytes(base + QStringLiteral(".pdf")).startsWith("%PDF"));

  ExportTo(base + QStringLiteral(".PNG"), ExportKind::CsvPlain);  // a name ending in .png is a picture, any case
  const QImage picture(base + QStringLiteral(".PNG"));
  ASSERT_FALSE(picture.isNull());
  const qreal ratio = 2 * canvas.devicePixelRatioF();
  EXPECT_EQ(picture.size(), canvas.size() * ratio);
  EXPECT_TRUE(messages_.Texts().isEmpty()) << messages_.Texts().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(QDir(out_.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);  // nothing left beside them
  ExportTo(base + QStringLiteral(".txt"), ExportKind::Json);  // an extension of no choice: the filter's is added
  EXPECT_TRUE(QFile::exists(base + QStringLiteral(".txt.json")));
}

TEST_F(ExportTest, TheLocalTableFollowsTheLocalesDecimalMark) {
  SchemeCanvas& canvas = Filled();
  const QString german = out_.filePath(QStringLiteral("de.csv"));
  const QString english = out_.filePath(QStringLiteral("en.csv"));
  ASSERT_TRUE(ExportScheme(canvas, ExportKind::CsvLocal, german, QLocale(QStringLiteral("de_DE"))));
  ASSERT_TRUE(ExportScheme(canvas, ExportKind::CsvLocal, english, QLocale(QStringLiteral("en_US"))));
  EXPECT_TRUE(Bytes(german).contains("input;1;2.5;2,5;;1800;1920\r\n")) << Bytes(german).toStdString();
  EXPECT_TRUE(Bytes(german).contains("answer;1;106.6667;106,6667;;1800;3120\r\n"));
  EXPECT_EQ(Bytes(english), QByteArray::fromStdString(persistence::CsvWriter().Write(canvas.scheme())));
}

TEST_F(ExportTest, AFailedExportSaysWhyAndLeavesNothing) {
  Filled();
  const QString missing = out_.filePath(QStringLiteral("no/such/folder/plan.csv"));
  for (ExportKind kind : {ExportKind::CsvPlain, ExportKind::Pdf, ExportKind::Png}) {
    messages_.messages.clear();
    ExportTo(missing, kind);
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_TRUE(messages_.Texts().front().startsWith(QTr(file_texts::kCannotExport)));
    EXPECT_TRUE(messages_.Texts().front().contains(QStringLiteral("plan.")));
  }
  EXPECT_TRUE(QDir(out_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(ExportTest, ShareWritesOneFileThatOpensAgainAndABadOneIsRefusedWithItsReason) {
  Filled();
  const QString shared = out_.filePath(QStringLiteral("plan"));  // the extension is added
  QStringList asked;
  auto answer = [&asked](QString path) {
    return [&asked, path](QWidget*, const QString& title, const QString&, const QString& filter) {
      asked << title << filter;
      return path;
    };
  };
  window_->schemeCommands().SetFileDialogs({answer(QString()), answer(shared)});
  Click(window_->sharedMenu()->ShareEntry());
  Settle();
  EXPECT_EQ(asked, (QStringList{QTr(file_texts::kShareTitle), QStringLiteral("Tabulix scheme to share (*.tbxz)")}));
  ASSERT_TRUE(QFile::exists(shared + QStringLiteral(".tbxz")));
  EXPECT_EQ(Bytes(shared + QStringLiteral(".tbxz")).mid(30, 8), QByteArray("mimetype"));

  // Opened through "Shared" > "Open": the same scheme, as a new one (no file of its own).
  window_->NewScheme();
  Settle();
  window_->schemeCommands().SetFileDialogs({answer(shared + QStringLiteral(".tbxz")), answer(QString())});
  window_->schemeCommands().OpenShared();
  Settle();
  ASSERT_NE(window_->canvas(), nullptr);
  EXPECT_EQ(window_->canvas()->scheme().InputText(1), " 2.5");  // a number read from a scheme file, as any open gives it
  EXPECT_EQ(window_->canvas()->Document().File().kind, DocumentFile::Kind::None);
  EXPECT_TRUE(messages_.Texts().isEmpty()) << messages_.Texts().join(QLatin1Char('\n')).toStdString();

  // A file that is no shared scheme: refused with its reason, the open scheme stays.
  const QString bad = out_.filePath(QStringLiteral("bad.tbxz"));
  {
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK\x03\x04 not a scheme to share");
  }
  SchemeCanvas* open = window_->canvas();
  window_->schemeCommands().SetFileDialogs({answer(bad), answer(QString())});
  window_->schemeCommands().OpenShared();
  Settle();
  EXPECT_EQ(window_->canvas(), open);
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts().front().startsWith(QTr(file_texts::kCannotOpen)));
  EXPECT_TRUE(messages_.Texts().front().contains(QStringLiteral("bad.tbxz"))) << messages_.Texts().front().toStdString();
  // The same file given to the program (a double-click in the file manager).
  messages_.messages.clear();
  EXPECT_FALSE(window_->schemeCommands().OpenFile(bad));
  EXPECT_EQ(window_->canvas(), open);
  EXPECT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(window_->schemeCommands().OpenFile(shared + QStringLiteral(".tbxz")));
}

TEST_F(ExportTest, CopySchemeAsTablePutsTabsAndAnHtmlTableWithExactNumbersOnTheClipboard) {
  SchemeCanvas& canvas = Filled();
  QApplication::clipboard()->clear();
  // Ctrl+Shift+C where the keyboard is: here in answer 1, whose own Ctrl+C copies the answer.
  QWidget* answer = canvas.findChild<QWidget*>(QStringLiteral("A1"));
  ASSERT_NE(answer, nullptr);
  answer->setFocus();
  QTest::keyClick(answer, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->text().toStdString(), persistence::CsvWriter(persistence::CsvStyle{'\t', '.'}).Write(canvas.scheme()));
  EXPECT_TRUE(data->hasHtml());
  EXPECT_TRUE(data->html().contains(QStringLiteral("<td sdval=\"106.6667\" sdnum=\"1033;0;General\">106.6667</td>")))
      << data->html().toStdString();
  // The canvas menu's entry does the same.
  QApplication::clipboard()->clear();
  QAction* entry = canvas.findChild<QAction*>(QStringLiteral("mnuCopyTable"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), QStringLiteral("Copy Scheme as Table"));
  entry->trigger();
  ASSERT_NE(QApplication::clipboard()->mimeData(), nullptr);
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasHtml());
}

}  // namespace
}  // namespace tabulix::test
