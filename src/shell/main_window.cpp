#include "main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include "canvas/scheme_canvas.h"
#include "graph/graph_host.h"
#include "platform/frame_resize.h"
#include "platform/special_folder.h"
#include "platform/installation_folder.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/trap.h"
#include "platform/twips.h"
#include "platform/window_appearance.h"
#include "shell/chrome.h"
#include "shell/data_session.h"
#include "shell/start_page.h"
#include "shell/formula_commands.h"
#include "shell/equation_box.h"
#include "shell/scheme_commands.h"
#include "shell/shared_menu.h"
#include "shell/about_dialog.h"
#include "shell/tip_dialog.h"
#include "shell/help_command.h"
#include "shell/print_command.h"
#include "shell/recovery.h"
#include "shell/session_keeper.h"
#include "shell/options_dialog.h"
#include "shell/shell_eval_observer.h"
#include "shell/side_panel.h"
#include "shell/keyboard_commands.h"
#include "shell/task_bar.h"
#include "shell/texts.h"
#include "shell/top_bar.h"

// Resources of a static library are registered by hand.
static void InitShellResources() { Q_INIT_RESOURCE(shell); }

using namespace tabulix;

MainWindow::MainWindow(ShellServices services, QWidget* parent)
    : QWidget(parent),
      services_(services),
      printerSetup_(SystemPrintDialog(this)),
      launcher_(DesktopLauncher::System()) {
  InitShellResources();
  setObjectName(QStringLiteral("MDIForm1"));
  setWindowTitle(QTr(shell_texts::kWindowCaption));
  chrome::Paint(this, chrome::kWindowBack);
  setMouseTracking(true);

  topBar_ = new TopBar(this);
  sidePanel_ = new SidePanel(this);
  taskBar_ = new TaskBar(*services_.eval, *services_.messages, this);
  mdiArea_ = new QMdiArea(this);
  mdiArea_->setObjectName(QStringLiteral("mdiArea"));
  mdiArea_->setBackground(chrome::kWindowBack);
  mdiArea_->setFrameShape(QFrame::NoFrame);

  observer_ = std::make_unique<ShellEvalObserver>(*services_.messages, *sidePanel_);
  services_.eval->SetObserver(observer_.get());
  FormulaCommands::Services formula;
  formula.panel = sidePanel_;
  formula.messages = services_.messages;
  formula.eval = services_.eval;
  formula.observer = observer_.get();
  formula.canvas = [this] { return canvas_.data(); };
  formula.showEquationText = [this](const QString& text) { taskBar_->EquationField()->setText(text); };
  formula.dialogParent = this;
  formulaCommands_ = std::make_unique<FormulaCommands>(std::move(formula));

  connect(topBar_, &TopBar::openClicked, this, &MainWindow::ShowStartPage);
  connect(topBar_, &TopBar::helpClicked, this, &MainWindow::StartHelp);
  connect(topBar_, &TopBar::printClicked, this, &MainWindow::Print);
  connect(topBar_, &TopBar::optionsClicked, this, &MainWindow::ShowOptions);
  connect(topBar_, &TopBar::aboutClicked, this, &MainWindow::ShowAbout);
  connect(sidePanel_, &SidePanel::backgroundHovered, topBar_, &TopBar::ClearHighlights);
  connect(sidePanel_, &SidePanel::labelBordersChanged, this, &MainWindow::LabelBordersChanged);
  connect(sidePanel_, &SidePanel::labelFontBoldChanged, this, &MainWindow::LabelFontBoldChanged);
  connect(taskBar_, &TaskBar::switchToSchemeClicked, this, &MainWindow::SwitchToScheme);

  graph_ = new GraphHost(
      services_.settings, *services_.messages, [this](QWidget* window) { AddDocument(window); }, BaseFolder,
      this);
  connect(topBar_, &TopBar::graphClicked, this, &MainWindow::ShowGraph);
  connect(taskBar_, &TaskBar::switchToGraphClicked, this, &MainWindow::ShowGraph);
  connect(graph_, &GraphHost::openChanged, taskBar_, &TaskBar::SetGraphOpen);
  // A closed graph window hands the document area back to the document still open.
  connect(graph_, &GraphHost::openChanged, this, [this](bool open) {
    if (!open) ShowOpenDocument();
  });
  connect(graph_, &GraphHost::sendToScheme, this, &MainWindow::PlaceGraphOnScheme);
  commands_ = std::make_unique<SchemeCommands>(*this);
  session_ = new SessionKeeper([this]() -> const SchemeDocument* { return document_.get(); },
                               services_.messages, this);
  sharedMenu_ = new SharedMenu(topBar_, sidePanel_, this);
  connect(sharedMenu_, &SharedMenu::openChosen, this, [this] {
    commands_->OpenShared();
    sharedMenu_->HideEntries();
  });
  connect(sharedMenu_, &SharedMenu::saveChosen, this, [this] { commands_->SaveShared(); });
  connect(sharedMenu_, &SharedMenu::shareChosen, this, [this] { commands_->Share(); });
  connect(sharedMenu_, &SharedMenu::exportChosen, this, [this] { commands_->Export(); });
  new KeyboardCommands(*this);  // shortcuts and the Tab order

  // Initial size, centred on the screen; the edges resize the window down to the size at which
  // the top bar's captions and buttons still fit.
  const QSize size(Twips::ToPixels(chrome::kInitialWidth), Twips::ToPixels(chrome::kInitialHeight));
  resize(size);
  setMinimumSize(Twips::ToPixels(chrome::kMinimumWidth), Twips::ToPixels(chrome::kMinimumHeight));
  new FrameResizer(this);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  }
}

