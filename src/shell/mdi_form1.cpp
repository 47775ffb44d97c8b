/*
 * Builds the main window: a top bar, a side panel, a task bar and a QMdiArea that holds the start
 * page and the canvas as frameless, maximized sub-windows. The constructor wires the bars' signals
 * to the commands and installs an evaluator observer, which the destructor removes only if it is
 * still the installed one. Load runs the start-up steps, each guarded, so a failing step does not
 * stop the later ones. CanvasClosed is where canvas_ is cleared and its sub-window is queued for
 * deletion; it is reached from the canvas's closed signal, from CloseCanvas, or from both.
 * closeEvent runs ShutDown once, which closes the start page and then the canvas.
 */
#include "mdi_form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScreen>

#include "canvas/frm_custom.h"
#include "platform/settings_store.h"
#include "platform/twips.h"
#include "shell/chrome.h"
#include "shell/data_session.h"
#include "shell/enters.h"
#include "shell/equation_box.h"
#include "shell/shell_eval_observer.h"
#include "shell/side_panel.h"
#include "shell/task_bar.h"
#include "shell/texts.h"
#include "shell/top_bar.h"

// Resources of a static library are registered by hand.
static void InitShellResources() { Q_INIT_RESOURCE(shell); }

using namespace tabulix;

// services_ is dereferenced here for eval and messages, so both must be non-null; settings may be
// null, because OpenCanvas checks it.
MDIForm1::MDIForm1(ShellServices services, QWidget* parent) : QWidget(parent), services_(services) {
  InitShellResources();
  setObjectName(QStringLiteral("MDIForm1"));
  setWindowTitle(shell_texts::kWindowCaption);
  chrome::Paint(this, chrome::kWindowBack);
  setMouseTracking(true);

  topBar_ = new TopBar(this);
  sidePanel_ = new SidePanel(this);
  taskBar_ = new TaskBar(*services_.eval, *services_.messages, this);
  mdiArea_ = new QMdiArea(this);
  mdiArea_->setObjectName(QStringLiteral("mdiArea"));
  mdiArea_->setBackground(chrome::kWindowBack);
  mdiArea_->setFrameShape(QFrame::NoFrame);

  // The evaluator keeps only a pointer to the observer owned here, which is why the destructor
  // takes it back out.
  observer_ = std::make_unique<ShellEvalObserver>(*services_.messages, *sidePanel_);
  services_.eval->SetObserver(observer_.get());

  connect(topBar_, &TopBar::openClicked, this, &MDIForm1::ShowStartPage);
  connect(topBar_, &TopBar::helpClicked, this, &MDIForm1::StartHelp);
  connect(sidePanel_, &SidePanel::backgroundHovered, topBar_, &TopBar::ClearHighlights);
  // canvas_ is a QPointer, so it is null when no canvas is open or the canvas was deleted; the
  // label commands then do nothing. Exceptions are swallowed so none leaves the signal.
  connect(sidePanel_, &SidePanel::labelBordersChanged, this, [this](bool on) {
    try {
      if (canvas_) canvas_->SetAllLabelBorders(on);
    } catch (...) {
    }
  });
  connect(sidePanel_, &SidePanel::labelFontBoldChanged, this, [this](bool on) {
    try {
      if (canvas_) canvas_->SetAllLabelsBold(on);
    } catch (...) {
    }
  });
  connect(taskBar_, &TaskBar::switchToSchemeClicked, this, &MDIForm1::SwitchToScheme);

  // Initial size, centred on the screen.
  const QSize size(Twips::ToPixels(chrome::kInitialWidth), Twips::ToPixels(chrome::kInitialHeight));
  resize(size);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // Centres the window in the available area. For example, an 800×600 window in an area centred
    // at (960, 540) has its top-left corner moved to (560, 240).
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  }
}

MDIForm1::~MDIForm1() {
  // The observer is cleared only while it is still this window's own, so an observer set by
  // someone else later stays.
  if (services_.eval && services_.eval->Observer() == observer_.get()) services_.eval->SetObserver(nullptr);
}

