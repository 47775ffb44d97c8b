// Every text the program shows goes through its translation. Under the pseudo-translation
// (every text of the translation files in square brackets, built beside the real ones) the test
// opens each window the user can reach, walks its widgets (captions, buttons, tool tips,
// accessible names, window titles) and every popup menu's entries, and collects the texts that
// have letters but no brackets: those were put on the screen without passing the translator.
// What the user typed or a file holds (box values, label texts, file names, the tips, the date)
// is not the program's text and is left out.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QTest>

#include "canvas/builder_routes.h"
#include "canvas/canvas_parts.h"
#include "builders/formula_dialogs.h"
#include "builders/wizard_dialogs.h"
#include "canvas/scheme_canvas.h"
#include "core/ui_text.h"
#include "graph/graph_host.h"
#include "persistence/scheme_io.h"
#include "platform/translations.h"
#include "shell/data_session.h"
#include "shell/formula_commands.h"
#include "shell/save_dialog.h"
#include "shell/scheme_commands.h"
#include "shell/side_panel.h"
#include "shell/start_page.h"
#include "shell_fixture.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

// Labels whose text is the user's, a file's or a formula's, not the program's words.
const QSet<QString> kDataLabels = {
    QStringLiteral("lblTipText"),   // a line of the tips file
    QStringLiteral("lblFileName"),  // the scheme file asked about
    QStringLiteral("lblDate"),      // today, written by the locale
    QStringLiteral("lblLink"),      // the project's web address
    QStringLiteral("lblFormula"),   // the analysed formula
};

// The wizard's function keys write formula words (SIN, ACOS, R), which stay as they are.
bool FormulaKey(const QString& name) {
  bool number = false;
  return name.startsWith(QLatin1String("op")) && (name.mid(2).toInt(&number), number);
}

bool HasLetter(const QString& text) {
  for (QChar c : text)
    if (c.isLetter()) return true;
  return false;
}

bool Translated(const QString& text) {
  return !HasLetter(text) || (text.contains(QLatin1Char('[')) && text.contains(QLatin1Char(']')));
}

class TranslationWalk : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_EQ(InstallTranslations({QStringLiteral("qaa")}), QStringLiteral("qaa"))
        << "the pseudo-translation is not in " << TranslationsFolder().toStdString();
  }
  void TearDown() override {
    ShellTest::TearDown();
    InstallTranslations({QStringLiteral("en")});
  }

  // The untranslated texts of every shown widget and of every menu, named by where they are.
  void Walk(const char* where) {
    QApplication::processEvents();
    ++walks_;
    for (QWidget* w : QApplication::allWidgets()) {
      if (auto* menu = qobject_cast<QMenu*>(w)) {
        Check(where, menu, QStringLiteral("title"), menu->title());
        for (QAction* action : menu->actions()) {
          if (action->isSeparator()) continue;
          Check(where, menu, action->objectName() + QStringLiteral(" text"), action->text());
          Check(where, menu, action->objectName() + QStringLiteral(" tip"), action->toolTip());
        }
        continue;
      }
      if (!w->isVisible()) continue;
      ++widgets_;
      Check(where, w, QStringLiteral("tool tip"), w->toolTip());
      Check(where, w, QStringLiteral("accessible name"), w->accessibleName());
      if (w->isWindow()) Check(where, w, QStringLiteral("window title"), w->windowTitle());
      if (auto* label = qobject_cast<QLabel*>(w);
          label && !kDataLabels.contains(label->objectName()) && !FormulaKey(label->objectName()))
        Check(where, w, QStringLiteral("text"), label->text());
      if (auto* button = qobject_cast<QAbstractButton*>(w)) Check(where, w, QStringLiteral("text"), button->text());
      if (auto* group = qobject_cast<QGroupBox*>(w)) Check(where, w, QStringLiteral("title"), group->title());
      if (auto* line = qobject_cast<QLineEdit*>(w)) Check(where, w, QStringLiteral("hint"), line->placeholderText());
    }
  }
  void Check(const char* where, QWidget* w, const QString& what, const QString& text) {
    if (Translated(text)) return;
    const QString found = QStringLiteral("%1: %2 %3 %4: \"%5\"")
                              .arg(QLatin1String(where), QLatin1String(w->metaObject()->className()), w->objectName(),
                                   what, text);
    if (!untranslated_.contains(found)) untranslated_ << found;
  }

  void Click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
  }
  QWidget* Child(QObject* root, const char* name) { return root->findChild<QWidget*>(QLatin1String(name)); }

  QStringList untranslated_;
  int walks_ = 0;
  int widgets_ = 0;
};

