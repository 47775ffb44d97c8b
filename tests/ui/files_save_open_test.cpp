// Saving and opening as the user does it: the save dialog, the start page's list, the shared
// save and open through the file-dialog seam, and a refused file.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "canvas/canvas_parts.h"
#include "canvas/scheme_canvas.h"
#include "persistence/file_names.h"
#include "shell/start_page.h"
#include "shell/file_texts.h"
#include "platform/translations.h"
#include "shell/save_dialog.h"
#include "shell/scheme_commands.h"
#include "shell/shared_menu.h"
#include "shell/side_panel.h"
#include "shell/task_bar.h"
#include "shell/top_bar.h"
#include "files_fixture.h"
#include "../support/document_access.h"
#include "persistence/format_registry.h"

namespace tabulix::test {
namespace {

namespace texts = file_texts;

// The filter the shared scheme's file dialogs offer: its format's, from the format registry.
QString SharedSchemeFilter() {
  return QString::fromStdString(persistence::FindFormat(persistence::kSharedFormat)->Filter());
}

class FilesTest : public FilesFixture {
 protected:
  static QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Copies the fixture "Plan" into the data folders under `name` (scheme file name as listed).
  void CopyPlan(const QString& listed) {
    const QString from = QStringLiteral(TABULIX_FIXTURES "/schemes/Plan.Tbx");
    ASSERT_TRUE(QFile::copy(from, Data(listed)));
    ASSERT_TRUE(QFile::copy(from + QLatin1Char('2'), Resource(listed + QLatin1Char('2'))));
    ASSERT_TRUE(QFile::copy(from + QLatin1Char('3'), Resource(listed + QLatin1Char('3'))));
  }

