// Tab follows each page and dialog as it is read: left to right, top to bottom, a region (the
// start page's dark panel, a group box, a column of buttons) read whole before the next. Each
// row opens one window part as the program shows it and names its Tab stops in reading order;
// Tab, Shift+Tab and the toolkit's focus chain must all go through them in that order.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "builders/formula_dialogs.h"
#include "builders/wizard_dialogs.h"
#include "core/operators.h"
#include "graph/open_graph_data_dialog.h"
#include "persistence/templates.h"
#include "shell/about_dialog.h"
#include "shell/delete_dialog.h"
#include "shell/file_texts.h"
#include "shell/options_dialog.h"
#include "shell/quick_help_window.h"
#include "shell/recovery.h"
#include "shell/save_dialog.h"
#include "shell/side_panel.h"
#include "shell/start_page.h"
#include "shell/tip_dialog.h"
#include "shell_fixture.h"

namespace tabulix::test {
namespace {

class TabOrder;

struct TabRow {
  const char* name;
  // Opens the part and returns it: a window of its own, or a part of the main window.
  std::function<QWidget*(TabOrder&)> open;
  // Its Tab stops as they are read (object names).
  std::function<QStringList()> stops;
  // The widget that has the keyboard when the window opens, when it is no Tab stop: Tab from
  // there goes to the first stop.
  const char* opensAt = nullptr;
};

void PrintTo(const TabRow& row, std::ostream* out) { *out << row.name; }

bool Reachable(const QWidget* w) { return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus); }

class TabOrder : public ShellTest, public ::testing::WithParamInterface<TabRow> {
 public:
  MainWindow& Main() {
    if (!window_) Started();
    return *window_;
  }
  MainWindow& WithScheme() {
    Main().NewScheme();
    QApplication::processEvents();
    return *window_;
  }
  // A window of the program, owned by the main window, shown.
  template <class Dialog, class... Args>
  Dialog* Shown(Args&&... args) {
    auto* dialog = new Dialog(std::forward<Args>(args)..., &Main());
    dialog->show();
    return dialog;
  }
  SettingsStore& Settings() { return *settings_; }
  const TempHome& Home() const { return home_; }

