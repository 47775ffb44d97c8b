// The options dialog, the tip of the day, the about dialog and "Help".
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QUrl>

#include "canvas/canvas_parts.h"
#include "platform/installation_folder.h"
#include "platform/translations.h"
#include "shell/dialog_texts.h"
#include "shell/about_dialog.h"
#include "shell/tip_dialog.h"
#include "shell/help_command.h"
#include "shell/options_dialog.h"
#include "shell/texts.h"
#include "shell/top_bar.h"
#include "shell_fixture.h"

namespace tabulix::test {
namespace {

namespace texts = tabulix::dialog_texts;

using Options = ShellTest;

// On a first start the tip dialog is shown and the startup mark is written; the evaluator works in
// degrees, and the options dialog opens with its defaults.
TEST_F(Options, FirstStartShowsTheTipUsesDegreesAndOpensWithTheDefaults) {
  MainWindow& w = Started();
  ASSERT_NE(w.tipDialog(), nullptr);
  EXPECT_TRUE(w.tipDialog()->isVisible());
  EXPECT_EQ(settings_->GetSetting(settings::kFile, settings::kShowTipsAtStartup), QStringLiteral("1"));
  // Sine of 30 degrees is 0.5, which the evaluator writes as ".5"; this shows degrees are the
  // default unit.
  EXPECT_EQ(eval_->Evaluate("1S30"), ".5");

  QTest::mouseClick(w.topBar()->Caption(QTr(shell_texts::kOptions)), Qt::LeftButton);
  OptionsDialog* options = w.optionsDialog();
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->isVisible());
  EXPECT_EQ(options->windowTitle(), QTr(texts::kOptionsWindowTitle));
  EXPECT_EQ(options->TitleStrip()->text(), QTr(texts::kOptionsStrip));
  EXPECT_EQ(options->ClosePicture()->toolTip(), QTr(texts::kCloseOptions));
  // The dialog's position relative to the main window's top-left corner, in global coordinates, is
  // 2700 by 300 twips converted to pixels.
  EXPECT_EQ(options->pos() - w.mapToGlobal(QPoint(0, 0)), Twips::ToPixels(2700, 300));
  EXPECT_TRUE(options->Degrees()->isChecked());
  EXPECT_FALSE(options->Gradians()->isChecked());
  EXPECT_FALSE(options->Radians()->isChecked());
  EXPECT_TRUE(options->ShowTips()->isChecked());
  EXPECT_FALSE(options->AutoSaveGraph()->isChecked());
}

TEST_F(Options, ClosingWritesTheSettingsInOrderAndTheNewUnitTakesEffect) {
  MainWindow& w = Started();
  w.ShowOptions();
  OptionsDialog* options = w.optionsDialog();
  ASSERT_NE(options, nullptr);
  // Three choices change here: the unit becomes radians, tips at startup go off and graph
  // auto-save goes on.
  options->Radians()->click();
  options->ShowTips()->click();
  options->AutoSaveGraph()->click();

  QStringList written;
  // Records each write as "section/key=value" in the order the store receives them.
  settings_->SetWriteObserver([&](const QString& section, const QString& key, const QString& value) {
    written << section + QLatin1Char('/') + key + QLatin1Char('=') + value;
  });
  QTest::mouseClick(options->ClosePicture(), Qt::LeftButton);
  EXPECT_FALSE(options->isVisible());
  // The chosen unit is written as -1 and the other two as 0, with Trig3 first and Trig1 last.
  EXPECT_EQ(written, (QStringList{QStringLiteral("Options/save data=1"), QStringLiteral("Options/Tips=0"),
                                  QStringLiteral("Options/Trig3=-1"), QStringLiteral("Options/Trig2=0"),
                                  QStringLiteral("Options/Trig1=0")}));
  // Clears the observer because its lambda holds a reference to the local `written`, which must
  // not be touched by writes after this test ends.
  settings_->SetWriteObserver({});

  // The evaluator at once (sine of 30 radians), a canvas when it opens.
  EXPECT_EQ(eval_->Evaluate("1S30"), "-.988");
  w.NewScheme();
  ASSERT_NE(w.canvas(), nullptr);
  EXPECT_TRUE(w.canvas()->Parts().angles.radians);
  EXPECT_FALSE(w.canvas()->Parts().angles.degrees);

  // Tips off: the next start shows none.
  window_.reset();
  EXPECT_EQ(Started().tipDialog(), nullptr);
}

// Closing writes only the choices changed in this dialog, so values another copy saved while the
// dialog was open survive.
TEST_F(Options, ClosingKeepsWhatAnotherCopyChoseMeanwhileUnlessChangedHere) {
  MainWindow& w = Started();
  w.ShowOptions();
  OptionsDialog* options = w.optionsDialog();
  ASSERT_NE(options, nullptr);
  // Another copy of the program, with its own store on the same file, chooses "save data" and
  // gradians while this dialog is open.
  {
    // A second store on the same name shares the settings file; the block ends its life once Sync
    // has flushed its writes.
    SettingsStore other(QStringLiteral("tabulix"));
    other.SaveSetting(settings::kOptions, settings::kSaveData, QStringLiteral("1"));
    other.SaveSetting(settings::kOptions, settings::kTrig1, settings::kFalse);
    other.SaveSetting(settings::kOptions, settings::kTrig2, settings::kTrue);
    other.Sync();
  }
  options->ShowTips()->click();  // the one choice made here
  QTest::mouseClick(options->ClosePicture(), Qt::LeftButton);
  // A fresh store reads the file as it stands after the dialog has closed.
  SettingsStore after(QStringLiteral("tabulix"));
  EXPECT_EQ(after.GetSetting(settings::kOptions, settings::kTips), QStringLiteral("0"));
  EXPECT_EQ(after.GetSetting(settings::kOptions, settings::kSaveData), QStringLiteral("1"));
  // The other copy set Trig2 true and Trig1 false, so the angles read back as gradians, not
  // degrees.
  EXPECT_TRUE(after.Angles().gradians);
  EXPECT_FALSE(after.Angles().degrees);
}

// A tips file in a temporary installation folder.
class Tips : public ShellTest {
 protected:
  // Points the installation folder at the temporary folder so the dialog reads the tips file
  // written there; TearDown clears it before the base teardown runs.
  void SetUp() override {
    ShellTest::SetUp();
    SetInstallationFolderForTesting(folder_.path());
  }
  void TearDown() override {
    SetInstallationFolderForTesting(QString());
    ShellTest::TearDown();
  }
  void WriteTips(const QByteArray& content) {
    QFile file(QDir(folder_.path()).filePath(texts::kTipsFile));
    // An ASSERT in a void helper returns only from the helper, not from the test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  // A tip dialog whose random numbers come from `draws`, in turn.
  std::unique_ptr<TipDialog> Tip(std::vector<double> draws) {
    // The counter is shared so every copy of the lambda advances one index; the modulo wraps, so
    // Tip({0.5}) draws 0.5 every time.
    auto next = std::make_shared<size_t>(0);
    return std::make_unique<TipDialog>(*settings_, nullptr, [draws, next] { return draws[(*next)++ % draws.size()]; });
  }
  QTemporaryDir folder_;
};

// Mixed CRLF and LF endings still give three tips, and the trailing newline adds no empty fourth
// tip: draws of 0.5, 0.0, 0.999 and 0.999 pick tips 2, 1, 3 and 3, so a tip can repeat.
TEST_F(Tips, ThreeLineFileShowsTheDrawnTipAndNextTipDrawsAgain) {
  WriteTips("First tip.\r\nSecond tip.\nThird tip.\n");
  auto tip = Tip({0.5, 0.0, 0.999, 0.999});
  ASSERT_TRUE(tip->Open());
  EXPECT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->windowTitle(), QTr(texts::kTipWindowTitle));
  EXPECT_EQ(tip->TipText(), QStringLiteral("Second tip."));
  const QStringList expected{QStringLiteral("First tip."), QStringLiteral("Third tip."), QStringLiteral("Third tip.")};
  for (const QString& text : expected) {
    QTest::mouseClick(tip->NextTipButton(), Qt::LeftButton);
    EXPECT_EQ(tip->TipText(), text);
  }
  QTest::mouseClick(tip->ContinueButton(), Qt::LeftButton);
  EXPECT_FALSE(tip->isVisible());
}

// A missing file still opens the dialog, with text that says how to make the file; an empty file
// opens it with no tip text.
TEST_F(Tips, MissingFileSaysHowToMakeOneAndAnEmptyFileShowsNoTip) {
  auto missing = Tip({0.5});
  ASSERT_TRUE(missing->Open());
  EXPECT_EQ(missing->TipText(),
            QStringLiteral("That the TIPOFDAY01.TXT file was not found? \r\n\r\nCreate a text file named TIPOFDAY01.TXT "
                           "using NotePad with 1 tip per line. Then place it in the same directory as the application. "));
  // Creates the tips file with zero bytes, so the file exists but holds no lines.
  WriteTips("");
  auto empty = Tip({0.5});
  ASSERT_TRUE(empty->Open());
  EXPECT_EQ(empty->TipText(), QString());
}

// A tips file of the UI language ("TIPOFDAY01.<language>.TXT") wins over the English one; a
// language without its own file reads the English one.
TEST_F(Tips, TheTipsFileOfTheUiLanguageIsReadWhenThereIsOne) {
  WriteTips("English tip.\n");
  // InstallTranslations returns the language it installed; the test stops if "qaa" is not taken.
  ASSERT_EQ(InstallTranslations({QStringLiteral("qaa")}), QStringLiteral("qaa"));
  auto english = Tip({0.0});
  ASSERT_TRUE(english->Open());
  EXPECT_EQ(english->TipText(), QStringLiteral("English tip."));
  // Written after the first dialog opened, so only dialogs created later can pick it up.
  QFile translated(QDir(folder_.path()).filePath(QStringLiteral("TIPOFDAY01.qaa.TXT")));
  ASSERT_TRUE(translated.open(QIODevice::WriteOnly));
  translated.write("[Translated tip.]\n");
  // Closed before Open so the content is on disk when the dialog reads it.
  translated.close();
  auto local = Tip({0.0});
  ASSERT_TRUE(local->Open());
  EXPECT_EQ(local->TipText(), QStringLiteral("[Translated tip.]"));
  // With the language switched back, the English file is read again even though the translated
  // file is still there.
  InstallTranslations({QStringLiteral("en")});
  auto back = Tip({0.0});
  ASSERT_TRUE(back->Open());
  EXPECT_EQ(back->TipText(), QStringLiteral("English tip."));
}

TEST_F(Tips, TipsSwitchedOffCloseAtOnceWithoutAMark) {
  WriteTips("Only tip.\n");
  settings_->SaveSetting(settings::kOptions, settings::kTips, QStringLiteral("0"));
  // With Tips set to "0", Open returns false and the dialog is not shown.
  EXPECT_FALSE(Tip({0.5})->Open());
  // No startup mark is written, so the key reads back empty.
  EXPECT_EQ(settings_->GetSetting(settings::kFile, settings::kShowTipsAtStartup), QString());
}

// The results fit floor(count × draw) + 1 for a draw in [0, 1): 3 × 0.34 = 1.02 gives 2, and 3 ×
// 0.9999 = 2.9997 gives 3.
TEST(TipNumber, CoversOneToCount) {
  EXPECT_EQ(TipNumber(3, 0.0), 1);
  EXPECT_EQ(TipNumber(3, 0.3333), 1);
  EXPECT_EQ(TipNumber(3, 0.34), 2);
  EXPECT_EQ(TipNumber(3, 0.9999), 3);
  EXPECT_EQ(TipNumber(1, 0.5), 1);
}

TEST(ShippedTips, AtLeastTwentyFiveTipsShipWithTheProgram) {
  // Reads the tips file in the real installation folder; ReadTips returns an optional, so the file
  // must be readable for has_value to hold.
  const auto tips = ReadTips(InstallationFolder() + texts::kTipsFile);
  ASSERT_TRUE(tips.has_value());
  EXPECT_GE(tips->size(), 25);
}

// Launches recorded instead of made.
struct RecordingLauncher {
  // Both lambdas capture this, so the recorder must outlive every launcher it returns; startWorks
  // and openWorks set what each call reports, which lets tests simulate a failed launch.
  DesktopLauncher Launcher(bool startWorks = true, bool openWorks = true) {
    DesktopLauncher l;
    l.startProgram = [this, startWorks](const QString& program, const QString& folder) {
      started << program + QStringLiteral(" in ") + folder;
      return startWorks;
    };
    l.openUrl = [this, openWorks](const QUrl& url) {
      opened << url;
      return openWorks;
    };
    return l;
  }
  QStringList started;
  QList<QUrl> opened;
};

using About = ShellTest;

TEST_F(About, ShowsItsTextsAndTheLinkOpensTheProjectPageAndCloses) {
  RecordingLauncher record;
  // The launcher is set before Started() so the window that opens uses the recorder.
  Window().SetLauncher(record.Launcher());
  MainWindow& w = Started();
  QTest::mouseClick(w.topBar()->Caption(QTr(shell_texts::kAbout)), Qt::LeftButton);
  AboutDialog* about = w.aboutDialog();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), QStringLiteral("Tabulix 7"));
  EXPECT_TRUE(about->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(about->pos() - w.mapToGlobal(QPoint(0, 0)), Twips::ToPixels(2000, 400));
  QStringList shown;
  // Collects the text of every label in the dialog, so each expected text may sit in any label.
  for (QLabel* label : about->findChildren<QLabel*>()) shown << label->text();
  for (const QString& text : {QTr(texts::kProductName), texts::kVersion, QTr(texts::kMaker), QTr(texts::kLatestVersion),
                              QTr(texts::kGoTo), QTr(texts::kForUpdates)})
    EXPECT_TRUE(shown.contains(text)) << text.toStdString();
  EXPECT_EQ(about->ClosePicture()->toolTip(), QStringLiteral("Close"));
  EXPECT_EQ(about->Link()->toolTip(), QStringLiteral("Website"));
  EXPECT_TRUE(AboutDialog::Homepage().startsWith(QStringLiteral("https://")));

  // The link opens the homepage exactly once and closes the dialog.
  QTest::mouseClick(about->Link(), Qt::LeftButton);
  EXPECT_EQ(record.opened, QList<QUrl>{QUrl(AboutDialog::Homepage())});
  EXPECT_FALSE(about->isVisible());
}