  // The program started and a new scheme open.
  SchemeCanvas& NewScheme() {
    MainWindow& w = Started();
    Click(Child(w.startPage(), "lblNewScheme"));
    Settle();
    EXPECT_NE(w.canvas(), nullptr);
    return *w.canvas();
  }
  // Clicks the canvas tool "Save Scheme"; the save dialog opens.
  SaveDialog& ActiveSaveDialog() {
    Click(Child(window_->canvas(), "Image4"));
    SaveDialog* dialog = window_->schemeCommands().ActiveSaveDialog();
    EXPECT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    return *dialog;
  }
  // Types `name` into the save dialog's name field (clicked first) and clicks "Save Template".
  void SaveAs(const QString& name) {
    SaveDialog& dialog = ActiveSaveDialog();
    Click(dialog.nameField());
    QTest::keyClicks(dialog.nameField(), name);
    Click(Child(&dialog, "cmdSaveTemplate"));
  }
  // Clicks `listed` in the start page's list, then "Open".
  void OpenFromStartPage(const QString& listed) {
    if (!window_->startPage()) window_->ShowStartPage();
    StartPage* page = window_->startPage();
    ClickEntry(page->SchemeList(), listed);
    Click(Child(page, "lblOpen"));
    Settle();
  }
  static void UseInput(Scheme& s, int n, const char* text, double left, double top) {
    s.EditInput(n, [&](InputBox& b) {
      b.inUse = true;
      b.left = left;
      b.top = top;
    });
    s.SetInputText(n, text);
  }
};

// A scheme with something in every field the files keep, edited as the canvas edits it.
void FillScheme(SchemeEditor& editor) {
  Scheme& s = editor.scheme();
  // Formulas first: the inputs' new texts then recalculate the answers.
  s.SetFormula(1, "((I1 * I3) + (I1SQ))");
  s.SetFormula(2, "(A1 / 2) - I1");
  s.EditAnswer(1, [](AnswerBox& b) { b.inUse = true, b.left = 1800, b.top = 3100; });
  s.EditAnswer(2, [](AnswerBox& b) { b.inUse = true, b.left = 3300, b.top = 3100; });
  s.EditInput(1, [](InputBox& b) { b.inUse = true, b.left = 1800, b.top = 1900; });
  editor.SetInputText(1, "12.5");
  s.EditInput(3, [](InputBox& b) { b.inUse = true, b.left = 3300, b.top = 1900; });
  editor.SetInputText(3, "-.25");
  s.EditLabel(1, [](LabelBox& l) {
    l.inUse = true, l.text = "Length", l.left = 1900, l.top = 1420, l.width = 1500, l.border = true, l.bold = true;
    l.align = Align::Left, l.graphical = true, l.back = tabulix::colours::kGraphicalLabel;
  });
  s.EditLabel(2, [](LabelBox& l) { l.inUse = true, l.text = "Inside", l.left = 5000, l.top = 5000; });
  s.EditGroup(1, [](GroupBox& g) { g.shown = true, g.left = 4800, g.top = 4800, g.width = 2000, g.height = 1000; });
  s.EditHeading([](HeadingBox& h) { h.shown = true, h.text = "Round trip"; });
  s.EditPie([](PlacedPie& p) {
    p.shown = true, p.left = 7000, p.top = 2500;
    p.legendNames[0] = "Rent", p.legendValues[0] = "40";
    p.legendNames[1] = "Food", p.legendValues[1] = "60";
  });
  s.Formulas().sections[0] = "40";
  s.Formulas().sections[1] = "60";
}

// What a reopened scheme must show of FillScheme's content.
void ExpectFilledScheme(const Scheme& s) {
  EXPECT_EQ(s.InputText(1), " 12.5");
  EXPECT_EQ(s.InputText(3), "-.25");
  EXPECT_FALSE(s.Input(2).inUse);
  EXPECT_EQ(s.Input(3).left, 3300);
  EXPECT_EQ(s.Input(3).top, 1900);
  EXPECT_EQ(s.Formula(1), "((I1 * I3) + (I1SQ))");
  EXPECT_EQ(s.Formula(2), "(A1 / 2) - I1");
  EXPECT_EQ(s.AnswerText(1), "153.125");    // 12.5 * -.25 + 156.25
  EXPECT_EQ(s.AnswerText(2), "64.0625");
  EXPECT_TRUE(s.Answer(2).inUse);
  EXPECT_EQ(s.nextInput, 3);  // two inputs shown
  EXPECT_EQ(s.nextAnswer, 3);
  EXPECT_EQ(s.nextLabel, 3);
  const LabelBox& length = s.Label(1);
  EXPECT_EQ(length.text, "Length");
  EXPECT_EQ(length.width, 1500);
  EXPECT_TRUE(length.border && length.bold && length.graphical);
  EXPECT_EQ(length.align, Align::Left);
  EXPECT_EQ(s.Label(2).back, tabulix::colours::kGroupFill);  // inside the grouping box
  EXPECT_TRUE(s.Group(1).shown);
  EXPECT_EQ(s.Group(1).width, 2000);
  EXPECT_TRUE(s.Heading().shown);
  EXPECT_EQ(s.Heading().text, "Round trip");
  EXPECT_TRUE(s.Pie().shown);
  EXPECT_EQ(s.Pie().left, 7000);
  EXPECT_EQ(s.Pie().legendNames[1], "Food");
  EXPECT_EQ(s.Pie().legendValues[1], "60");
  EXPECT_EQ(s.Formulas().sections[0], " 40");
  EXPECT_EQ(s.Formulas().sections[1], " 60");
}

TEST_F(FilesTest, SavedSchemeReopensFromTheStartPageWithEveryField) {
  SchemeCanvas& canvas = NewScheme();
  FillScheme(EditorOf(canvas));
  SaveAs(QStringLiteral("Trip"));
  EXPECT_FALSE(window_->schemeCommands().ActiveSaveDialog()->isVisible());
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_TRUE(QFile::exists(Data(QStringLiteral("Trip.Tbx"))));
  EXPECT_TRUE(QFile::exists(Resource(QStringLiteral("Trip.tbx2"))));
  EXPECT_TRUE(QFile::exists(Resource(QStringLiteral("Trip.Tbx3"))));

  window_->CloseCanvas();
  Settle();
  OpenFromStartPage(QStringLiteral("Trip.Tbx"));
  ASSERT_NE(window_->canvas(), nullptr);
  EXPECT_EQ(window_->startPage(), nullptr);
  EXPECT_TRUE(window_->taskBar()->SwitchToScheme()->isEnabled());
  ExpectFilledScheme(window_->canvas()->scheme());
  // The widgets show the model.
  SchemeCanvas* reopened = window_->canvas();
  EXPECT_EQ(Child<QLineEdit>(reopened, "T1")->text(), QStringLiteral(" 12.5"));
  EXPECT_FALSE(Child(reopened, "T2")->isVisible());
  EXPECT_EQ(Child<QLineEdit>(reopened, "A1")->text(), QStringLiteral("153.125"));
  EXPECT_TRUE(Child(reopened, "Option2")->isVisible());
}

TEST_F(FilesTest, NewNameWritesTheMarkerAndClearsTheFlagListEntryReusesItsFiles) {
  SchemeCanvas& canvas = NewScheme();
  UseInput(Writable(canvas), 1, "5", 1800, 1900);
  window_->SetGraphPending(true);
  SaveAs(QStringLiteral("Plan"));
  EXPECT_TRUE(QFile::exists(Resource(QStringLiteral("Plan.Grf"))));
  EXPECT_FALSE(window_->GraphPending());

  // Clicking the listed entry and saving: the listed name with "2" and "3", no marker.
  QFile::remove(Resource(QStringLiteral("Plan.Grf")));
  const QByteArray firstSave = Bytes(Data(QStringLiteral("Plan.Tbx")));
  window_->SetGraphPending(true);
  Writable(canvas).SetInputText(1, "7");
  SaveDialog& dialog = ActiveSaveDialog();
  ClickEntry(dialog.SchemeList(), QStringLiteral("Plan.Tbx"));
  EXPECT_EQ(dialog.nameField()->text(), QStringLiteral("Plan.Tbx"));
  // Enter in the name field saves.
  QTest::keyClick(dialog.nameField(), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_NE(Bytes(Data(QStringLiteral("Plan.Tbx"))), firstSave);
  EXPECT_TRUE(QFile::exists(Resource(QStringLiteral("Plan.Tbx3"))));
  EXPECT_FALSE(QFile::exists(Resource(QStringLiteral("Plan.Grf"))));
  EXPECT_TRUE(window_->GraphPending());
  EXPECT_EQ(QDir(home_.DataFolder()).entryList({QStringLiteral("Plan*")}, QDir::Files),
            QStringList{QStringLiteral("Plan.Tbx")});
  // Plan.Tbx2 is the record file Plan.tbx2 of the first save: names in the data folders are
  // matched without regard to case, so it is replaced, not joined by a second one.
  QStringList companions =
      QDir(home_.DataFolder() + QStringLiteral("/resource")).entryList({QStringLiteral("Plan*")}, QDir::Files);
  companions.sort();
  EXPECT_EQ(companions, (QStringList{QStringLiteral("Plan.Tbx3"), QStringLiteral("Plan.tbx2")}));
}

TEST_F(FilesTest, NameFieldHintEmptyNameAndEscape) {
  SchemeCanvas& canvas = NewScheme();
  UseInput(Writable(canvas), 1, "5", 1800, 1900);
  // Opened: the hint in grey, the keyboard elsewhere; saved as it stands, blanks included.
  SaveDialog& dialog = ActiveSaveDialog();
  const QString hint = QTr(persistence::kNameFieldHint);
  EXPECT_EQ(dialog.nameField()->text(), hint);
  EXPECT_EQ(dialog.nameField()->palette().color(QPalette::Text), QColor(128, 128, 128));
  EXPECT_FALSE(dialog.nameField()->hasFocus());
  Click(Child(&dialog, "cmdSaveTemplate"));
  EXPECT_TRUE(QFile::exists(Data(hint + QStringLiteral(".Tbx"))));

  // A click empties the field (every time); saving an empty name asks for a file and reopens.
  ActiveSaveDialog();
  QTest::keyClicks(dialog.nameField(), QStringLiteral("x"));
  Click(dialog.nameField());
  EXPECT_EQ(dialog.nameField()->text(), QString());
  EXPECT_EQ(dialog.nameField()->palette().color(QPalette::Text), QColor(0, 0, 0));
  Click(Child(&dialog, "cmdSaveTemplate"));
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].title, QStringLiteral("Tabulix Help"));
  EXPECT_EQ(messages_.messages[0].text, QTr(texts::kPleaseSelect));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.nameField()->text(), hint);