  // Tab (or Shift+Tab) pressed from `from` again and again: the widgets of `scope` it reaches,
  // until it leaves the scope or comes round to one it reached before.
  static QStringList Walk(QWidget* from, QWidget* scope, bool forward) {
    from->setFocus(Qt::TabFocusReason);
    QStringList reached;
    QWidget* at = from;
    for (int step = 0; step < 100; ++step) {
      QTest::keyClick(at, forward ? Qt::Key_Tab : Qt::Key_Backtab);
      at = QApplication::focusWidget();
      if (!at || !scope->isAncestorOf(at) || reached.contains(at->objectName())) break;
      reached << at->objectName();
    }
    return reached;
  }
  // The toolkit's focus chain from `first`: the stops Tab can reach inside `scope`.
  static QStringList Chain(QWidget* first, QWidget* scope) {
    QStringList chained{first->objectName()};
    for (QWidget* w = first->nextInFocusChain(); w && w != first; w = w->nextInFocusChain())
      if (scope->isAncestorOf(w) && Reachable(w)) chained << w->objectName();
    return chained;
  }
};

QStringList StartPageStops(bool chosen) {
  QStringList stops{QStringLiteral("File1")};
  if (chosen) stops << QStringLiteral("lblOpen") << QStringLiteral("lblDelete");
  stops << QStringLiteral("imgQuickHelp") << QStringLiteral("lblQuickHelp");
  // The page: the "X" in its top corner above the rest, "New Scheme" with its picture, the
  // samples' column, the templates row by row (the pictures 1, 2, 5 above 3, 4, 6).
  stops << QStringLiteral("lblClose") << QStringLiteral("lblNewScheme") << QStringLiteral("imgBlankScheme");
  for (const file_texts::Sample& sample : file_texts::kSamples)
    stops << QStringLiteral("lblSample") + QLatin1String(sample.file);
  EXPECT_EQ(persistence::SchemeTemplates().size(), 6u);
  for (int k : {1, 2, 5, 3, 4, 6}) stops << QStringLiteral("imgTemplate%1").arg(k);
  return stops;
}

QStringList WizardStops(int steps) {
  QStringList stops{QStringLiteral("Text1")};
  // The listed steps row by row, each with its "edit" link.
  for (int n = 1; n <= steps; ++n) stops << QStringLiteral("Label%1").arg(n) << QStringLiteral("ed%1").arg(n);
  stops << QStringLiteral("cmdNext") << QStringLiteral("cmdClear") << QStringLiteral("cmdCancel");
  if (steps > 0) stops << QStringLiteral("cmdDone");  // usable once a step is taken
  // The column of operator images at the right, read whole after the column of the entry.
  for (size_t k = 0; k < kWizardOperators.size(); ++k) stops << QStringLiteral("op%1").arg(k);
  return stops << QStringLiteral("opHelp");
}

QStringList Names(std::initializer_list<const char*> names) {
  QStringList list;
  for (const char* name : names) list << QLatin1String(name);
  return list;
}

const TabRow kRows[] = {
    {"StartPage",
     [](TabOrder& t) -> QWidget* {
       t.Main().ShowStartPage();
       return t.Main().startPage();
     },
     [] { return StartPageStops(false); }},
    {"StartPageWithAnEntryChosen",
     [](TabOrder& t) -> QWidget* {
       QDir().mkpath(t.Home().DataFolder());
       QFile(t.Home().DataFolder() + QStringLiteral("/Kept.Tbx")).open(QIODevice::WriteOnly);
       t.Main().ShowStartPage();
       QListWidget* list = t.Main().startPage()->SchemeList();
       list->setCurrentRow(0);  // "Open" and "Delete" show
       return t.Main().startPage();
     },
     [] { return StartPageStops(true); }},
    {"SidePanel",
     [](TabOrder& t) -> QWidget* { return t.WithScheme().sidePanel(); },
     [] { return Names({"LabelBordersMark", "LabelBorders", "LabelFontBoldMark", "LabelFontBold", "equat1", "Text4", "Label19"}); }},
    {"SidePanelOfferingAFormula",
     [](TabOrder& t) -> QWidget* {
       SidePanel* panel = t.WithScheme().sidePanel();
       panel->OfferFormula(QStringLiteral("I1 + I2"));  // "Click to Assign" shows under equat1
       return panel;
     },
     [] { return Names({"LabelBordersMark", "LabelBorders", "LabelFontBoldMark", "LabelFontBold", "equat1", "Label4", "Text4", "Label19"}); }},
    {"Options",
     [](TabOrder& t) -> QWidget* { return t.Shown<OptionsDialog>(t.Settings()); },
     // The units are one stop, the chosen one (degrees unless chosen otherwise).
     [] { return Names({"optDegrees", "chkTips", "chkSaveData"}); }},
    {"Save",
     [](TabOrder& t) -> QWidget* {
       auto* save = new SaveDialog(SaveSource{}, &t.Main());
       save->Open();
       return save;
     },
     [] { return Names({"nameField", "File1", "cmdSaveTemplate", "cmdCloseDialog"}); },
     "focusSink"},
    {"Delete",
     [](TabOrder& t) -> QWidget* { return t.Shown<DeleteDialog>(QStringLiteral("Kept.Tbx"), nullptr); },
     [] { return Names({"cmdDeleteFile", "cmdCloseDialog"}); }},
    // The close picture in the top corner, then the link under the texts.
    {"About",
     [](TabOrder& t) -> QWidget* { return t.Shown<AboutDialog>(DesktopLauncher{}); },
     [] { return Names({"imgClose", "lblLink"}); }},
    {"TipOfTheDay",
     [](TabOrder& t) -> QWidget* { return t.Shown<TipDialog>(t.Settings()); },
     [] { return Names({"cmdNextTip", "cmdContinue"}); }},
    {"RecoveryOffer",
     [](TabOrder& t) -> QWidget* { return t.Shown<RecoveryDialog>(); },
     [] { return Names({"cmdOpenRecovered", "cmdDiscard"}); }},
    {"QuickHelp", [](TabOrder& t) -> QWidget* { return t.Shown<QuickHelpWindow>(); }, [] { return QStringList(); }},
    {"FormulaData",
     [](TabOrder& t) -> QWidget* {
       MainWindow& w = t.WithScheme();
       return t.Shown<builders::FormulaDataDialog>(*w.document());
     },
     [] { return Names({"txtFormula", "cmdEnter", "cmdClear", "cmdReveal"}); }},
    {"Analysis", [](TabOrder& t) -> QWidget* { return t.Shown<builders::AnalysisDialog>(); }, [] { return QStringList(); }},
    {"ClickBuildHelp", [](TabOrder& t) -> QWidget* { return t.Shown<builders::ClickBuildHelp>(); }, [] { return QStringList(); }},
    {"FormulaWizard",
     [](TabOrder& t) -> QWidget* {
       auto* wizard = t.Shown<builders::StepDialog>(builders::StepDialog::Services{});
       wizard->Open(0, QString());
       return wizard;
     },
     [] { return WizardStops(0); }},
    // Steps taken: each step and, once its marker has slid, its "edit" link, between the entry
    // line and the buttons.
    {"FormulaWizardWithSteps",
     [](TabOrder& t) -> QWidget* {
       auto* wizard = t.Shown<builders::StepDialog>(builders::StepDialog::Services{});
       wizard->Open(0, QString());
       for (const QString& step : {QStringLiteral("I1 + I2"), QStringLiteral("I3 * I4")}) {
         wizard->Entry()->setText(step);
         wizard->TakeStep();
         wizard->FinishAnimations();
       }
       return wizard;
     },
     [] { return WizardStops(2); }},
    {"WizardEditStep",
     [](TabOrder& t) -> QWidget* { return t.Shown<builders::EditStepDialog>(); },
     [] { return Names({"Text1", "cmdDone"}); }},
    {"WizardMessage",
     [](TabOrder& t) -> QWidget* { return t.Shown<builders::WizardMessageDialog>(); },
     [] { return Names({"cmdClose"}); }},
    {"WizardHelp", [](TabOrder& t) -> QWidget* { return t.Shown<builders::WizardHelp>(); }, [] { return QStringList(); }},
    {"GraphData",
     [](TabOrder& t) -> QWidget* {
       auto* dialog = t.Shown<OpenGraphDataDialog>(std::filesystem::path());
       dialog->DataFileList()->addItem(QStringLiteral("Plan.txt"));
       dialog->DataFileList()->setCurrentRow(0);  // "Open Data" usable
       return dialog;
     },
     [] { return Names({"File1", "cmdOpenData"}); }},
};

TEST_P(TabOrder, TabGoesThroughTheStopsAsTheyAreRead) {
  const TabRow& row = GetParam();
  QWidget* part = row.open(*this);
  ASSERT_NE(part, nullptr);
  QApplication::processEvents();
  QWidget* window = part->window();
  window->raise();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  const QStringList stops = row.stops();

  // Every stop the user can reach in the part is one of those named.
  QStringList reachable;
  for (QWidget* w : part->findChildren<QWidget*>())
    if (Reachable(w) && !w->focusProxy() && w->window() == window) reachable << w->objectName();
  QStringList sorted = stops;
  sorted.sort();
  reachable.sort();
  EXPECT_EQ(reachable.join(u' ').toStdString(), sorted.join(u' ').toStdString());
  if (stops.isEmpty()) return;

  auto find = [part](const QString& name) { return part->findChild<QWidget*>(name); };
  QWidget* first = find(stops.front());
  QWidget* last = find(stops.back());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(last, nullptr);
  // Tab from the last stop comes round to the first in a window of its own; in the main window
  // it goes on to the next part, so the walk starts at the part's first stop there.
  const bool ownWindow = part == window;
  QStringList forward = ownWindow ? Walk(last, part, true) : (QStringList{stops.front()} + Walk(first, part, true));
  EXPECT_EQ(forward.join(u' ').toStdString(), stops.join(u' ').toStdString()) << "Tab";
  QStringList backward = ownWindow ? Walk(first, part, false) : (QStringList{stops.back()} + Walk(last, part, false));
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(backward.join(u' ').toStdString(), stops.join(u' ').toStdString()) << "Shift+Tab";
  EXPECT_EQ(Chain(first, part).join(u' ').toStdString(), stops.join(u' ').toStdString()) << "focus chain";
  if (ownWindow) {
    // The window's chain starts with the first stop: the keyboard lands there when the window
    // is activated with nothing focused yet.
    QWidget* start = window->nextInFocusChain();
    while (start != window && !Reachable(start)) start = start->nextInFocusChain();
    EXPECT_EQ(start, first) << start->objectName().toStdString();
  }

  if (row.opensAt) {
    QWidget* opensAt = find(QLatin1String(row.opensAt));
    ASSERT_NE(opensAt, nullptr);
    opensAt->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(opensAt, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, TabOrder, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tabulix::test