MainWindow::~MainWindow() {
  formulaCommands_.reset();
  if (services_.eval && services_.eval->Observer() == observer_.get()) services_.eval->SetObserver(nullptr);
}

StartPage* MainWindow::startPage() const { return startPage_; }

SchemeCanvas* MainWindow::canvas() const { return canvas_; }

GraphWindow* MainWindow::graphWindow() const { return graph_->Window(); }

void MainWindow::LabelBordersChanged(bool on) {
  Trap(lcShell(), "MainWindow::LabelBordersChanged", [&] {
    if (canvas_) canvas_->SetAllLabelBorders(on);
  });
}

void MainWindow::LabelFontBoldChanged(bool on) {
  Trap(lcShell(), "MainWindow::LabelFontBoldChanged", [&] {
    if (canvas_) canvas_->SetAllLabelsBold(on);
  });
}

void MainWindow::ShowGraph() {
  Trap(lcShell(), "MainWindow::ShowGraph", [&] { graph_->Show(); });
}

void MainWindow::PlaceGraphOnScheme(const PiePlacement& placement) {
  Trap(lcShell(), "MainWindow::PlaceGraphOnScheme", [&] {
    if (!canvas_) NewScheme();
    if (!canvas_) return;
    canvas_->PlacePie(placement);  // the document notes a pending graph
    taskBar_->SetSchemeOpen(true);
  });
}

void MainWindow::Load() {
  // 1. First-run set-up of the data folders.
  Trap(lcShell(), "MainWindow::Load", [&] {
    SetUpDataFolders();
  });
  // The data folder's lock: who keeps the recovery copy and the LastSession name.
  Trap(lcShell(), "MainWindow::Load", [this] { session_->TakeDataFolderLock(); });
  // 2. The start page.
  Trap(lcShell(), "MainWindow::Load", [&] {
    ShowStartPage();
  });
  // 3. The tip of the day, in front of the main window: shown once the main window is on the
  // screen with its start page painted (a window shown before its parent would stay behind it
  // on Wayland, and the tip's reading and building would delay that first frame).
  // Then, in front of both, the scheme a copy that did not close normally was working on.
  Trap(lcShell(), "MainWindow::Load", [this] {
    AfterFirstFrame(this, [this] {
      ShowTipOfTheDay();
      OfferRecovery();
    });
  });
  // 4. The top bar serves as the title bar.
  Trap(lcShell(), "MainWindow::Load", [&] {
    setWindowFlag(Qt::FramelessWindowHint, true);
  });
  // 5. Menu captions and window buttons.
  Trap(lcShell(), "MainWindow::Load", [&] {
    topBar_->ShowCaptions();
  });
}