  // Escape closes without saving.
  const QStringList before = QDir(home_.DataFolder()).entryList(QDir::Files);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(QDir(home_.DataFolder()).entryList(QDir::Files), before);
}

TEST_F(FilesTest, ByKeysTheNameIsTypedAtOnceAndTheListOpensWithEnter) {
  SchemeCanvas& canvas = NewScheme();
  UseInput(Writable(canvas), 1, "7", 1800, 1900);
  // Typed right after the dialog opened, the name replaces the hint; Enter saves.
  SaveDialog& dialog = ActiveSaveDialog();
  QWidget* sink = Child(&dialog, "focusSink");
  QTest::keyClick(sink, 'K');  // then the field has the focus
  QTest::keyClicks(dialog.nameField(), QStringLiteral("eys"));
  EXPECT_EQ(dialog.nameField()->text(), QStringLiteral("Keys"));
  EXPECT_EQ(dialog.nameField()->palette().color(QPalette::Text), QColor(0, 0, 0));
  QTest::keyClick(dialog.nameField(), Qt::Key_Return);
  EXPECT_TRUE(QFile::exists(Data(QStringLiteral("Keys.Tbx"))));
  // Reached by Tab, the field lets go of the hint as a click does.
  SaveDialog& again = ActiveSaveDialog();
  QApplication::setActiveWindow(&again);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
  again.nameField()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(again.nameField()->text(), QString());
  again.close();

  // The start page's list: an entry chosen by keys opens with Enter.
  window_->ShowStartPage();
  QListWidget* list = window_->startPage()->SchemeList();
  list->setCurrentRow(0, QItemSelectionModel::NoUpdate);  // as the list reached by Tab shows it
  ASSERT_EQ(list->currentItem()->text(), QStringLiteral("Keys.Tbx"));
  QTest::keyClick(list, Qt::Key_Return);
  Settle();
  ASSERT_NE(window_->canvas(), nullptr);
  EXPECT_EQ(window_->startPage(), nullptr);
  EXPECT_EQ(ValueOf(window_->canvas()->scheme().InputText(1)), 7);
}

