// The main window MainWindow: the program's only top-level window. It is wiring and chrome:
//
//   TopBar (title bar, menu captions, window buttons)
//   SidePanel (AB, equat1, label marks, tracker)  |  QMdiArea: start page `enters`, canvas SchemeCanvas
//   TaskBar (switch buttons, equation box Text1)
//
// Each behaviour lives in the class that owns it; this class builds them, lays them out,
// connects them with the document windows and runs the start-up and shut-down order.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "document/scheme_document.h"
#include "platform/desktop_launcher.h"
#include "platform/document_printer.h"

class QMdiArea;
class QMdiSubWindow;

namespace tabulix {
class StartPage;
class AboutDialog;
class SchemeCanvas;
class GraphWindow;
class TipDialog;
class OptionsDialog;

class EvalFunc;
class GraphHost;
struct PiePlacement;
class FormulaCommands;
class RecoveryDialog;
class SessionKeeper;
class MessageSink;
class SettingsStore;
class SchemeCommands;
class SharedMenu;
class ShellEvalObserver;
class SidePanel;
class TaskBar;
class TopBar;

struct ShellServices {
  EvalFunc* eval = nullptr;          // the program's one evaluator
  MessageSink* messages = nullptr;   // message boxes
  SettingsStore* settings = nullptr; // the per-user settings store
};


class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(tabulix::ShellServices services, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Start-up, each step guarded: data folders, start page, title bar off, chrome shown; the tip of
  // the day follows once the window is shown and on the screen.
  void Load();

  tabulix::TopBar* topBar() const { return topBar_; }
  tabulix::SidePanel* sidePanel() const { return sidePanel_; }
  tabulix::FormulaCommands* formulaCommands() const { return formulaCommands_.get(); }
  tabulix::TaskBar* taskBar() const { return taskBar_; }
  QMdiArea* mdiArea() const { return mdiArea_; }
  StartPage* startPage() const;
  SchemeCanvas* canvas() const;
  GraphWindow* graphWindow() const;          // the graph window, when open
  tabulix::GraphHost* graph() const { return graph_; }

  const tabulix::ShellServices& services() const { return services_; }
  tabulix::SchemeCommands& schemeCommands() const { return *commands_; }
  tabulix::SharedMenu* sharedMenu() const { return sharedMenu_; }

  // The open document: the scheme the canvas shows (null when none is open).
  tabulix::SchemeDocument* document() const { return document_.get(); }
  // Set when a pie was placed on the open scheme since a save wrote a graph marker.
  bool GraphPending() const { return document_ && document_->GraphPending(); }
  void SetGraphPending(bool pending) {
    if (document_) document_->SetGraphPending(pending);
  }

  // Commands.
  void ShowStartPage();      // menu "Open"
  void CloseStartPage();
  void NewScheme();          // start page "New Scheme" / "Blank Scheme"
  void SwitchToScheme();     // task bar "Switch to Scheme"
  void ShowGraph();          // menu "Graph" and task bar "Switch to Graph"
  // The graph window's "Send to Scheme": onto the open canvas (a new scheme when none is open).
  void PlaceGraphOnScheme(const tabulix::PiePlacement& placement);
  void StartHelp();          // menu "Help"
  void Print();              // menu "Print": the current canvas or graph window
  void ShowOptions();        // menu "Options"
  void ShowAbout();          // menu "About"
  void ShowTipOfTheDay();    // start-up, unless tips are switched off
  // Seams: where "Print" goes (by default the system's printer dialog) and how "Help" and the
  // about link start programs and open pages (by default the desktop's own).
  void SetPrinterSetup(tabulix::PrinterSetup setup) { printerSetup_ = std::move(setup); }
  void SetLauncher(tabulix::DesktopLauncher launcher) { launcher_ = std::move(launcher); }
  OptionsDialog* optionsDialog() const;
  TipDialog* tipDialog() const;
  AboutDialog* aboutDialog() const;
  // Closes the open canvas (its autosave included); nothing when none is open. False when the
  // scheme could not be kept (text the files cannot hold): it stays open, and callers that
  // would replace it stop.
  bool CloseCanvas();
  // A scheme file given to the program (opened from the file manager): loads the file P with
  // its companions P2 and P3 (P2 alone for a shipped sample, which has no P3), all or nothing,
  // and shows it on a fresh canvas as "New Scheme" opens one. A file that cannot be loaded
  // leaves the window as it was and shows a message naming the file and the reason. True
  // when the scheme opened.
  bool OpenSchemeFile(const QString& path);
  // Opens a fresh, empty canvas (close the open one first).
  SchemeCanvas* OpenCanvas();
  // The LastSession autosave, the recovery copy and the data folder's lock.
  tabulix::SessionKeeper* sessionKeeper() const { return session_; }
  tabulix::RecoveryDialog* recoveryDialog() const;
  // Start-up, when a recovery copy was left by a copy that did not close normally: asks
  // whether to open it.
  void OfferRecovery();
  // Shows and activates the front-most document window still open (the canvas or the start
  // page), as after the graph window closed; nothing when none is open.
  void ShowOpenDocument();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QMdiSubWindow* AddDocument(QWidget* document);
  // The side panel's "Label Borders" and "Label Font Bold", on the open canvas's labels.
  void LabelBordersChanged(bool on);
  void LabelFontBoldChanged(bool on);
  void CanvasClosed();
  bool ShutDown();  // false: the open scheme could not be kept, and the program stays

  tabulix::ShellServices services_;
  tabulix::TopBar* topBar_ = nullptr;
  tabulix::SidePanel* sidePanel_ = nullptr;
  tabulix::TaskBar* taskBar_ = nullptr;
  QMdiArea* mdiArea_ = nullptr;
  std::unique_ptr<tabulix::ShellEvalObserver> observer_;
  std::unique_ptr<tabulix::SchemeCommands> commands_;
  tabulix::SharedMenu* sharedMenu_ = nullptr;
  std::unique_ptr<tabulix::FormulaCommands> formulaCommands_;
  QPointer<StartPage> startPage_;
  QPointer<SchemeCanvas> canvas_;
  std::shared_ptr<tabulix::SchemeDocument> document_;  // the scheme canvas_ shows
  tabulix::GraphHost* graph_ = nullptr;
  tabulix::PrinterSetup printerSetup_;
  tabulix::DesktopLauncher launcher_;
  QPointer<OptionsDialog> options_;
  QPointer<TipDialog> tip_;
  QPointer<AboutDialog> about_;
  // Set when a pie was placed on the canvas since the last save; the savers consume it.
  bool shutDown_ = false;
  tabulix::SessionKeeper* session_ = nullptr;
  QPointer<tabulix::RecoveryDialog> recoveryDialog_;
};

}  // namespace tabulix