QMdiSubWindow* MainWindow::AddDocument(QWidget* document) {
  QMdiSubWindow* sub = mdiArea_->addSubWindow(document, Qt::FramelessWindowHint);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setSystemMenu(nullptr);
  sub->showMaximized();
  mdiArea_->setActiveSubWindow(sub);
  return sub;
}

void MainWindow::ShowStartPage() {
  Trap(lcShell(), "MainWindow::ShowStartPage", [&] {
    if (!startPage_) {
      auto* page = new StartPage;
      startPage_ = page;
      connect(page, &StartPage::newSchemeRequested, this, &MainWindow::NewScheme);
      connect(page, &StartPage::closeRequested, this, &MainWindow::CloseStartPage);
      connect(page, &StartPage::panelHovered, topBar_, &TopBar::ClearHighlights);
      SchemeCommands* commands = commands_.get();
      connect(page, &StartPage::openRequested, this, [commands](const QString& name) { commands->OpenListed(name); });
      connect(page, &StartPage::deleteRequested, this, [commands](const QString& name) { commands->ShowDeleteDialog(name); });
      connect(page, &StartPage::sampleRequested, this, [commands](const QString& file) { commands->OpenSample(file); });
      connect(page, &StartPage::templateRequested, this, [commands](int index) { commands->BuildTemplate(index); });
      connect(page, &StartPage::quickHelpRequested, this, [commands] { commands->ShowQuickHelp(); });
      AddDocument(page);
      return;
    }
    startPage_->FillList();  // the schemes saved since it opened
    if (auto* sub = qobject_cast<QMdiSubWindow*>(startPage_->parentWidget())) {
      sub->showMaximized();
      mdiArea_->setActiveSubWindow(sub);
    }
  });
}

void MainWindow::CloseStartPage() {
  Trap(lcShell(), "MainWindow::CloseStartPage", [&] {
    if (!startPage_) return;
    QWidget* page = startPage_;
    startPage_ = nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(page->parentWidget()))
      sub->close();
    else
      page->deleteLater();
  });
}

void MainWindow::NewScheme() {
  Trap(lcShell(), "MainWindow::NewScheme", [&] {
    if (!CloseCanvas()) return;
    OpenCanvas();
    taskBar_->SetSchemeOpen(true);
    CloseStartPage();
  });
}