TEST_F(FilesTest, FailedSaveKeepsThePreviousFilesAndAsksAgain) {
  SchemeCanvas& canvas = NewScheme();
  UseInput(Writable(canvas), 1, "5", 1800, 1900);
  SaveAs(QStringLiteral("Plan"));
  const QByteArray scheme = Bytes(Data(QStringLiteral("Plan.Tbx")));
  const QByteArray records = Bytes(Resource(QStringLiteral("Plan.tbx2")));
  ASSERT_FALSE(scheme.isEmpty());

  // The graph marker's place is taken by a folder with content: that file cannot be written.
  ASSERT_TRUE(QDir().mkpath(Resource(QStringLiteral("Plan.Grf/inside"))));
  window_->SetGraphPending(true);
  Writable(canvas).SetInputText(1, "9");
  SaveAs(QStringLiteral("Plan"));
  ASSERT_EQ(messages_.Texts(), QStringList{QTr(texts::kPleaseSelect)});
  EXPECT_TRUE(window_->schemeCommands().ActiveSaveDialog()->isVisible());
  EXPECT_EQ(Bytes(Data(QStringLiteral("Plan.Tbx"))), scheme);
  EXPECT_EQ(Bytes(Resource(QStringLiteral("Plan.tbx2"))), records);
  EXPECT_TRUE(window_->GraphPending());
}