enters* MDIForm1::startPage() const { return startPage_; }

frmCustom* MDIForm1::canvas() const { return canvas_; }

// Each step has its own try block, so if setting up the data folders throws, the start page is
// still shown and the bar captions still appear.
void MDIForm1::Load() {
  // 1. First-run set-up of the data folders.
  try {
    SetUpDataFolders();
  } catch (...) {
  }
  // 2. The start page.
  try {
    ShowStartPage();
  } catch (...) {
  }
  // 3. The top bar serves as the title bar.
  try {
    setWindowFlag(Qt::FramelessWindowHint, true);
  } catch (...) {
  }
  // 4. Menu captions and window buttons.
  try {
    topBar_->ShowCaptions();
  } catch (...) {
  }
}

// WA_DeleteOnClose makes closing the sub-window delete the document widget with it. That deletion
// is what nulls the QPointer members startPage_ and canvas_.
QMdiSubWindow* MDIForm1::AddDocument(QWidget* document) {
  QMdiSubWindow* sub = mdiArea_->addSubWindow(document, Qt::FramelessWindowHint);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setSystemMenu(nullptr);
  sub->showMaximized();
  mdiArea_->setActiveSubWindow(sub);
  return sub;
}

void MDIForm1::ShowStartPage() {
  try {
    // A null startPage_ (never made, or deleted along with its closed sub-window) builds a fresh
    // page. Otherwise the existing page is raised and activated instead of being duplicated.
    if (!startPage_) {
      auto* page = new enters;
      startPage_ = page;
      connect(page, &enters::newSchemeRequested, this, &MDIForm1::NewScheme);
      connect(page, &enters::closeRequested, this, &MDIForm1::CloseStartPage);
      connect(page, &enters::panelHovered, topBar_, &TopBar::ClearHighlights);
      AddDocument(page);
      return;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(startPage_->parentWidget())) {
      sub->showMaximized();
      mdiArea_->setActiveSubWindow(sub);
    }
  } catch (...) {
  }
}

void MDIForm1::CloseStartPage() {
  try {
    if (!startPage_) return;
    QWidget* page = startPage_;
    // startPage_ is cleared before the close, so a re-entrant call finds no page. A page outside a
    // sub-window is deleted later, since closing it would not free it.
    startPage_ = nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(page->parentWidget()))
      sub->close();
    else
      page->deleteLater();
  } catch (...) {
  }
}

// The order is: the old canvas closes first (its autosave included), then the new one opens, then
// the start page goes. An exception in any step silently skips the steps after it.
void MDIForm1::NewScheme() {
  try {
    CloseCanvas();
    OpenCanvas();
    taskBar_->SetSchemeOpen(true);
    CloseStartPage();
  } catch (...) {
  }
}

void MDIForm1::OpenCanvas() {
  CanvasServices cs;
  cs.eval = services_.eval;
  cs.messages = services_.messages;
  SettingsStore* settings = services_.settings;
  // The unit is read from the settings each time the canvas asks. A null store gives default
  // AngleUnits.
  cs.angles = [settings] { return settings ? settings->Angles() : AngleUnits{}; };
  cs.autosave = [this](const Scheme& scheme) { AutosaveLastScheme(scheme, graphPending_); };

  auto* canvas = new frmCustom(std::move(cs));
  canvas_ = canvas;
  connect(canvas, &frmCustom::activeAnswerChanged, this, [this](int ab) {
    try {
      // An index that fails Scheme::ValidAnswer, or a missing canvas, sends 0 and an empty formula
      // to the side panel.
      const bool valid = canvas_ && Scheme::ValidAnswer(ab);
      sidePanel_->SetActiveAnswer(valid ? ab : 0,
                                  valid ? QString::fromStdString(canvas_->scheme().Formula(ab)) : QString());
    } catch (...) {
    }
  });
  connect(canvas, &frmCustom::equationTextChanged, taskBar_->Text1(), &QLineEdit::setText);
  connect(canvas, &frmCustom::formulaBoxText, sidePanel_, &SidePanel::SetFormulaText);
  connect(canvas, &frmCustom::formulaOffered, sidePanel_, &SidePanel::OfferFormula);
  connect(canvas, &frmCustom::toolStripBackgroundHovered, topBar_, &TopBar::ClearHighlights);
  // Text1 is the connection context, so the connection ends if Text1 is destroyed before the
  // canvas.
  connect(canvas, &frmCustom::equationBoxFocusRequested, taskBar_->Text1(), [this] { taskBar_->Text1()->setFocus(); });
  // A click on the canvas hands the focus to Text1: Ctrl+Z there undoes the scheme's last step.
  canvas->RouteHistoryKeys(taskBar_->Text1());
  connect(canvas, &frmCustom::closed, this, &MDIForm1::CanvasClosed);
  AddDocument(canvas);
  sidePanel_->SetCanvasOpen(true);
}

