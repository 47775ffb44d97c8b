// The main window's keyboard: the shortcuts, the answer box's own F1 and F2, keys that press a
// focused tool or caption, and the Tab order.
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>

#include "canvas/box_widgets.h"
#include "canvas/canvas_parts.h"
#include "canvas/scheme_canvas.h"
#include "canvas/svg_image.h"
#include "canvas/tool_strip.h"
#include "platform/chrome_button.h"
#include "shell/save_dialog.h"
#include "shell/keyboard_commands.h"
#include "shell/scheme_commands.h"
#include "shell/side_panel.h"
#include "shell/task_bar.h"
#include "shell/texts.h"
#include "shell/top_bar.h"
#include "shell_fixture.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

using editing::ToolImage;

class Keyboard : public ShellTest {
 protected:
  // The started main window, active, printing and help going to counters.
  MainWindow& Active() {
    DesktopLauncher launcher;
    launcher.startProgram = [this](const QString&, const QString&) { return ++helped_, true; };
    launcher.openUrl = [this](const QUrl&) { return ++helped_, true; };
    Window().SetLauncher(launcher);
    Window().SetPrinterSetup([this](QPrinter&) { return ++printed_, false; });
    MainWindow& w = Started();
    Activate();
    return w;
  }
  void Activate() {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  // A key as the user types it: into the focused widget, else the window.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : window_.get(), key, modifiers);
    QApplication::processEvents();
  }
  canvas::CanvasParts& Parts() { return window_->canvas()->Parts(); }
  QWidget* Tool(ToolImage image) { return Parts().tools->Image(image); }
  // Presses a tool from the keyboard: Tab focus, then `key`.
  void PressTool(ToolImage image, Qt::Key key = Qt::Key_Space) {
    Tool(image)->setFocus(Qt::TabFocusReason);
    Press(key);
  }

  int helped_ = 0;
  int printed_ = 0;
};

TEST_F(Keyboard, ShortcutsRunTheWindowCommands) {
  MainWindow& w = Active();
  ASSERT_NE(w.startPage(), nullptr);
  Press(Qt::Key_S, Qt::ControlModifier);  // no scheme open: nothing to save
  EXPECT_EQ(w.schemeCommands().ActiveSaveDialog(), nullptr);

  Press(Qt::Key_N, Qt::ControlModifier);
  ASSERT_NE(w.canvas(), nullptr);
  EXPECT_EQ(w.startPage(), nullptr);

  Press(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(printed_, 1);

  Press(Qt::Key_F1);
  EXPECT_EQ(helped_, 1);

  Press(Qt::Key_O, Qt::ControlModifier);
  EXPECT_NE(w.startPage(), nullptr);

  w.SwitchToScheme();
  Activate();
  Press(Qt::Key_S, Qt::ControlModifier);
  SaveDialog* save = w.schemeCommands().ActiveSaveDialog();
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->isVisible());
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(Keyboard, CtrlQClosesTheWindowAndAutosavesTheOpenScheme) {
  MainWindow& w = Active();
  Press(Qt::Key_N, Qt::ControlModifier);
  ASSERT_NE(w.canvas(), nullptr);
  PressTool(ToolImage::AddInput);
  Writable(w.canvas()).SetInputText(1, "42");
  Activate();
  Press(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.canvas(), nullptr);
  EXPECT_TRUE(QFile::exists(home_.DataFolder() + QStringLiteral("/LastSession.tbx")));
}

TEST_F(Keyboard, AnAnswerBoxKeepsF1AndF2AndOtherBoxesOpenTheManual) {
  MainWindow& w = Active();
  Press(Qt::Key_N, Qt::ControlModifier);
  PressTool(ToolImage::AddInput);
  PressTool(ToolImage::AddAnswer, Qt::Key_Return);
  Scheme& scheme = Writable(w.canvas());
  ASSERT_TRUE(scheme.Input(1).inUse);
  ASSERT_TRUE(scheme.Answer(1).inUse);
  scheme.SetFormula(1, "I1");
  scheme.SetInputText(1, "7");

  canvas::ValueBoxWidget* answer = Parts().pools->Answer(1);
  answer->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_F1);
  EXPECT_EQ(answer->text(), QStringLiteral("7"));
  Press(Qt::Key_F2);
  EXPECT_EQ(answer->text(), QStringLiteral("I1"));
  EXPECT_EQ(helped_, 0);

  Parts().pools->Input(1)->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_F1);
  EXPECT_EQ(helped_, 1);
}

