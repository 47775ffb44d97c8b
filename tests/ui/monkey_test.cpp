// A seeded monkey over the real window: random clicks, double clicks, drags, hovers, keys, typed
// texts, menu choices and window commands over the main window, the canvas, every dialog and the
// graph window, delivered through the windows as a user's input is (hit-testing, popups, the
// mouse grab of a drag, the focus, shortcuts). Nothing may crash, every scheme's counters stay
// within their pools, and the log may hold no line that the monkey's own doings do not explain.
//
//   TABULIX_MONKEY_EVENTS=N   events to send (default 2500)
//   TABULIX_MONKEY_SEED=S     the seed (default a fixed one; printed on failure)
//
// Seams stand in for what would leave the window: message boxes are recorded, the file dialogs
// answer with files of the temporary home (or cancel), printing writes a PDF there (or is
// cancelled), and "Help" and web links are recorded instead of started.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "canvas/scheme_canvas.h"
#include "core/scheme.h"
#include "shell/file_texts.h"
#include "shell/formula_commands.h"
#include "shell/main_window.h"
#include "platform/document_printer.h"
#include "shell/scheme_commands.h"
#include "shell_fixture.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

// Lines that the monkey's own choices explain: a file it chose that cannot be read or written
// (the file dialog seam offers such files on purpose, and a typed scheme name may be one).
bool Explained(const QString& line) {
  static const QStringList kExplained = {
      QStringLiteral("tabulix.shell SchemeCommands::Open: refused:"),
      QStringLiteral("tabulix.shell SchemeCommands::SaveShared:"),
      QStringLiteral("tabulix.shell SchemeCommands::OpenContainer: refused:"),
      QStringLiteral("tabulix.shell SchemeCommands::Share:"),
      QStringLiteral("tabulix.shell SchemeCommands::Export:"),
      QStringLiteral("tabulix.shell SaveDialog::SaveTemplate:"),
  };
  for (const QString& prefix : kExplained) {
    if (line.startsWith(prefix)) return true;
  }
  // The monkey types numbers at the edge of the double range ("1e308" and more digits after
  // it read as infinity); the files cannot hold such a value, so the autosave of a scheme that
  // holds one is refused with the box named, and the previous LastSession stays.
  return line.startsWith(QStringLiteral("tabulix.shell AutosaveLastScheme:")) &&
         line.contains(QStringLiteral(" is out of range"));
}

// Log lines of the program's categories, kept while the monkey runs.
QMutex logMutex;
QStringList* logLines = nullptr;
QtMessageHandler previousHandler = nullptr;

void KeepLogLine(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QString category = QString::fromLatin1(context.category ? context.category : "default");
  // The offscreen platform's own notes (no keyboard grab, no opacity) are not the program's.
  if (type == QtDebugMsg || type == QtInfoMsg || (!category.startsWith(QLatin1String("tabulix")) && type < QtCriticalMsg)) return;
  {
    QMutexLocker lock(&logMutex);
    if (logLines) *logLines << category + QStringLiteral(" ") + message;
  }
  if (previousHandler && !Explained(category + QStringLiteral(" ") + message)) previousHandler(type, context, message);
}

int EnvNumber(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok && value > 0 ? value : fallback;
}