SchemeCanvas* MainWindow::OpenCanvas() {
  CanvasServices cs;
  cs.eval = services_.eval;
  cs.messages = services_.messages;
  SettingsStore* settings = services_.settings;
  cs.angles = [settings] { return settings ? settings->Angles() : AngleUnits{}; };
  cs.autosave = [this](SchemeDocument& document) { return session_->AutosaveClosing(document); };
  cs.trackerText = [this] { return sidePanel_->TrackerText(); };
  cs.setTrackerText = [this](const QString& text) { sidePanel_->SetTrackerText(text); };

  document_ = std::make_shared<SchemeDocument>(services_.eval);
  auto* canvas = new SchemeCanvas(std::move(cs), nullptr, document_);
  canvas_ = canvas;
  connect(canvas, &SchemeCanvas::activeAnswerChanged, this, [this](int ab) {
    Trap(lcShell(), "MainWindow::OpenCanvas", [&] {
      const bool valid = canvas_ && Scheme::ValidAnswer(ab);
      sidePanel_->SetActiveAnswer(valid ? ab : 0,
                                  valid ? QString::fromStdString(canvas_->scheme().Formula(ab)) : QString());
    });
  });
  connect(canvas, &SchemeCanvas::equationTextChanged, taskBar_->EquationField(), &QLineEdit::setText);
  connect(canvas, &SchemeCanvas::formulaBoxText, sidePanel_, &SidePanel::SetFormulaText);
  connect(canvas, &SchemeCanvas::formulaOffered, sidePanel_, &SidePanel::OfferFormula);
  connect(canvas, &SchemeCanvas::assignFocusRequested, sidePanel_, &SidePanel::FocusAssign);
  connect(canvas, &SchemeCanvas::toolStripBackgroundHovered, topBar_, &TopBar::ClearHighlights);
  connect(canvas, &SchemeCanvas::equationBoxFocusRequested, taskBar_->EquationField(), [this] { taskBar_->EquationField()->setFocus(); });
  // A click on the canvas hands the focus to Text1: Ctrl+Z there undoes the scheme's last step.
  canvas->RouteHistoryKeys(taskBar_->EquationField());
  connect(canvas, &SchemeCanvas::closed, this, &MainWindow::CanvasClosed);
  connect(canvas, &SchemeCanvas::saveSchemeRequested, this, [this] { commands_->ShowSaveDialog(); });
  AddDocument(canvas);
  sidePanel_->SetCanvasOpen(true);
  sharedMenu_->SetSaveEnabled(true);
  return canvas;
}

bool MainWindow::CloseCanvas() {
  if (!canvas_) return true;
  SchemeCanvas* canvas = canvas_;
  bool kept = true;  // a failing close still takes the window down
  Trap(lcShell(), "MainWindow::CloseCanvas", [&] { kept = canvas->CloseScheme(); });
  if (!kept) return false;  // the scheme could not be kept: it stays open
  // The canvas reports closed() from CloseScheme; make sure the window goes either way.
  if (canvas_ == canvas) CanvasClosed();
  return true;
}

void MainWindow::CanvasClosed() {
  Trap(lcShell(), "MainWindow::CanvasClosed", [&] {
    SchemeCanvas* canvas = canvas_;
    canvas_ = nullptr;
    document_.reset();  // the canvas keeps it until it goes
    sidePanel_->SetCanvasOpen(false);
    taskBar_->SetSchemeOpen(false);
    sharedMenu_->SetSaveEnabled(false);
    session_->SchemeClosed();  // closed normally (its autosave has run): no copy to recover
    // The windows that work on the closed scheme close with it: the save dialog and the wizard.
    commands_->CanvasClosed();
    formulaCommands_->CanvasClosed();
    if (!canvas) return;
    canvas->disconnect(this);
    // The canvas may still be inside its own handler: its window goes after the event.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(canvas->parentWidget())) {
      sub->hide();
      sub->deleteLater();
    } else {
      canvas->deleteLater();
    }
  });
}

RecoveryDialog* MainWindow::recoveryDialog() const { return recoveryDialog_; }

void MainWindow::OfferRecovery() {
  Trap(lcShell(), "MainWindow::OfferRecovery", [this] {
    if (!session_->RecoveryWaiting()) return;
    if (!recoveryDialog_) {
      recoveryDialog_ = new RecoveryDialog(this);
      recoveryDialog_->setAttribute(Qt::WA_DeleteOnClose);
      connect(recoveryDialog_, &RecoveryDialog::openChosen, this, [this] {
        // A copy that cannot be read is refused with the usual message and stays offered.
        if (commands_->OpenRecovered()) recoveryDialog_->close();
      });
      connect(recoveryDialog_, &RecoveryDialog::discardChosen, this, [this] {
        session_->DiscardRecovery();
        recoveryDialog_->close();
      });
    }
    recoveryDialog_->CentreOverParent();
    recoveryDialog_->show();
    recoveryDialog_->raise();
  });
}