// Uses two temporary folders: Help.exe goes in the program folder, and the manual goes under
// manual/ in the installation folder.
class Help : public ::testing::Test {
 protected:
  QString Program() const { return QDir(programFolder_.path()).filePath(QStringLiteral("Help.exe")); }
  QString Manual() const { return installation_.path() + QStringLiteral("/manual/index.html"); }
  void WriteManual() {
    ASSERT_TRUE(QDir().mkpath(installation_.path() + QStringLiteral("/manual")));
    QFile file(Manual());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
  }
  HelpOutcome Run(const DesktopLauncher& launcher) {
    // The installation path is passed with a trailing slash and the program folder without one;
    // messages_ keeps collecting across calls to Run.
    return StartHelp(programFolder_.path(), installation_.path() + QLatin1Char('/'), launcher, &messages_);
  }
  QTemporaryDir programFolder_;
  QTemporaryDir installation_;
  RecordingLauncher record_;
  RecordingMessageSink messages_;
};

// An executable Help.exe is started with the program folder as its working folder, and the manual
// is not opened even though it exists.
TEST_F(Help, StartsHelpExeWhenItStandsInTheProgramFolder) {
  WriteManual();
  QFile program(Program());
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.write("#!/bin/sh\n");
  program.close();
  // Adds owner execute permission to the file's existing permissions.
  program.setPermissions(program.permissions() | QFile::ExeOwner);
  EXPECT_EQ(Run(record_.Launcher()), HelpOutcome::HelpProgramStarted);
  EXPECT_EQ(record_.started, QStringList{Program() + QStringLiteral(" in ") + programFolder_.path()});
  EXPECT_TRUE(record_.opened.isEmpty());
}