TEST_F(FilesTest, RefusedFileLeavesEverythingAsItWasAndSaysWhy) {
  SchemeCanvas& canvas = NewScheme();
  UseInput(Writable(canvas), 1, "5", 1800, 1900);
  CopyPlan(QStringLiteral("Broken.Tbx"));
  QFile::resize(Resource(QStringLiteral("Broken.Tbx2")), 1000);  // a short record file
  window_->ShowStartPage();
  OpenFromStartPage(QStringLiteral("Broken.Tbx"));

  EXPECT_EQ(window_->canvas(), &canvas);
  EXPECT_EQ(canvas.scheme().InputText(1), "5");
  EXPECT_NE(window_->startPage(), nullptr);
  EXPECT_FALSE(QFile::exists(Data(QStringLiteral("LastSession.tbx"))));
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].title, QStringLiteral("Tabulix"));
  EXPECT_TRUE(messages_.messages[0].text.startsWith(QTr(texts::kCannotOpen)));
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("Broken.Tbx2")));
}

TEST_F(FilesTest, InGermanTheReasonFromTheFilesIsGermanAndKeepsTheFormatsNames) {
  struct English {
    ~English() { InstallTranslations({QStringLiteral("en")}); }
  } english;
  ASSERT_EQ(InstallTranslations({QStringLiteral("de-DE")}), QStringLiteral("de"));
  Started();
  CopyPlan(QStringLiteral("Broken.Tbx"));
  QFile::resize(Resource(QStringLiteral("Broken.Tbx2")), 1000);  // a short record file
  window_->ShowStartPage();
  OpenFromStartPage(QStringLiteral("Broken.Tbx"));
  ASSERT_EQ(messages_.messages.size(), 1u);
  const QString text = messages_.messages[0].text;
  EXPECT_TRUE(text.startsWith(QTr(texts::kCannotOpen))) << text.toStdString();
  EXPECT_NE(QTr(texts::kCannotOpen), QString::fromUtf8(texts::kCannotOpen.source));
  EXPECT_TRUE(text.contains(QStringLiteral("Broken.Tbx2: falsche Datensatzlänge"))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("diese hat 1000"))) << text.toStdString();
}

TEST_F(FilesTest, OpeningLastSessionShowsWhatItHeldBeforeTheOpenSchemeIsAutosaved) {
  SchemeCanvas& first = NewScheme();
  UseInput(Writable(first), 1, "111", 1800, 1900);
  window_->CloseCanvas();  // autosaves 111 as LastSession
  Settle();
  window_->NewScheme();
  Settle();
  UseInput(Writable(window_->canvas()), 1, "222", 1800, 1900);
  window_->ShowStartPage();
  OpenFromStartPage(QStringLiteral("LastSession.tbx"));
  ASSERT_NE(window_->canvas(), nullptr);
  EXPECT_EQ(window_->canvas()->scheme().InputText(1), " 111");
  // The closed scheme is the new LastSession.
  window_->CloseCanvas();
  Settle();
  OpenFromStartPage(QStringLiteral("LastSession.tbx"));
  EXPECT_EQ(window_->canvas()->scheme().InputText(1), " 111");
}

