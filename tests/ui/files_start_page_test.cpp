// The start page as the user meets it: the saved-scheme list with "Open" and "Delete", the delete
// dialog, the four samples, the six templates and the quick help.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "canvas/scheme_canvas.h"
#include "platform/installation_folder.h"
#include "shell/start_page.h"
#include "shell/file_texts.h"
#include "shell/delete_dialog.h"
#include "shell/quick_help_window.h"
#include "shell/scheme_commands.h"
#include "shell/task_bar.h"
#include "files_fixture.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

namespace texts = file_texts;

class StartPageTest : public FilesFixture {
 protected:
  void TearDown() override {
    // Clears the installation-folder override so that a test pointing it at an empty temporary
    // folder does not carry into later tests; this runs before the base tear-down.
    SetInstallationFolderForTesting(QString());
    FilesFixture::TearDown();
  }
  static void Touch(const QString& path) {
    QFile f(path);
    // Opening for writing leaves an empty file, creating it when absent. A failed ASSERT here
    // returns only from Touch, so the calling test goes on with the file missing.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  }
  // The scheme `listed` with its record and percentage file and, when asked, its graph marker.
  void MakeScheme(const QString& listed, const QString& marker = QString()) {
    Touch(Data(listed));
    // The two resource files take the listed name plus a digit. For example, "Plan.Tbx" gives
    // "Plan.Tbx2" and "Plan.Tbx3".
    Touch(Resource(listed + QLatin1Char('2')));
    Touch(Resource(listed + QLatin1Char('3')));
    // An empty `marker` means the scheme gets no graph marker file.
    if (!marker.isEmpty()) Touch(Resource(marker));
  }
  StartPage* Page() { return window_->startPage(); }
  // Clicks the list entry whose text equals `listed`, which is how the tests select a scheme.
  void Select(const QString& listed) { ClickEntry(Page()->SchemeList(), listed); }
  static QStringList Items(QListWidget* list) {
    QStringList names;
    for (int k = 0; k < list->count(); ++k) names << list->item(k)->text();
    return names;
  }
  QStringList AllFiles() const {
    QStringList files;
    // Walks every file under the data folder, subfolders included. Sorted relative paths let two
    // snapshots be compared as plain lists.
    QDirIterator it(home_.DataFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(home_.DataFolder()).relativeFilePath(it.next());
    files.sort();
    return files;
  }
};

TEST_F(StartPageTest, ListIsSortedWithoutRegardToCaseAndOpenDeleteShowAfterAClick) {
  Started();
  // The extensions differ in case on purpose. A case-sensitive sort would put "Gamma.TBX" before
  // "beta.Tbx", but the expected order is Alpha, beta, Gamma.
  for (const char* name : {"beta.Tbx", "Alpha.Tbx", "Gamma.TBX"}) MakeScheme(QLatin1String(name));
  // A file that is not a scheme, which must not appear in the list.
  Touch(Data(QStringLiteral("notes.txt")));
  // Closing and reopening the page makes it list the files created after it was first shown.
  window_->CloseStartPage();
  Settle();
  window_->ShowStartPage();
  EXPECT_EQ(Items(Page()->SchemeList()),
            (QStringList{QStringLiteral("Alpha.Tbx"), QStringLiteral("beta.Tbx"), QStringLiteral("Gamma.TBX")}));
  QWidget* open = Child(Page(), "lblOpen");
  QWidget* remove = Child(Page(), "lblDelete");
  // Open and Delete stay hidden until an entry is selected.
  EXPECT_FALSE(open->isVisible() || remove->isVisible());
  Select(QStringLiteral("beta.Tbx"));
  EXPECT_TRUE(open->isVisible() && remove->isVisible());
  EXPECT_EQ(Page()->SelectedName(), QStringLiteral("beta.Tbx"));
  EXPECT_EQ(open->cursor().shape(), Qt::PointingHandCursor);
  // A long list scrolls.
  for (int k = 0; k < 40; ++k) MakeScheme(QStringLiteral("S%1.Tbx").arg(k, 2, 10, QLatin1Char('0')));
  // The page is already open, so the list must be refilled to pick up the new files.
  Page()->FillList();
  Page()->SchemeList()->scrollToBottom();
  // The scroll bar only moves off 0 when the 43 entries overflow the list.
  EXPECT_GT(Page()->SchemeList()->verticalScrollBar()->value(), 0);
}

TEST_F(StartPageTest, DeleteRemovesTheSchemesFilesAndReturnsToTheStartPage) {
  struct Case {
    const char* listed;
    const char* marker;      // the scheme's graph marker
    bool markerRemoved;
  };
  const Case cases[] = {
      {"Plan.Tbx", "Plan.Grf", true},
      {"MyTbxPlan.Tbx", "MyGrfPlan.Grf", true},
      // "LastSession.tbx" has no "Tbx" to turn into "Grf": its marker stays.
      {"LastSession.tbx", "LastSession.Grf", false},
  };
  Started();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed);
    const QString listed = QLatin1String(c.listed);
    MakeScheme(listed, QLatin1String(c.marker));
    // A second scheme that every deletion must leave in place. Touching it again in later rounds
    // only empties it.
    MakeScheme(QStringLiteral("Keep.Tbx"));
    window_->ShowStartPage();
    Page()->FillList();
    Select(listed);
    Click(Child(Page(), "lblDelete"));
    Settle();
    // While the delete dialog is up, the start page is gone.
    EXPECT_EQ(Page(), nullptr);
    DeleteDialog* dialog = window_->schemeCommands().ActiveDeleteDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Child<QLabel>(dialog, "lblFileName")->text(), listed);
    EXPECT_EQ(Child<QLabel>(dialog, "lblQuestion")->text(), QTr(texts::kDeleteQuestion));
    EXPECT_EQ(dialog->TitleStrip()->text(), QStringLiteral("Tabulix"));
    Click(Child(dialog, "cmdDeleteFile"));
    Settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(QFile::exists(Data(listed)));
    EXPECT_FALSE(QFile::exists(Resource(listed + QLatin1Char('2'))));
    EXPECT_FALSE(QFile::exists(Resource(listed + QLatin1Char('3'))));
    // Each row of `cases` says whether its marker is deleted. For example, "Plan.Tbx" maps to
    // "Plan.Grf", which is removed.
    EXPECT_EQ(QFile::exists(Resource(QLatin1String(c.marker))), !c.markerRemoved);
    EXPECT_TRUE(QFile::exists(Data(QStringLiteral("Keep.Tbx"))));
    // After a deletion the start page comes back, refilled without the deleted entry.
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(Page()->SchemeList()->findItems(listed, Qt::MatchExactly).isEmpty());
    EXPECT_FALSE(Page()->SchemeList()->findItems(QStringLiteral("Keep.Tbx"), Qt::MatchExactly).isEmpty());
  }
}