TEST_F(TranslationWalk, EveryWindowAndMenuShowsOnlyTranslatedTexts) {
  // A scheme to list on the start page, and a copy left by a crash to be offered.
  SetUpDataFolders();
  Scheme saved;
  saved.EditInput(1, [](InputBox& b) { b.inUse = true; });
  auto paths = persistence::SaveDialogPaths(UserDataFolders(), "Plan", "", true);
  ASSERT_TRUE(paths);
  ASSERT_TRUE(persistence::WriteScheme(saved, *paths));
  ASSERT_TRUE(persistence::WriteRecovery(saved, UserDataFolders()));

  MainWindow& w = Started();
  w.ShowTipOfTheDay();
  w.OfferRecovery();
  Walk("start page, tip of the day, recovery offer");
  w.schemeCommands().ShowQuickHelp();
  Walk("quick help");
  w.ShowOptions();
  Walk("options");
  w.ShowAbout();
  Walk("about");

  // The saved scheme's delete question.
  w.ShowStartPage();
  w.startPage()->FillList();
  auto* list = w.startPage()->findChild<QListWidget*>(QStringLiteral("File1"));
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->count(), 0);
  list->setCurrentRow(0);
  Click(Child(w.startPage(), "lblDelete"));
  ASSERT_NE(w.schemeCommands().ActiveDeleteDialog(), nullptr);
  Walk("delete question");

  // A scheme with an input, a label and two answers, answer 1 with a formula and active: the
  // canvas, its tool strip, option buttons and menus, the side panel's captions.
  w.ShowStartPage();
  Click(Child(w.startPage(), "lblNewScheme"));
  SchemeCanvas* canvas = w.canvas();
  ASSERT_NE(canvas, nullptr);
  Scheme& s = Writable(canvas);
  s.EditInput(1, [](InputBox& b) { b.inUse = true; });
  s.EditLabel(1, [](LabelBox& b) { b.inUse = true; });
  for (int n = 1; n <= 2; ++n) s.EditAnswer(n, [](AnswerBox& b) { b.inUse = true; });
  s.SetFormula(1, "I1 * 2");
  s.SelectAnswer(1);
  Walk("canvas");

  canvas->Parts().builders->OpenFormulaData(1);
  Walk("formula data");
  Click(Child(&w, "cmdAnalyze"));
  Walk("analysis");
  Click(Child(&w, "cmdWizard"));
  builders::StepDialog* wizard = w.formulaCommands()->Wizard();
  ASSERT_NE(wizard, nullptr);
  Walk("equation wizard");
  wizard->OpenHelp();
  Walk("equation wizard help");
  wizard->CloseAll();

  // Build Equation on: the keypad; its Help key opens the Click&Build help.
  Click(Child(canvas, "Check3"));
  Click(Child(canvas, "Picture12_7"));
  ASSERT_NE(canvas->Parts().builders->Help(), nullptr);
  Walk("click and build help");

  w.schemeCommands().ShowSaveDialog();
  SaveDialog* save = w.schemeCommands().ActiveSaveDialog();
  ASSERT_NE(save, nullptr);
  Walk("save dialog");
  // Its name field holds a grey hint until it is clicked: the one field text that is the program's.
  auto* name = save->findChild<QLineEdit*>(QStringLiteral("nameField"));
  ASSERT_NE(name, nullptr);
  Check("save dialog", name, QStringLiteral("hint"), name->text());

  w.ShowGraph();
  ASSERT_NE(w.graphWindow(), nullptr);
  Walk("graph window");
  Click(Child(w.graphWindow(), "EnterData"));
  ASSERT_NE(w.graph()->Dialog(), nullptr);
  Walk("open graph data");

  // Messages: their titles and texts.
  w.SwitchToScheme();
  s.SelectAnswer(1);
  w.sidePanel()->FormulaBox()->setFocus();
  QTest::keyClicks(w.sidePanel()->FormulaBox(), QStringLiteral(","));
  ASSERT_FALSE(messages_.messages.empty());
  for (const auto& m : messages_.messages) {
    if (!Translated(m.title)) untranslated_ << QStringLiteral("message title: \"%1\"").arg(m.title);
    if (!Translated(m.text)) untranslated_ << QStringLiteral("message: \"%1\"").arg(m.text);
  }

  EXPECT_GT(widgets_, 300) << "the walk saw too few widgets to mean anything";
  EXPECT_TRUE(untranslated_.isEmpty()) << untranslated_.join(QLatin1Char('\n')).toStdString();
}

// The plain layers' texts (undo steps, messages of the engine) follow the same translation.
TEST_F(TranslationWalk, PlainLayersTextsFollowTheTranslation) {
  EXPECT_EQ(Tr(TBX_TR("Engine", "There are no more input boxes.")), "[There are no more input boxes.]");
  InstallTranslations({QStringLiteral("en")});
  EXPECT_EQ(Tr(TBX_TR("Engine", "There are no more input boxes.")), "There are no more input boxes.");
}

}  // namespace
}  // namespace tabulix::test