void MDIForm1::CloseCanvas() {
  if (!canvas_) return;
  // A local copy is kept because CloseScheme may emit closed, and CanvasClosed then nulls canvas_.
  // The comparison afterwards runs CanvasClosed only if that has not already happened.
  frmCustom* canvas = canvas_;
  try {
    canvas->CloseScheme();
  } catch (...) {
  }
  // The canvas reports closed() from CloseScheme; make sure the window goes either way.
  if (canvas_ == canvas) CanvasClosed();
}

// canvas_ is cleared and the bars are reset first. A second call for the same canvas then finds
// null and only resets the bars again.
void MDIForm1::CanvasClosed() {
  try {
    frmCustom* canvas = canvas_;
    canvas_ = nullptr;
    sidePanel_->SetCanvasOpen(false);
    taskBar_->SetSchemeOpen(false);
    if (!canvas) return;
    // Cuts every connection from the canvas to this window, so no later closed or answer signal
    // reaches it. Connections to the bars stay.
    canvas->disconnect(this);
    // The canvas may still be inside its own handler: its window goes after the event.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(canvas->parentWidget())) {
      // Hiding at once matters because the print command skips sub-windows that are not visible
      // while they wait for deletion.
      sub->hide();
      sub->deleteLater();
    } else {
      canvas->deleteLater();
    }
  } catch (...) {
  }
}

void MDIForm1::SwitchToScheme() {
  try {
    if (!canvas_) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(canvas_->parentWidget())) {
      sub->showMaximized();
      mdiArea_->setActiveSubWindow(sub);
    }
    // The start page closes only after the canvas is raised; with no canvas, the early return
    // leaves the start page open.
    CloseStartPage();
  } catch (...) {
  }
}

void MDIForm1::StartHelp() {
  try {
    const QString folder = QCoreApplication::applicationDirPath();
    // The help program is started from the application's folder, with that folder as its working
    // directory. A failed start is not reported.
    QProcess::startDetached(folder + QLatin1Char('/') + shell_texts::kHelpProgram, {}, folder);
  } catch (...) {
  }
}

void MDIForm1::ShutDown() {
  // The guard makes a second close event, or a re-entrant one, do nothing.
  if (shutDown_) return;
  shutDown_ = true;
  // The document windows in order: the start page, then the canvas, whose closing autosaves
  // the open scheme.
  CloseStartPage();
  CloseCanvas();
}

void MDIForm1::closeEvent(QCloseEvent* event) {
  try {
    ShutDown();
  } catch (...) {
  }
  // The event is accepted even when ShutDown threw.
  event->accept();
}

void MDIForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The top and task bars span the full width; the side panel and the MDI area share the height
  // between them, clamped at 0. Example: w=800, h=600, top=40, bottom=30, side=200 gives a side
  // panel of (0, 40, 200, 530) and an MDI area of (200, 40, 600, 530).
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

void MDIForm1::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  // Moving over the window's own background clears the top bar's highlights, as the hover signals
  // of the side panel, start page and canvas do.
  topBar_->ClearHighlights();
}