TEST_F(Keyboard, SpaceOrEnterPressesAFocusedToolOrCaptionAsAClickDoes) {
  MainWindow& w = Active();
  Press(Qt::Key_N, Qt::ControlModifier);
  const Scheme& scheme = w.canvas()->scheme();
  PressTool(ToolImage::AddInput, Qt::Key_Space);
  PressTool(ToolImage::AddLabel, Qt::Key_Enter);
  EXPECT_TRUE(scheme.Input(1).inUse);
  EXPECT_TRUE(scheme.Label(1).inUse);
  PressTool(ToolImage::SaveScheme, Qt::Key_A);  // other keys do nothing
  EXPECT_EQ(w.schemeCommands().ActiveSaveDialog(), nullptr);

  Activate();
  w.topBar()->Caption(QTr(shell_texts::kPrint))->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Space);
  EXPECT_EQ(printed_, 1);
}

TEST_F(Keyboard, TabRunsInReadingOrderAndBoxesInNumberOrder) {
  MainWindow& w = Active();
  // Becoming active gives the focus to a text box, never to a button.
  EXPECT_EQ(dynamic_cast<AccessibleButton*>(QApplication::focusWidget()), nullptr);
  Press(Qt::Key_N, Qt::ControlModifier);
  PressTool(ToolImage::AddAnswer);  // answer 1
  PressTool(ToolImage::AddInput);  // input 1
  PressTool(ToolImage::AddInput);  // input 2
  auto* keyboard = w.findChild<KeyboardCommands*>();
  ASSERT_NE(keyboard, nullptr);
  const std::vector<QWidget*> chain = keyboard->TabChain();

  // Parts in order: top bar, side panel, canvas, task bar; each present.
  const QList<QWidget*> parts{w.topBar(), w.sidePanel(), w.mdiArea(), w.taskBar()};
  std::vector<int> partOf;
  for (QWidget* widget : chain) {
    int part = -1;
    for (int i = 0; i < parts.size(); ++i)
      if (parts[i]->isAncestorOf(widget)) part = i;
    partOf.push_back(part);
  }
  EXPECT_TRUE(std::is_sorted(partOf.begin(), partOf.end()));
  for (int part = 0; part < 4; ++part) EXPECT_NE(std::find(partOf.begin(), partOf.end(), part), partOf.end()) << part;
  EXPECT_NE(std::find(chain.begin(), chain.end(), Tool(ToolImage::AddInput)), chain.end());
  // The canvas background is the document window's first stop: its menu is then a key away.
  const auto firstOfCanvas = std::find(partOf.begin(), partOf.end(), 2) - partOf.begin();
  EXPECT_EQ(chain[static_cast<size_t>(firstOfCanvas)], w.canvas());
  w.canvas()->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), chain[static_cast<size_t>(firstOfCanvas) + 1]);

  // Inputs by number, then answers; after the last box the task bar.
  canvas::ValueBoxWidget* input2 = Parts().pools->Input(2);
  Parts().pools->Input(1)->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), input2);
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Parts().pools->Answer(1));
  Press(Qt::Key_Tab);
  EXPECT_TRUE(w.taskBar()->isAncestorOf(QApplication::focusWidget()));
  Press(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Parts().pools->Answer(1));
  // Backwards from the first widget wraps round to the last.
  chain.front()->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), chain.back());
}

// A document window holding only buttons, given the focus by the toolkit (its focused box was
// hidden): the button passes it on to the document window, which hands it back to the button
// it last had; the focus is dropped instead of going round until the stack overflows.
TEST(ButtonFocus, AutomaticFocusInADocumentWindowOfOnlyButtonsIsDroppedNotPassedRound) {
  QMdiArea area;
  auto* document = new QWidget;
  auto* button = new ChromeButton(QStringLiteral("Enter Data"), document);
  AccessibleButton::TakeTabFocus(*button);
  QMdiSubWindow* sub = area.addSubWindow(document);
  area.resize(400, 300);
  area.show();
  sub->show();
  button->setFocus(Qt::TabFocusReason);  // chosen once, so the document window remembers it
  button->clearFocus();
  button->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_FALSE(button->hasFocus());
}

}  // namespace
}  // namespace tabulix::test
