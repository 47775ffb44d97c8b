// No lost work: the recovery copy of a changed scheme (written in a pause, never on every
// change), offered back at the next start, opened or discarded; and two copies of the program,
// of which only the first owns LastSession and the recovery copy.
#include <QDir>
#include <QFile>
#include <QLabel>

#include "canvas/scheme_canvas.h"
#include "persistence/file_names.h"
#include "persistence/scheme_io.h"
#include "shell/data_session.h"
#include "shell/file_texts.h"
#include "shell/recovery.h"
#include "shell/scheme_commands.h"
#include "shell/session_keeper.h"
#include "files_fixture.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

class Recovery : public FilesFixture {
 protected:
  persistence::DataFolders Folders() const { return UserDataFolders(); }
  bool CopyExists() const { return persistence::RecoveryExists(Folders()); }
  // A scheme with an input, an answer and its formula.
  static void Fill(Scheme& s, const char* value) {
    s.EditInput(1, [](InputBox& b) { b.inUse = true; });
    s.EditAnswer(1, [](AnswerBox& b) { b.inUse = true; });
    s.SetFormula(1, "I1 * 3");
    s.SetInputText(1, value);
  }
};

TEST_F(Recovery, TheCopyIsWrittenInAPauseAfterAChangeAndGoesWithANormalClose) {
  Scheme scheme;
  const Scheme* open = &scheme;
  qint64 now = 0;
  SetUpDataFolders();
  RecoveryKeeper keeper([&] { return open; }, [this] { return Folders(); });
  keeper.SetClock([&] { return now; });
  keeper.SetEnabled(true);

  keeper.Poll();  // the scheme just opened is the starting point
  now += 10 * RecoveryKeeper::kQuietMs;
  keeper.Poll();
  EXPECT_EQ(keeper.Writes(), 0);
  EXPECT_FALSE(CopyExists());

  // Changes keep coming: nothing is written until they stop for the quiet time.
  for (const char* typed : {"1", "12", "123"}) {
    Fill(scheme, typed);
    now += 1000;
    keeper.Poll();
  }
  now += RecoveryKeeper::kQuietMs - 1;
  keeper.Poll();
  EXPECT_EQ(keeper.Writes(), 0);
  now += 1;
  keeper.Poll();
  EXPECT_EQ(keeper.Writes(), 1);
  ASSERT_TRUE(CopyExists());
  EvalFunc eval;
  auto copy = persistence::LoadScheme(persistence::RecoveryPaths(Folders()), persistence::LoadForm::Full, eval);
  ASSERT_TRUE(copy) << copy.reason;
  EXPECT_EQ(copy->InputText(1), " 123");  // as loaded: the sign's place kept
  EXPECT_EQ(copy->Formula(1), "I1 * 3");
  // Unchanged: not written again. Changed again: written again after the pause.
  now += 10 * RecoveryKeeper::kQuietMs;
  keeper.Poll();
  EXPECT_EQ(keeper.Writes(), 1);
  scheme.SetInputText(1, "7");
  keeper.Poll();
  now += RecoveryKeeper::kQuietMs;
  keeper.Poll();
  EXPECT_EQ(keeper.Writes(), 2);

  keeper.SchemeClosed();
  EXPECT_FALSE(CopyExists());
  EXPECT_TRUE(QDir(home_.DataFolder()).entryList({QStringLiteral("*.tbx"), QStringLiteral("*.Tbx")}, QDir::Files).isEmpty());

  // A copy of the program without the lock keeps none.
  keeper.SetEnabled(false);
  scheme.SetInputText(1, "8");
  keeper.Poll();
  now += 10 * RecoveryKeeper::kQuietMs;
  keeper.Poll();
  EXPECT_FALSE(CopyExists());
}