TEST_F(FilesTest, SharedSaveAndOpenRoundTripThroughTheFileDialogs) {
  SchemeCanvas& canvas = NewScheme();
  FillScheme(EditorOf(canvas));
  QTemporaryDir share;
  const QString chosen = share.filePath(QStringLiteral("plan.tbx"));
  QStringList asked;
  FileDialogs dialogs;
  QString answer = chosen;
  auto ask = [&](QWidget*, const QString& title, const QString& folder, const QString& filter) {
    asked << title << filter;
    EXPECT_EQ(folder, QDir::currentPath());
    return answer;
  };
  dialogs.open = ask;
  dialogs.save = ask;
  window_->schemeCommands().SetFileDialogs(dialogs);
  SharedMenu* menu = window_->sharedMenu();

  // Hovering "Shared" shows both entries; choosing one hides them.
  emit window_->topBar()->Caption(QStringLiteral("Shared"))->hovered();
  EXPECT_TRUE(menu->OpenEntry()->isVisible() && menu->SaveEntry()->isVisible());
  Click(menu->SaveEntry());
  EXPECT_FALSE(menu->OpenEntry()->isVisible() || menu->SaveEntry()->isVisible());
  EXPECT_EQ(asked, (QStringList{QTr(texts::kSaveSharedTitle), SharedSchemeFilter()}));
  EXPECT_EQ(QDir(share.path()).entryList(QDir::Files),
            (QStringList{QStringLiteral("plan.tbx"), QStringLiteral("plan.tbx2"), QStringLiteral("plan.tbx3")}));

  // A new blank scheme, then the shared open brings the shared one back.
  window_->NewScheme();
  Settle();
  asked.clear();
  emit window_->topBar()->Caption(QStringLiteral("Shared"))->hovered();
  window_->ShowStartPage();
  Click(menu->OpenEntry());
  Settle();
  // Both kinds of shared scheme at once, then each alone.
  EXPECT_EQ(asked, (QStringList{QTr(texts::kOpenSharedTitle),
                                QStringLiteral("Tabulix schemes (*.tbx *.tbxz);;") + SharedSchemeFilter() +
                                    QStringLiteral(";;Tabulix scheme to share (*.tbxz)")}));
  ASSERT_NE(window_->canvas(), nullptr);
  ExpectFilledScheme(window_->canvas()->scheme());
  EXPECT_EQ(window_->startPage(), nullptr);
  EXPECT_FALSE(menu->OpenEntry()->isVisible());

  // Cancelling either dialog changes nothing.
  answer.clear();
  SchemeCanvas* open = window_->canvas();
  Click(menu->OpenEntry());
  Click(menu->SaveEntry());
  Settle();
  EXPECT_EQ(window_->canvas(), open);
  EXPECT_EQ(QDir(share.path()).entryList(QDir::Files).size(), 3);
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(FilesTest, SharedMenuShowsOnHoverAndHidesOverTheBarAndThePanel) {
  MainWindow& w = Started();
  SharedMenu* menu = w.sharedMenu();
  ChromeButton* shared = w.topBar()->Caption(QStringLiteral("Shared"));
  EXPECT_FALSE(menu->OpenEntry()->isVisible());
  Click(shared);  // clicking "Shared" itself does nothing
  EXPECT_FALSE(menu->OpenEntry()->isVisible());
  EXPECT_EQ(menu->OpenEntry()->text(), QStringLiteral("Open"));
  EXPECT_EQ(menu->SaveEntry()->text(), QStringLiteral("Save"));
  // Beneath the caption, one under the other.
  EXPECT_EQ(menu->OpenEntry()->x(), shared->x());
  EXPECT_GT(menu->OpenEntry()->y(), shared->y());
  EXPECT_GT(menu->SaveEntry()->y(), menu->OpenEntry()->y());

  auto hover = [](QWidget* target, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
  };
  emit shared->hovered();
  EXPECT_TRUE(menu->OpenEntry()->isVisible());
  hover(w.topBar(), QPoint(w.topBar()->width() / 2, 2));
  EXPECT_FALSE(menu->OpenEntry()->isVisible());
  emit shared->hovered();
  hover(w.sidePanel(), QPoint(w.sidePanel()->width() / 2, w.sidePanel()->height() - 3));
  EXPECT_FALSE(menu->SaveEntry()->isVisible());
}

}  // namespace
}  // namespace tabulix::test
