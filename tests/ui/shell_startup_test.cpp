// Start-up of the main window: the data folders, the start page and the chrome's first state.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <map>

#include "shell/chrome.h"
#include "shell/start_page.h"
#include "shell/side_panel.h"
#include "shell/task_bar.h"
#include "shell/texts.h"
#include "shell/top_bar.h"
#include "shell_fixture.h"

namespace tabulix::test {
namespace {

// Every file and folder under `root` with its size and modification time.
std::map<QString, std::pair<qint64, QDateTime>> Snapshot(const QString& root) {
  // Maps each entry's path, relative to `root`, to its size and last-modified time. Comparing two
  // snapshots shows anything added, removed, resized or rewritten.
  std::map<QString, std::pair<qint64, QDateTime>> out;
  // Hidden entries are included and subdirectories are walked, so nested and dot files count too.
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    out[QDir(root).relativeFilePath(it.filePath())] = {it.fileInfo().size(), it.fileInfo().lastModified()};
  }
  return out;
}

// Lists names sorted by name, including hidden entries but not "." and "..". The fixed order makes
// list comparisons exact.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

using StartUp = ShellTest;

TEST_F(StartUp, FirstStartCreatesTheDataFoldersWithTheirFixedFiles) {
  Started();
  // A first start must leave exactly these four entries, in name order.
  EXPECT_EQ(Entries(home_.DataFolder()),
            (QStringList{QStringLiteral("MRK.txt"), QStringLiteral("image1964.bmp"), QStringLiteral("image196401.bmp"),
                         QStringLiteral("resource")}));
  EXPECT_EQ(Entries(home_.DataFolder() + QStringLiteral("/resource")), QStringList{QStringLiteral("MRL.txt")});
  // The marker MRK.txt is created empty.
  EXPECT_EQ(QFileInfo(home_.DataFolder() + QStringLiteral("/MRK.txt")).size(), 0);
  for (const char* bitmap : {"/image1964.bmp", "/image196401.bmp"}) {
    // Each bitmap must decode as a BMP, not merely exist.
    QImage image(home_.DataFolder() + QLatin1String(bitmap), "BMP");
    EXPECT_FALSE(image.isNull()) << bitmap;
  }
}

TEST_F(StartUp, ExistingDataFolderIsLeftUntouched) {
  // A user's folder: a saved scheme but no marker files.
  ASSERT_TRUE(QDir().mkpath(home_.DataFolder() + QStringLiteral("/resource")));
  for (const char* name : {"/Plan.Tbx", "/resource/Plan.tbx2"}) {
    QFile file(home_.DataFolder() + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\n");
  }
  // The snapshot covers DataHome, the parent folder, so new folders created anywhere under it
  // would also show.
  const auto before = Snapshot(home_.DataHome());
  Started();
  EXPECT_EQ(Snapshot(home_.DataHome()), before);
}

TEST_F(StartUp, ShowsTheStartPageAndTheChromeInItsFirstState) {
  MainWindow& w = Started();
  EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(w.windowTitle(), QTr(shell_texts::kWindowCaption));
  // At 15 twips per pixel, 14595 / 15 = 973 and 8880 / 15 = 592.
  EXPECT_EQ(w.size(), QSize(973, 592));  // 14595 x 8880 twips

  ASSERT_NE(w.startPage(), nullptr);
  // The start page must be the only MDI subwindow, active and maximised.
  EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(w.mdiArea()->activeSubWindow()->widget(), w.startPage());
  EXPECT_TRUE(w.mdiArea()->activeSubWindow()->isMaximized());
  // The dark panel spans the page's height; "X" stands 800 twips left of its right edge.
  StartPage* page = w.startPage();
  EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("entersPanel"))->height(), page->height());
  // Page width in pixels times 15 gives twips, and "X" sits 800 twips less. For example, a page
  // 900 px wide puts it at 13500 − 800 = 12700 twips.
  EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("lblClose"))->x(), Twips::ToPixels(page->width() * 15.0 - 800));
  EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("imgBlankScheme"))->toolTip(), QStringLiteral("Blank Scheme"));

  // Every top-bar caption must exist and be visible at start.
  for (const QString& caption : {QTr(shell_texts::kShared), QTr(shell_texts::kOpen), QTr(shell_texts::kGraph), QTr(shell_texts::kPrint),
                                 QTr(shell_texts::kOptions), QTr(shell_texts::kHelp), QTr(shell_texts::kAbout)}) {
    auto* c = w.topBar()->Caption(caption);
    ASSERT_NE(c, nullptr) << caption.toStdString();
    EXPECT_TRUE(c->isVisible()) << caption.toStdString();
  }
  // The window starts unmaximised, so only the maximise picture shows.
  EXPECT_TRUE(w.topBar()->MaximisePicture()->isVisible());
  EXPECT_FALSE(w.topBar()->RestorePicture()->isVisible());

  // Both switch buttons start disabled.
  EXPECT_FALSE(w.taskBar()->SwitchToScheme()->isEnabled());
  EXPECT_FALSE(w.taskBar()->SwitchToGraph()->isEnabled());
  auto* lblABox = w.findChild<QLabel*>(QStringLiteral("lblABox"));
  ASSERT_NE(lblABox, nullptr);
  EXPECT_EQ(lblABox->text(), QTr(shell_texts::kNoActiveAnswers));
  EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("lblABoxHint"))->isVisible());
  // This is the same disabled set that closing the canvas produces in the side panel tests.
  for (const char* name : {"equat1", "cmdAnalyze", "cmdClear", "cmdWizard", "LabelBordersMark", "LabelFontBoldMark"})
    EXPECT_FALSE(w.findChild<QWidget*>(QLatin1String(name))->isEnabled()) << name;
}

TEST_F(StartUp, XClosesTheStartPageAndOpenBringsItBack) {
  MainWindow& w = Started();
  QTest::mouseClick(w.startPage()->findChild<QWidget*>(QStringLiteral("lblClose")), Qt::LeftButton);
  // Delivers pending deferred deletions, so a page removed with deleteLater is gone before the
  // pointer check.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w.startPage(), nullptr);
  EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
  // The Open caption brings the start page back in a single new subwindow.
  QTest::mouseClick(w.topBar()->Caption(QTr(shell_texts::kOpen)), Qt::LeftButton);
  ASSERT_NE(w.startPage(), nullptr);
  EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
}

}  // namespace
}  // namespace tabulix::test