TEST_F(StartPageTest, CloseDialogAndEscapeDeleteNothing) {
  Started();
  MakeScheme(QStringLiteral("Plan.Tbx"), QStringLiteral("Plan.Grf"));
  // Snapshot of every file before the dialog opens. Each dismissal must leave it unchanged.
  const QStringList before = AllFiles();
  // One round dismisses the dialog with its close button, the other with Escape.
  for (bool escape : {false, true}) {
    window_->ShowStartPage();
    Page()->FillList();
    Select(QStringLiteral("Plan.Tbx"));
    Click(Child(Page(), "lblDelete"));
    DeleteDialog* dialog = window_->schemeCommands().ActiveDeleteDialog();
    ASSERT_NE(dialog, nullptr);
    if (escape)
      QTest::keyClick(dialog, Qt::Key_Escape);
    else
      Click(Child(dialog, "cmdCloseDialog"));
    Settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(AllFiles(), before);
    EXPECT_EQ(Page(), nullptr);  // nothing else is shown
  }
}

// Each template: boxes shown at their places, selectors shown, counters after the boxes.
TEST_F(StartPageTest, TemplatesBuildTheirLayouts) {
  // One row per template, in the order of the pictures imgTemplate1 to imgTemplate6. The positions
  // are in twips, as the Twips::ToPixels check below shows.
  struct Row {
    const char* toolTip;
    int inputs, answers, labels;
    // One box of each kind at its place.
    std::pair<double, double> t1, lastAnswer, l1;
  };
  // The last two rows share the tooltip "8 Input - 2 Answer" but differ in layout. The positions,
  // not the tooltip, tell them apart.
  const Row rows[] = {
      {"7 Input - 3 Answer", 7, 3, 10, {3250, 1900}, {7580, 6100}, {1850, 1900}},
      {"6 Input - 6 Answer", 6, 6, 12, {1800, 1900}, {4700, 6100}, {1800, 1400}},
      {"6 Input - 3 Answer", 6, 3, 9, {1800, 1900}, {4700, 5500}, {1800, 1400}},
      {"4 Input - 4 Answer", 4, 4, 8, {3250, 1900}, {7580, 4300}, {1850, 1900}},
      {"8 Input - 2 Answer", 8, 2, 10, {1800, 2500}, {7540, 4300}, {1800, 1900}},
      {"8 Input - 2 Answer", 8, 2, 10, {3250, 1900}, {7580, 4300}, {1850, 1900}},
  };
  Started();
  for (int k = 0; k < 6; ++k) {
    const Row& row = rows[k];
    SCOPED_TRACE(k + 1);
    window_->ShowStartPage();
    // Builds the picture's object name from the 1-based index, for example "imgTemplate3" for k =
    // 2.
    QWidget* picture = Child(Page(), QStringLiteral("imgTemplate%1").arg(k + 1).toLatin1().constData());
    EXPECT_EQ(picture->toolTip(), QLatin1String(row.toolTip));
    Click(picture);
    Settle();
    EXPECT_EQ(Page(), nullptr);
    ASSERT_NE(window_->canvas(), nullptr);
    SchemeCanvas* canvas = window_->canvas();
    const Scheme& s = canvas->scheme();
    int inputs = 0, answers = 0, labels = 0;
    // `inUse` is added as 0 or 1, so each sum counts the boxes in use.
    for (int n = 1; n <= Scheme::kInputs; ++n) inputs += s.Input(n).inUse;
    for (int n = 1; n <= Scheme::kAnswers; ++n) answers += s.Answer(n).inUse;
    for (int n = 1; n <= Scheme::kLabels; ++n) labels += s.Label(n).inUse;
    EXPECT_EQ(inputs, row.inputs);
    EXPECT_EQ(answers, row.answers);
    EXPECT_EQ(labels, row.labels);
    // The counters point one past the boxes the template placed. For example, 7 inputs give
    // nextInput 8.
    EXPECT_EQ(s.nextInput, row.inputs + 1);
    EXPECT_EQ(s.nextAnswer, row.answers + 1);
    EXPECT_EQ(s.nextLabel, row.labels + 1);
    EXPECT_EQ(std::make_pair(s.Input(1).left, s.Input(1).top), row.t1);
    EXPECT_EQ(std::make_pair(s.Answer(row.answers).left, s.Answer(row.answers).top), row.lastAnswer);
    EXPECT_EQ(std::make_pair(s.Label(1).left, s.Label(1).top), row.l1);
    // Texts untouched; the widgets show the boxes and the answers' selectors.
    EXPECT_EQ(s.InputText(1), "");
    EXPECT_EQ(s.AnswerText(1), "0");
    EXPECT_EQ(s.ActiveAnswer(), 0);
    EXPECT_TRUE(Child(canvas, "T1")->isVisible());
    EXPECT_EQ(Child(canvas, "T1")->pos(), Twips::ToPixels(row.t1.first, row.t1.second));
    // With 3 answers, "Option3" must be shown and "Option4" hidden, so exactly the template's
    // answers have selectors.
    EXPECT_TRUE(Child(canvas, QStringLiteral("Option%1").arg(row.answers).toLatin1().constData())->isVisible());
    EXPECT_FALSE(Child(canvas, QStringLiteral("Option%1").arg(row.answers + 1).toLatin1().constData())->isVisible());
    EXPECT_FALSE(window_->taskBar()->SwitchToScheme()->isEnabled());
    // The history starts from the template: undoing the first edit gives the template back.
    const Scheme laid = s;
    EXPECT_FALSE(HistoryOf(canvas).CanUndo());
    // Any recorded edit would serve here. Showing the grid is one that changes the scheme.
    HistoryOf(canvas).Record("Grid Lines", [&] { Writable(canvas).SetGridShown(true); });
    ASSERT_TRUE(HistoryOf(canvas).Undo());
    EXPECT_EQ(canvas->scheme(), laid);
  }
}