void MainWindow::ShowOpenDocument() {
  Trap(lcShell(), "MainWindow::ShowOpenDocument", [this] {
    // The front-most document window that is not on its way out (closed windows are hidden
    // before they are deleted).
    const QList<QMdiSubWindow*> stack = mdiArea_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
      QMdiSubWindow* sub = *it;
      if (sub->isHidden() || !sub->widget()) continue;
      sub->showMaximized();
      mdiArea_->setActiveSubWindow(sub);
      sub->widget()->setFocus(Qt::OtherFocusReason);
      return;
    }
  });
}

void MainWindow::SwitchToScheme() {
  Trap(lcShell(), "MainWindow::SwitchToScheme", [&] {
    if (!canvas_) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(canvas_->parentWidget())) {
      sub->showMaximized();
      mdiArea_->setActiveSubWindow(sub);
    }
    CloseStartPage();
  });
}

void MainWindow::StartHelp() {
  Trap(lcShell(), "MainWindow::StartHelp", [this] {
    tabulix::StartHelp(QCoreApplication::applicationDirPath(), InstallationFolder(), launcher_,
                       services_.messages);
  });
}

void MainWindow::Print() {
  Trap(lcShell(), "MainWindow::Print", [this] { PrintCurrentDocument(*mdiArea_, printerSetup_); });
}

OptionsDialog* MainWindow::optionsDialog() const { return options_; }
TipDialog* MainWindow::tipDialog() const { return tip_; }
AboutDialog* MainWindow::aboutDialog() const { return about_; }

void MainWindow::ShowOptions() {
  Trap(lcShell(), "MainWindow::ShowOptions", [this] {
    if (!options_ && services_.settings) {
      options_ = new OptionsDialog(*services_.settings, this);
      options_->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (options_) options_->show();
  });
}

void MainWindow::ShowAbout() {
  Trap(lcShell(), "MainWindow::ShowAbout", [this] {
    if (!about_) {
      about_ = new AboutDialog(launcher_, this);
      about_->setAttribute(Qt::WA_DeleteOnClose);
    }
    about_->show();
  });
}

void MainWindow::ShowTipOfTheDay() {
  Trap(lcShell(), "MainWindow::ShowTipOfTheDay", [this] {
    if (tip_ || !services_.settings) return;
    auto* tip = new TipDialog(*services_.settings, this);
    tip->setAttribute(Qt::WA_DeleteOnClose);
    if (tip->Open())
      tip_ = tip;
    else
      delete tip;
  });
}

bool MainWindow::ShutDown() {
  if (shutDown_) return true;
  // A scheme the autosave cannot keep stays open, and so does the program.
  if (!CloseCanvas()) return false;
  shutDown_ = true;
  // The dialogs, then the document windows in order: the start page, then the canvas, whose
  // closing autosaves the open scheme.
  commands_->CloseDialogs();
  for (QWidget* dialog : {static_cast<QWidget*>(about_.data()), static_cast<QWidget*>(options_.data()),
                          static_cast<QWidget*>(tip_.data())}) {
    if (dialog) dialog->close();
  }
  CloseStartPage();
  // The graph window writes its rows to the settings as it closes.
  Trap(lcShell(), "MainWindow::ShutDown", [&] {
    graph_->CloseDialog();
    graph_->Close();
  });
  return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool shutDown = true;  // a failing shut-down still lets the window close
  Trap(lcShell(), "MainWindow::closeEvent", [&] { shutDown = ShutDown(); });
  if (!shutDown) {
    event->ignore();
    return;
  }
  event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int w = width();
  const int h = height();
  const int top = Twips::ToPixels(chrome::kTopBarHeight);
  const int bottom = Twips::ToPixels(chrome::kTaskBarHeight);
  const int side = Twips::ToPixels(chrome::kSidePanelWidth);
  topBar_->setGeometry(0, 0, w, top);
  taskBar_->setGeometry(0, h - bottom, w, bottom);
  sidePanel_->setGeometry(0, top, side, std::max(0, h - top - bottom));
  mdiArea_->setGeometry(side, top, std::max(0, w - side), std::max(0, h - top - bottom));
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  topBar_->ClearHighlights();
}
