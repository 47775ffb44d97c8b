// Windows that belong to the open scheme go with it, and the main window's commands follow what
// is open: the save dialog closes with its canvas, a closed graph window hands the document area
// back, "Shared" > "Save" and Ctrl+S are usable only when saving is, the start page's "Open" and
// "Delete" show only for a chosen entry, and the file dialogs' filter.
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <functional>

#include "canvas/scheme_canvas.h"
#include "graph/graph_window.h"
#include "platform/chrome_button.h"
#include "shell/start_page.h"
#include "shell/chrome.h"
#include "shell/file_texts.h"
#include "shell/save_dialog.h"
#include "shell/scheme_commands.h"
#include "shell/shared_menu.h"
#include "files_fixture.h"
#include "persistence/format_registry.h"

namespace tabulix::test {
namespace {

namespace texts = file_texts;

// The filter the shared scheme's file dialogs offer: its format's, from the format registry.
QString SharedSchemeFilter() {
  // The shared format is looked up in the registry and its filter converted to a QString.
  return QString::fromStdString(persistence::FindFormat(persistence::kSharedFormat)->Filter());
}

class DocumentLife : public FilesFixture {
 protected:
  SchemeCanvas& NewScheme() {
    // An existing main window is reused, so this can be called several times in one test without
    // starting another program.
    MainWindow& w = window_ ? *window_ : Started();
    w.NewScheme();
    Settle();
    EXPECT_NE(w.canvas(), nullptr);
    return *w.canvas();
  }
  SaveDialog* OpenSaveDialog() {
    // Image4 is the canvas's save tool. Clicking it should leave a visible dialog reachable
    // through ActiveSaveDialog.
    Click(Child(window_->canvas(), "Image4"));
    SaveDialog* dialog = window_->schemeCommands().ActiveSaveDialog();
    EXPECT_TRUE(dialog && dialog->isVisible());
    return dialog;
  }
  // This is the document area's active sub-window, or nullptr when none is active.
  QMdiSubWindow* Active() const { return window_->mdiArea()->activeSubWindow(); }
  // Only plain files are counted; subfolders such as "resource" are not.
  int FilesIn(const QString& folder) const { return QDir(folder).entryList(QDir::Files).size(); }
};

TEST_F(DocumentLife, TheSaveDialogClosesWithItsCanvasHoweverTheCanvasCloses) {
  const struct {
    const char* how;
    std::function<void(MainWindow&)> close;
  } ways[] = {
      {"its close tool", [](MainWindow& w) { Click(Child(w.canvas(), "Image5")); }},
      {"New Scheme", [](MainWindow& w) { w.NewScheme(); }},
      {"a template", [](MainWindow& w) { w.schemeCommands().BuildTemplate(3); }},
      {"another scheme opened", [](MainWindow& w) { w.schemeCommands().OpenSample(QStringLiteral("FieldPlanting")); }},
  };
  // All four ways share one main window: each run opens a fresh scheme and save dialog, then
  // closes that canvas its own way.
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    NewScheme();
    SaveDialog* dialog = OpenSaveDialog();
    ASSERT_NE(dialog, nullptr);
    way.close(*window_);
    Settle();
    EXPECT_FALSE(dialog->isVisible());
  }
}

TEST_F(DocumentLife, ASaveWithNoOpenSchemeSaysSoAndWritesNothing) {
  NewScheme();
  SaveDialog* dialog = OpenSaveDialog();
  // The canvas closes while its dialog is still held; saving through that dialog must then report
  // that there is no scheme.
  window_->CloseCanvas();
  Settle();
  const int before = FilesIn(home_.DataFolder());
  dialog->nameField()->setText(QStringLiteral("Plan"));
  dialog->SaveTemplate();
  EXPECT_EQ(messages_.Texts(), QStringList{QTr(texts::kNoSchemeToSave)});
  EXPECT_EQ(FilesIn(home_.DataFolder()), before);
  EXPECT_FALSE(dialog->isVisible());

  // The shared save, asked for directly, says the same and asks for no file.
  int asked = 0;
  // Both file-dialog callbacks count their calls and return an empty name. A count still at 0
  // proves SaveShared stops before asking for a file.
  window_->schemeCommands().SetFileDialogs(
      {[&](QWidget*, const QString&, const QString&, const QString&) { return ++asked, QString(); },
       [&](QWidget*, const QString&, const QString&, const QString&) { return ++asked, QString(); }});
  window_->schemeCommands().SaveShared();
  EXPECT_EQ(asked, 0);
  // The second "no scheme" message shows SaveShared reports the same text as the dialog did.
  EXPECT_EQ(messages_.Texts(), (QStringList{QTr(texts::kNoSchemeToSave), QTr(texts::kNoSchemeToSave)}));
}

TEST_F(DocumentLife, ClosingTheGraphShowsTheDocumentStillOpenAndPrintReachesIt) {
  // There are two passes, one over a scheme and one over the start page. Resetting window_ makes
  // each pass start the program again.
  for (bool scheme : {true, false}) {
    SCOPED_TRACE(scheme ? "a scheme open" : "the start page open");
    window_.reset();
    int printed = 0;
    // The printer setup is counted and answers false, so no print job follows.
    Window().SetPrinterSetup([&](QPrinter&) { return ++printed, false; });
    MainWindow& w = Started();
    if (scheme) NewScheme();
    // Both branches are cast to QWidget* so the conditional has one type.
    QWidget* document = scheme ? static_cast<QWidget*>(w.canvas()) : static_cast<QWidget*>(w.startPage());
    ASSERT_NE(document, nullptr);
    w.ShowGraph();
    Settle();
    ASSERT_EQ(Active()->widget(), w.graphWindow());
    // After the graph's close button and Settle, the graph window is gone. The document's
    // sub-window must be the active one again, visible and maximised.
    Click(Child(w.graphWindow(), "CloseGraph"));
    Settle();
    EXPECT_EQ(w.graphWindow(), nullptr);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->widget(), document);
    EXPECT_TRUE(Active()->isVisible());
    EXPECT_TRUE(Active()->isMaximized());
    w.Print();
    // Print reaches the printer setup only when a canvas is the document.
    EXPECT_EQ(printed, scheme ? 1 : 0);  // the start page does not print
  }
}