TEST_F(StartPageTest, EverySampleLoadsAndCalculatesWithoutErrors) {
  QDir install(InstallationFolder());
  Started();
  for (const texts::Sample& sample : texts::kSamples) {
    SCOPED_TRACE(sample.file);
    // Each sample is the listed name plus ".Tbx" in the installation folder, with a companion file
    // that adds "2".
    const QString scheme = install.filePath(QString::fromLatin1(sample.file) + QStringLiteral(".Tbx"));
    ASSERT_TRUE(QFile::exists(scheme));
    ASSERT_TRUE(QFile::exists(scheme + QLatin1Char('2')));
    QFile file(scheme);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The hash is taken before the sample is opened, so the comparison at the end proves that
    // loading and calculating did not rewrite it.
    const QByteArray hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    file.close();

    window_->ShowStartPage();
    // The caption's object name is "lblSample" followed by the sample's file name.
    QWidget* caption = Child(Page(), (QByteArray("lblSample") + sample.file).constData());
    EXPECT_EQ(static_cast<QLabel*>(caption)->text(), QTr(sample.caption));
    Click(caption);
    Settle();
    // Any message box raised while loading or calculating would fail here.
    EXPECT_TRUE(messages_.messages.empty());
    ASSERT_NE(window_->canvas(), nullptr);
    EXPECT_EQ(Page(), nullptr);
    EXPECT_TRUE(window_->taskBar()->SwitchToScheme()->isEnabled());
    const Scheme& s = window_->canvas()->scheme();
    EXPECT_TRUE(s.Heading().shown);
    int answers = 0;
    for (int n = 1; n <= Scheme::kAnswers; ++n) {
      if (!s.Answer(n).inUse) continue;
      ++answers;
      const std::string& text = s.AnswerText(n);
      EXPECT_FALSE(text.empty()) << n;
      // An answer text fails the check if it starts with '*' or contains "Error" or "Missing".
      // Each such answer must also have a formula longer than two characters.
      EXPECT_NE(text.front(), '*') << n << " " << text;
      EXPECT_EQ(text.find("Error"), std::string::npos) << n << " " << text;
      EXPECT_EQ(text.find("Missing"), std::string::npos) << n << " " << text;
      EXPECT_GT(s.Formula(n).size(), 2u) << n;
    }
    EXPECT_GE(answers, 4);
    // Every answer and input has a label that explains it.
    int labels = 0;
    // Only labels that are in use and carry text are counted.
    for (int n = 1; n <= Scheme::kLabels; ++n) labels += s.Label(n).inUse && !s.Label(n).text.empty();
    // At least four explaining labels beyond one per answer. With 4 answers, 8 labels are needed.
    EXPECT_GE(labels, answers + 4);

    // The shipped file is only read.
    QFile again(scheme);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(again.readAll(), QCryptographicHash::Sha256), hash);
  }
}