TEST_F(Recovery, AStartAfterACrashOffersTheCopyWhichOpensOrIsDiscarded) {
  SetUpDataFolders();
  Scheme left;
  Fill(left, "14");
  ASSERT_TRUE(persistence::WriteRecovery(left, Folders()));

  // Open Recovered Scheme: the values and formulas are back, and the copy stays until the
  // scheme closes normally.
  MainWindow& w = Started();
  RecoveryDialog* offer = w.recoveryDialog();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->isVisible());
  EXPECT_EQ(Child<QLabel>(offer, "lblRecover")->text(),
            QStringLiteral("Tabulix did not close normally. Open the scheme you were working on?"));
  Click(Child(offer, "cmdOpenRecovered"));
  Settle();
  ASSERT_NE(w.canvas(), nullptr);
  EXPECT_EQ(w.canvas()->scheme().InputText(1), " 14");
  EXPECT_EQ(w.canvas()->scheme().Formula(1), "I1 * 3");
  EXPECT_EQ(w.canvas()->scheme().AnswerText(1), "42");
  EXPECT_EQ(w.recoveryDialog(), nullptr);
  EXPECT_TRUE(CopyExists());
  w.CloseCanvas();
  EXPECT_FALSE(CopyExists());
  EXPECT_TRUE(QFile::exists(Data(QStringLiteral("LastSession.tbx"))));  // the autosave ran first

  // Discard removes it; the next start offers nothing.
  ASSERT_TRUE(persistence::WriteRecovery(left, Folders()));
  window_.reset();
  MainWindow& again = Started();
  ASSERT_NE(again.recoveryDialog(), nullptr);
  Click(Child(again.recoveryDialog(), "cmdDiscard"));
  Settle();
  EXPECT_FALSE(CopyExists());
  EXPECT_EQ(again.canvas(), nullptr);
  window_.reset();
  Started();
  EXPECT_EQ(window_->recoveryDialog(), nullptr);
}

TEST_F(Recovery, ACopyThatCannotBeReadIsRefusedAndKeptUntilDiscarded) {
  SetUpDataFolders();
  Scheme left;
  Fill(left, "5");
  ASSERT_TRUE(persistence::WriteRecovery(left, Folders()));
  const QString record = QString::fromStdString(persistence::RecoveryPaths(Folders()).record.string());
  ASSERT_TRUE(QFile::resize(record, 100));
  MainWindow& w = Started();
  ASSERT_NE(w.recoveryDialog(), nullptr);
  Click(Child(w.recoveryDialog(), "cmdOpenRecovered"));
  Settle();
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts().front().startsWith(QTr(file_texts::kCannotOpen))) << messages_.Texts().front().toStdString();
  EXPECT_EQ(w.canvas(), nullptr);
  ASSERT_NE(w.recoveryDialog(), nullptr);
  EXPECT_TRUE(w.recoveryDialog()->isVisible());
  EXPECT_TRUE(CopyExists());
  Click(Child(w.recoveryDialog(), "cmdDiscard"));
  Settle();
  EXPECT_FALSE(CopyExists());
}

TEST_F(Recovery, ASecondCopyNeverOverwritesTheFirstCopysLastSession) {
  MainWindow& first = Started();
  EXPECT_TRUE(first.sessionKeeper()->OwnsDataFolder());
  auto second = std::make_unique<MainWindow>(ShellServices{eval_.get(), &messages_, settings_.get()});
  second->Load();
  EXPECT_FALSE(second->sessionKeeper()->OwnsDataFolder());
  EXPECT_EQ(second->sessionKeeper()->LastSessionName(), QStringLiteral("LastSession 2"));
  EXPECT_FALSE(second->sessionKeeper()->Recovery()->Enabled());

  first.NewScheme();
  Fill(Writable(first.canvas()), "11");
  second->NewScheme();
  Fill(Writable(second->canvas()), "22");
  first.CloseCanvas();
  second->CloseCanvas();
  EvalFunc eval;
  auto load = [&](const char* name) {
    const auto paths = persistence::OpenPaths(Folders(), name);
    EXPECT_TRUE(paths);
    auto loaded = persistence::LoadScheme(*paths, persistence::LoadForm::Full, eval);
    EXPECT_TRUE(loaded) << name << ": " << loaded.reason;
    return loaded ? loaded->InputText(1) : std::string();
  };
  EXPECT_EQ(load("LastSession.tbx"), " 11");
  EXPECT_EQ(load("LastSession 2.tbx"), " 22");

  // A third copy started while "LastSession 2" exists takes the next free name.
  MainWindow third(ShellServices{eval_.get(), &messages_, settings_.get()});
  third.Load();
  EXPECT_EQ(third.sessionKeeper()->LastSessionName(), QStringLiteral("LastSession 3"));
  // Once the first copy ends, the lock is free for the next one.
  second.reset();
  window_.reset();
  MainWindow next(ShellServices{eval_.get(), &messages_, settings_.get()});
  next.Load();
  EXPECT_TRUE(next.sessionKeeper()->OwnsDataFolder());
}

}  // namespace
}  // namespace tabulix::test