class Monkey : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    seed_ = static_cast<std::uint32_t>(EnvNumber("TABULIX_MONKEY_SEED", 20261213));
    rng_.seed(seed_);
    logLines = &log_;
    previousHandler = qInstallMessageHandler(KeepLogLine);
    // Some of the toolkit's own menus (a scroll bar's) run their own event loop until the user
    // chooses: while an input is still being delivered, such a menu is closed as Escape would.
    nested_.setInterval(100);
    QObject::connect(&nested_, &QTimer::timeout, [this] {
      if (!delivering_) return;
      if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        ++nestedMenus_;
      }
    });
    nested_.start();
  }
  void TearDown() override {
    nested_.stop();
    ShellTest::TearDown();
    qInstallMessageHandler(previousHandler);
    QMutexLocker lock(&logMutex);
    logLines = nullptr;
  }

  int Below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <class T>
  const T& OneOf(const std::vector<T>& items) {
    return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
  }

  // The main window, started and given its seams; a new one when the monkey closed the last.
  MainWindow& Main() {
    if (window_ && window_->isVisible()) return *window_;
    window_.reset();
    QApplication::processEvents();
    MainWindow& w = Started();
    w.resize(1400, 900);
    w.SetPrinterSetup([this](QPrinter& printer) {
      if (Chance(30)) return false;  // cancelled
      return PdfFileSetup(home_.DataHome() + QStringLiteral("/print.pdf"))(printer);
    });
    w.SetLauncher(DesktopLauncher{[this](const QString&, const QString&) { return Chance(50); },
                                  [this](const QUrl&) { return Chance(50); }});
    // The dialogs start in the working folder; the monkey's answers stay in the temporary home.
    auto ask = [this](QWidget*, const QString&, const QString&, const QString&) {
      const std::vector<QString> answers = {
          QString(),                                         // cancelled
          home_.DataHome() + QStringLiteral("/shared.tbx"),  // written by a shared save first
          home_.DataFolder() + QStringLiteral("/LastSession.tbx"),
          home_.DataHome() + QStringLiteral("/missing.tbx"),
          home_.DataHome() + QStringLiteral("/garbage.tbx"),
          QStringLiteral("/proc/no/such/folder/plan.tbx"),
          home_.DataHome() + QStringLiteral("/shared.tbxz"),  // written by Share first
          home_.DataHome() + QStringLiteral("/garbage.tbxz"),
      };
      return OneOf(answers);
    };
    // The export dialog: a name, with or without an extension, and any of its choices.
    auto exportAs = [this](QWidget*, const QString&, const QString&, const QString& filters, QString* selected) {
      const QStringList offered = filters.split(QStringLiteral(";;"));
      *selected = offered[static_cast<int>(Chance(100)) % offered.size()];
      const std::vector<QString> answers = {
          QString(),
          home_.DataHome() + QStringLiteral("/export"),
          home_.DataHome() + QStringLiteral("/export.png"),
          QStringLiteral("/proc/no/such/folder/export.csv"),
      };
      return OneOf(answers);
    };
    w.schemeCommands().SetFileDialogs(FileDialogs{ask, ask, exportAs});
    ++windowsStarted_;
    return w;
  }

  // Every visible widget of every visible window, popups included.
  std::vector<QWidget*> VisibleWidgets() {
    std::vector<QWidget*> widgets;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible()) continue;
      windowsSeen_.insert(QString::fromLatin1(top->metaObject()->className()));
      widgets.push_back(top);
      for (QWidget* child : top->findChildren<QWidget*>()) {
        if (child->isVisible() && !child->isWindow() && child->width() > 0 && child->height() > 0) widgets.push_back(child);
      }
    }
    return widgets;
  }

  QPoint RandomPointIn(const QWidget* w) { return QPoint(Below(w->width()), Below(w->height())); }

  // A mouse action on `widget` at `pos`, delivered through its window as a user's input is.
  void Mouse(QWidget* widget, QPoint pos, Qt::MouseButton button, int kind) {
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    if (!window) return;
    const QPoint at = widget->mapTo(top, pos);
    if (!QRect(QPoint(), window->size()).contains(at)) return;  // clipped away: no user can press there
    switch (kind) {
      case 0:
        QTest::mouseClick(window, button, {}, at);
        break;
      case 1:
        QTest::mouseDClick(window, button, {}, at);
        break;
      case 2:
        QTest::mouseMove(window, at);
        break;
      default: {
        // A drag in a few steps within the window, released where it ends.
        QTest::mousePress(window, button, {}, at);
        QPoint p = at;
        const int steps = 1 + Below(5);
        for (int i = 0; i < steps && window->isVisible(); ++i) {
          p = QPoint(Below(window->width()), Below(window->height()));
          QTest::mouseMove(window, p);
          QApplication::processEvents();
        }
        if (window->isVisible()) QTest::mouseRelease(window, button, {}, p);
        break;
      }
    }
  }

  struct Delivering {
    explicit Delivering(bool& flag) : flag_(flag) { flag_ = true; }
    ~Delivering() { flag_ = false; }
    bool& flag_;
  };

  void RandomMouse() {
    Delivering delivering(delivering_);
    // A shown popup menu takes most of the presses: a user picks from a menu once it is open.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu && Chance(70)) {
      std::vector<QAction*> actions;
      for (QAction* a : menu->actions()) {
        if (a->isVisible() && !a->isSeparator()) actions.push_back(a);
      }
      if (!actions.empty() && Chance(85)) {
        const QRect r = menu->actionGeometry(OneOf(actions));
        if (r.isValid()) {
          Mouse(menu, r.center(), Qt::LeftButton, 0);
          ++menuChoices_;
          return;
        }
      }
      QTest::sendKeyEvent(QTest::Click, menu, Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
      return;
    }
    const std::vector<QWidget*> widgets = VisibleWidgets();
    if (widgets.empty()) return;
    QWidget* target = OneOf(widgets);
    const int kind = Chance(45) ? 0 : Chance(25) ? 1 : Chance(40) ? 2 : 3;
    const Qt::MouseButton button = Chance(70) ? Qt::LeftButton : Qt::RightButton;
    Mouse(target, RandomPointIn(target), button, kind);
  }

  QWidget* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->isVisible()) return focus;
    return &Main();
  }

  void RandomKeys() {
    Delivering delivering(delivering_);
    // Keys with the text they carry (QTest's own key-to-text table knows only some keys).
    struct Key {
      Qt::Key key;
      const char* text;
    };
    static const std::vector<Key> kKeys = {
        {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Escape, "\x1b"}, {Qt::Key_Backspace, "\b"},
        {Qt::Key_Delete, "\x7f"}, {Qt::Key_Tab, "\t"}, {Qt::Key_Left, ""}, {Qt::Key_Right, ""},
        {Qt::Key_Up, ""}, {Qt::Key_Down, ""}, {Qt::Key_Home, ""}, {Qt::Key_End, ""},
        {Qt::Key_F1, ""}, {Qt::Key_Space, " "}, {Qt::Key_Minus, "-"}, {Qt::Key_Period, "."},
        {Qt::Key_Comma, ","}, {Qt::Key_Plus, "+"}, {Qt::Key_Asterisk, "*"}, {Qt::Key_Slash, "/"},
        {Qt::Key_0, "0"}, {Qt::Key_5, "5"}, {Qt::Key_9, "9"}, {Qt::Key_A, "a"},
        {Qt::Key_I, "I"}, {Qt::Key_E, "e"}, {Qt::Key_ParenLeft, "("}, {Qt::Key_ParenRight, ")"},
    };
    static const std::vector<QString> kTexts = {
        QStringLiteral("12"),   QStringLiteral("3.5"),       QStringLiteral("-7"),         QStringLiteral("1e308"),
        QStringLiteral("0"),    QStringLiteral("1,5"),       QStringLiteral("abc"),        QStringLiteral("I1 * I2"),
        QStringLiteral("(A1"),  QStringLiteral("SQRT(I1)"),  QStringLiteral("SQ(A2) + 1"), QStringLiteral("über €"),
        QStringLiteral("a/b\\"), QStringLiteral("99999999999999999999"), QStringLiteral(" "),
    };
    QWidget* target = KeyTarget();
    QPointer<QWidget> guard(target);
    if (Chance(40)) {
      // Typed one key at a time; a key's code is its upper-case character, as X11 gives it.
      for (const QChar c : OneOf(kTexts)) {
        if (!guard) break;
        QTest::sendKeyEvent(QTest::Click, guard, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
      }
    } else {
      Qt::KeyboardModifiers modifiers;
      if (Chance(10)) modifiers |= Qt::ControlModifier;
      if (Chance(5)) modifiers |= Qt::ShiftModifier;
      const Key& key = OneOf(kKeys);
      const QString text = modifiers & Qt::ControlModifier ? QString() : QString::fromLatin1(key.text);
      QTest::sendKeyEvent(QTest::Click, target, key.key, text, modifiers);
    }
    if (Chance(4) && guard) {
      // Undo and redo as the keyboard gives them.
      QTest::sendKeyEvent(QTest::Click, guard, Chance(60) ? Qt::Key_Z : Qt::Key_Y, QString(), Qt::ControlModifier);
    }
  }

  // The window's commands, as the top bar, the start page and the task bar give them: these
  // make sure every dialog and the graph window are reached often, not only by lucky clicks.
  void RandomCommand() {
    MainWindow& w = Main();
    SchemeCommands& commands = w.schemeCommands();
    switch (Below(26)) {
      case 0: case 1: case 2: w.NewScheme(); break;
      case 3: w.ShowStartPage(); break;
      case 4: w.ShowGraph(); break;
      case 5: w.ShowOptions(); break;
      case 6: w.ShowAbout(); break;
      case 7: w.ShowTipOfTheDay(); break;
      case 8: w.Print(); break;
      case 9: w.StartHelp(); break;
      case 10: w.SwitchToScheme(); break;
      case 11: w.CloseCanvas(); break;
      case 12: commands.OpenShared(); break;
      case 13: commands.SaveShared(); break;
      case 14: if (w.canvas()) commands.ShowSaveDialog(); break;
      case 15: commands.ShowQuickHelp(); break;
      case 16: commands.BuildTemplate(Below(6)); break;
      case 17: commands.OpenSample(file_texts::kSamples[Below(4)].file); break;
      case 18: commands.OpenListed(Chance(50) ? QStringLiteral("LastSession.tbx") : QStringLiteral("shared.tbx")); break;
      case 19: w.formulaCommands()->OpenWizard(); break;
      case 20: w.formulaCommands()->Analyze(); break;
      case 21: commands.ShowDeleteDialog(Chance(50) ? QStringLiteral("LastSession.tbx") : QStringLiteral("shared.tbx")); break;
      case 22: commands.Share(); break;
      case 23: commands.Export(); break;
      case 24: if (w.canvas()) w.canvas()->CopySchemeAsTable(); break;
      default: w.resize(900 + Below(700), 600 + Below(400)); break;
    }
    ++commands_;
  }

  void CheckModel(int event) {
    if (!window_) return;
    SchemeCanvas* canvas = window_->canvas();
    if (!canvas) return;
    const Scheme& s = canvas->scheme();
    ASSERT_TRUE(s.nextInput >= 1 && s.nextInput <= Scheme::kInputs + 1 && s.nextAnswer >= 1 &&
                s.nextAnswer <= Scheme::kAnswers + 1 && s.nextLabel >= 1 && s.nextLabel <= Scheme::kLabels + 1 &&
                s.nextGroupBox >= 1 && s.nextGroupBox <= Scheme::kGroupBoxes + 1)
        << "counters out of their pools after event " << event << " (seed " << seed_ << ")";
  }

  std::uint32_t seed_ = 0;
  std::mt19937 rng_;
  QStringList log_;
  int windowsStarted_ = 0;
  int menuChoices_ = 0;
  int commands_ = 0;
  int nestedMenus_ = 0;
  std::set<QString> windowsSeen_;  // the kinds of window the monkey has clicked in
  bool delivering_ = false;
  QTimer nested_;
};