// Without Help.exe the manual opens as a local file URL; when that fails, Run returns NotOpened
// and shows one message naming the manual's path.
TEST_F(Help, OpensTheManualOtherwiseAndSaysSoWhenThatFails) {
  WriteManual();
  EXPECT_EQ(Run(record_.Launcher()), HelpOutcome::ManualOpened);
  EXPECT_TRUE(record_.started.isEmpty());
  EXPECT_EQ(record_.opened, QList<QUrl>{QUrl::fromLocalFile(Manual())});
  EXPECT_TRUE(messages_.messages.empty());

  // Starting a program works but opening a URL fails; the first run left no message, so exactly
  // one is expected now.
  EXPECT_EQ(Run(record_.Launcher(true, false)), HelpOutcome::NotOpened);
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].title, QStringLiteral("Tabulix"));
  EXPECT_TRUE(messages_.messages[0].text.contains(Manual()));
}

// Every image that the shipped manual's index.html points to must exist relative to the manual
// folder, and at least one image must be referenced.
TEST(ShippedManual, StandsInTheInstallationFolderWithItsPictures) {
  const QString folder = InstallationFolder() + QStringLiteral("manual/");
  QFile index(folder + QStringLiteral("index.html"));
  ASSERT_TRUE(index.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(index.readAll());
  // Matches only src values in double quotes; group 1 is the path.
  QRegularExpression image(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
  int images = 0;
  // The counter goes up once per match, so it ends as the number of images found.
  for (auto it = image.globalMatch(html); it.hasNext(); ++images) {
    const QString source = it.next().captured(1);
    EXPECT_TRUE(QFileInfo::exists(folder + source)) << source.toStdString();
  }
  EXPECT_GT(images, 0);
}

}  // namespace
}  // namespace tabulix::test