// The Save entry follows whether a canvas is open. A click while it is off neither asks for a file
// nor shows a message, as the empty message list at the end confirms.
TEST_F(DocumentLife, SharedSaveIsUsableOnlyWhileASchemeIsOpen) {
  MainWindow& w = Started();
  int asked = 0;
  w.schemeCommands().SetFileDialogs(
      {[&](QWidget*, const QString&, const QString&, const QString&) { return ++asked, QString(); },
       [&](QWidget*, const QString&, const QString&, const QString&) { return ++asked, QString(); }});
  ChromeButton* save = w.sharedMenu()->SaveEntry();
  // Each choice shows the menu's entries, then clicks Save, the way a user reaches it.
  auto choose = [&] {
    w.sharedMenu()->ShowEntries();
    Click(save);
  };
  EXPECT_FALSE(save->isEnabled());
  choose();
  EXPECT_EQ(asked, 0);
  NewScheme();
  EXPECT_TRUE(save->isEnabled());
  choose();
  EXPECT_EQ(asked, 1);
  Click(Child(w.canvas(), "Image5"));
  Settle();
  EXPECT_FALSE(save->isEnabled());
  choose();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(messages_.Texts().isEmpty());
}

// The brightest colour of the entry's text as drawn (the glyphs' full-coverage pixels).
QColor BrightestText(QWidget* entry) {
  const QImage image = entry->grab().toImage();
  // The search starts from the bar colour, so a widget with no lighter pixel returns the bar
  // colour itself.
  QColor brightest = chrome::kBar;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // A strict comparison keeps the first pixel found at the highest lightness.
      if (c.lightness() > brightest.lightness()) brightest = c;
    }
  return brightest;
}

// Light on dark: the difference of lightness between the text and the bar.
int Contrast(const QColor& text) { return text.lightness() - chrome::kBar.lightness(); }

TEST_F(DocumentLife, ASharedEntryThatIsOffReadsAsOffOnTheBar) {
  MainWindow& w = Started();
  SharedMenu* menu = w.sharedMenu();
  menu->ShowEntries();
  ASSERT_FALSE(menu->SaveEntry()->isEnabled());
  const QColor open = BrightestText(menu->OpenEntry());
  const QColor off = BrightestText(menu->SaveEntry());
  EXPECT_EQ(open, chrome::kBarText);
  EXPECT_EQ(off, chrome::OffText(chrome::kBar, chrome::kBarText));
  // At a glance: the entry that is off stands out from the bar by half as much as "Open" or
  // less, yet is still there to read.
  EXPECT_LE(Contrast(off) * 2, Contrast(open) + 2);
  EXPECT_GE(Contrast(off) * 3, Contrast(open));
  NewScheme();
  menu->ShowEntries();
  // Once a scheme is open, the Save entry is drawn in the full bar text colour.
  EXPECT_EQ(BrightestText(menu->SaveEntry()), chrome::kBarText);
}

TEST_F(DocumentLife, CtrlSFollowsTheSaveSchemeTool) {
  SchemeCanvas& canvas = NewScheme();
  // Check3 switches the save tool Image4 on and off. Ctrl+S is expected to open a save dialog only
  // while Image4 is enabled.
  auto* build = Child<QCheckBox>(&canvas, "Check3");
  auto ctrlS = [&] {
    // The key goes to the main window, and ctrlS reports whether a save dialog ended up visible.
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    Settle();
    SaveDialog* dialog = window_->schemeCommands().ActiveSaveDialog();
    return dialog && dialog->isVisible();
  };
  build->click();
  ASSERT_FALSE(Child(&canvas, "Image4")->isEnabled());
  EXPECT_FALSE(ctrlS());
  build->click();
  ASSERT_TRUE(Child(&canvas, "Image4")->isEnabled());
  EXPECT_TRUE(ctrlS());
}