TEST_F(Monkey, RandomUserInputLeavesNoCrashNoBrokenModelAndNoUnexplainedLogLine) {
  ASSERT_TRUE(QDir().mkpath(home_.DataHome()));
  {
    QFile garbage(home_.DataHome() + QStringLiteral("/garbage.tbx"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("1,2,three,\n\x01\x02 not a scheme");
    QFile garbageZip(home_.DataHome() + QStringLiteral("/garbage.tbxz"));
    ASSERT_TRUE(garbageZip.open(QIODevice::WriteOnly));
    garbageZip.write("PK\x03\x04 not a scheme to share");
  }
  const int events = EnvNumber("TABULIX_MONKEY_EVENTS", 2500);
  const auto start = std::chrono::steady_clock::now();
  Main();
  for (int i = 0; i < events; ++i) {
    const int roll = Below(100);
    if (roll < 8) {
      RandomCommand();
    } else if (roll < 60) {
      RandomMouse();
    } else {
      RandomKeys();
    }
    QApplication::processEvents();
    if (Below(50) == 0) QTest::qWait(Below(30));  // let the timers (hover, tips, drags) run
    CheckModel(i);
    if (HasFatalFailure()) return;
  }
  Main().close();
  QApplication::processEvents();

  QStringList unexplained;
  {
    QMutexLocker lock(&logMutex);
    for (const QString& line : log_) {
      if (!Explained(line)) unexplained << line;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("monkey: seed %u, %d events in %.1f s, %d windows, %d menu choices, %d commands, %d nested menus closed, %d message boxes, %lld log lines\n",
              seed_, events, seconds, windowsStarted_, menuChoices_, commands_, nestedMenus_, static_cast<int>(messages_.messages.size()),
              static_cast<long long>(log_.size()));
  QStringList kinds(windowsSeen_.begin(), windowsSeen_.end());
  std::printf("monkey: windows clicked in: %s\n", qPrintable(kinds.join(QStringLiteral(", "))));
  EXPECT_TRUE(unexplained.isEmpty()) << "seed " << seed_ << ", unexplained log lines:\n"
                                     << unexplained.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace tabulix::test