TEST_F(StartPageTest, MissingSampleSaysInvalidAndKeepsTheOpenScheme) {
  QTemporaryDir empty;
  // The installation folder now points at an empty folder, so no sample file can be found.
  SetInstallationFolderForTesting(empty.path());
  Started();
  // Opens a scheme first, so the test can check that the failed sample leaves it in front.
  window_->NewScheme();
  Settle();
  SchemeCanvas* open = window_->canvas();
  window_->ShowStartPage();
  Click(Child(Page(), "lblSamplePackaging"));
  Settle();
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].title, QStringLiteral("Tabulix"));
  EXPECT_EQ(messages_.messages[0].text, QTr(texts::kInvalid));
  // The same canvas object is still the current one. No new scheme replaced it.
  EXPECT_EQ(window_->canvas(), open);
}

TEST_F(StartPageTest, QuickHelpOpensWithItsTextsAndCloses) {
  Started();
  Click(Child(Page(), "lblQuickHelp"));
  QuickHelpWindow* quick = window_->schemeCommands().QuickHelp();
  ASSERT_NE(quick, nullptr);
  EXPECT_TRUE(quick->isVisible());
  EXPECT_EQ(quick->TitleStrip()->text(), QTr(texts::kQuickHelp));
  EXPECT_EQ(quick->ClosePicture()->toolTip(), QStringLiteral("Close dialog"));
  QStringList shown;
  for (QLabel* label : quick->Body()->findChildren<QLabel*>()) shown << label->text();
  // Each quick-help line must appear, in its translated form, as the text of some label in the
  // body.
  for (const UiText& line : texts::kQuickLines) EXPECT_TRUE(shown.contains(QTr(line))) << line.source;
  EXPECT_TRUE(shown.contains(QTr(texts::kExampleInput)));
  EXPECT_TRUE(shown.contains(QTr(texts::kExampleAnswer)));
  QTest::keyClick(quick, Qt::Key_Escape);
  EXPECT_FALSE(quick->isVisible());
  // The start page stays behind the quick help, so its picture can show the same window object
  // again.
  Click(Child(Page(), "imgQuickHelp"));
  EXPECT_TRUE(quick->isVisible());
}

}  // namespace
}  // namespace tabulix::test