TEST_F(DocumentLife, OpenAndDeleteShowOnlyWhileAnEntryIsChosen) {
  for (const char* name : {"Plan.Tbx", "Budget.Tbx"}) {
    QDir().mkpath(home_.DataFolder() + QStringLiteral("/resource"));
    // Opening the file for writing creates it empty, which is enough for it to be listed.
    QFile file(Data(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  MainWindow& w = Started();
  StartPage* page = w.startPage();
  auto* list = page->SchemeList();
  QWidget* open = Child(page, "lblOpen");
  QWidget* remove = Child(page, "lblDelete");
  // The pair holds the visibility of "Open" and of "Delete", in that order.
  auto shown = [&] { return std::make_pair(open->isVisible(), remove->isVisible()); };
  EXPECT_EQ(shown(), std::make_pair(false, false));
  ClickEntry(list, QStringLiteral("Plan.Tbx"));
  EXPECT_EQ(shown(), std::make_pair(true, true));
  // After ShowStartPage the same page object is still used, but its list is read again and nothing
  // is chosen.
  w.ShowStartPage();  // the top bar's "Open": the list is read again, nothing chosen
  EXPECT_EQ(page->SelectedName(), QString());
  EXPECT_EQ(shown(), std::make_pair(false, false));
  ClickEntry(list, QStringLiteral("Budget.Tbx"));
  EXPECT_EQ(shown(), std::make_pair(true, true));
  const QRect at = list->visualItemRect(list->findItems(QStringLiteral("Budget.Tbx"), Qt::MatchExactly).front());
  // A Ctrl+click on the entry already chosen takes the choice back, leaving no selected name and
  // both captions hidden.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, at.center());  // the choice taken back
  EXPECT_EQ(page->SelectedName(), QString());
  EXPECT_EQ(shown(), std::make_pair(false, false));
}

TEST_F(DocumentLife, HoverFramesOnOpenAndDeleteGoWhenThePointerLeaves) {
  MainWindow& w = Started();
  for (const char* name : {"lblOpen", "lblDelete"}) {
    auto* button = Child<ChromeButton>(w.startPage(), name);
    // Local, window and screen positions are all (2, 2). The event is sent straight to the button,
    // so no real pointer is needed.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(button->Highlighted()) << name;
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_FALSE(button->Highlighted()) << name;
  }
}

// Both 8-input template pictures share one column, and the upper one ends at or above the lower
// one's top. The loop then checks all 15 pairs of the six pictures for overlap.
TEST_F(DocumentLife, TheTwoEightInputTemplatesAreTheUpperAndTheLowerPicture) {
  MainWindow& w = Started();
  QWidget* upper = Child(w.startPage(), "imgTemplate5");
  QWidget* lower = Child(w.startPage(), "imgTemplate6");
  EXPECT_EQ(upper->toolTip(), QStringLiteral("8 Input - 2 Answer"));
  EXPECT_EQ(lower->toolTip(), QStringLiteral("8 Input - 2 Answer"));
  EXPECT_EQ(upper->x(), lower->x());
  // QRect::bottom() is top + height - 1, so this allows the two pictures to touch but not overlap.
  EXPECT_LT(upper->geometry().bottom(), lower->y());
  // No two pictures overlap.
  for (int a = 1; a <= 6; ++a)
    for (int b = a + 1; b <= 6; ++b)
      EXPECT_FALSE(Child(w.startPage(), QStringLiteral("imgTemplate%1").arg(a).toLatin1().constData())
                       ->geometry()
                       .intersects(Child(w.startPage(), QStringLiteral("imgTemplate%1").arg(b).toLatin1().constData())
                                       ->geometry()))
          << a << " " << b;
}

TEST_F(DocumentLife, TheSchemeFilterReadsPlainlyAndMatchesAnyLetterCase) {
  // Three case variants of ".tbx" must be shown, while "a.tbx2" and "d.txt" are filtered out.
  EXPECT_EQ(SharedSchemeFilter(), QStringLiteral("Tabulix scheme (*.tbx)"));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QStringList schemes{QStringLiteral("a.tbx"), QStringLiteral("b.Tbx"), QStringLiteral("c.TBX")};
  for (const QString& name : schemes + QStringList{QStringLiteral("a.tbx2"), QStringLiteral("d.txt")}) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // The program's own file dialog (the one used where the desktop offers none).
  QFileDialog dialog(nullptr, QTr(texts::kOpenSharedTitle), folder.path(), SharedSchemeFilter());
  // The non-native dialog is forced so that its model and list view exist as child objects to
  // inspect.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* model = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  const QModelIndex root = model->index(folder.path());
  // The file system model fills in the background, so the check is retried until the folder is
  // fully fetched and has rows.
  QTRY_VERIFY(!model->canFetchMore(root) && model->rowCount(root) > 0);
  QStringList shown;
  auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  ASSERT_NE(view, nullptr);
  // The list view reads a filtered model, and its row count is retried until it equals the three
  // scheme files.
  QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) == static_cast<int>(schemes.size()));
  for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
    shown << view->model()->index(r, 0, view->rootIndex()).data().toString();
  // Sorting makes the comparison independent of the view's order; the expected list is already in
  // a, b, c order.
  shown.sort();
  EXPECT_EQ(shown, schemes);
}

}  // namespace
}  // namespace tabulix::test
