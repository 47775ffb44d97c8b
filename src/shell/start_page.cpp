/*
 * Builds the start page at fixed twip places: a dark panel holding the saved-scheme list with its
 * Open and Delete commands, and a white page with the new-scheme buttons, the sample links and
 * template pictures painted from each template's boxes. Each click only emits one of the page's
 * signals, and the page itself acts on nothing. A change of the list's selection runs
 * ShowEntryCommands, which shows or hides Open and Delete and rebuilds the tab chain. FillList
 * reloads the list and then runs the same step. One event filter watches the panel for hovering,
 * the two commands for the pointer leaving, and the list for Enter.
 */
#include "start_page.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <iterator>

#include "persistence/templates.h"
#include "platform/chrome_button.h"
#include "platform/reading_order.h"
#include "platform/trap.h"
#include "platform/twips.h"
#include "shell/chrome.h"
#include "shell/data_session.h"
#include "shell/file_texts.h"
#include "shell/texts.h"

using tabulix::ChromeButton;
using tabulix::Twips;
namespace chrome = tabulix::chrome;
namespace shell_texts = tabulix::shell_texts;
namespace file_texts = tabulix::file_texts;
namespace persistence = tabulix::persistence;

namespace tabulix {

namespace {
constexpr double kPanelWidth = 3360;
// Page content starts 600 twips to the right of the panel's edge, so the thumbnail columns below
// start at 3960, 5880 and 7800.
constexpr double kPageLeft = kPanelWidth + 600;
const QColor kLink(17, 64, 98);
const QColor kPanelText(224, 224, 224);

// Template pictures: thumbnails of the layouts, drawn from the templates' own box places.
constexpr double kThumbWidth = 1680, kThumbHeight = 1260;
// Columns are 1920 twips apart and rows 1500 apart, which leaves a 240-twip gap after each 1680 by
// 1260 picture.
constexpr double kThumbColumns[] = {kPageLeft, kPageLeft + 1920, kPageLeft + 3840};
constexpr double kThumbRows[] = {3960, 5460};
// Column and row of each template's picture, in the templates' order: the two
// "8 Input - 2 Answer" layouts are the upper and the lower picture of the last column.
struct Cell {
  int column, row;
};
// Indexed by the template's position; the constructor takes the index modulo six, so a seventh
// template (k = 6) would reuse cell {0, 0} and lie over the first picture.
constexpr Cell kThumbCells[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}};

// Paints one template as a white picture with a grey border and one rectangle per box, coloured by
// the box's kind and scaled from the canvas area into the picture.
QPixmap TemplateThumbnail(const persistence::SchemeTemplate& layout) {
  const QSize size(Twips::ToPixels(kThumbWidth), Twips::ToPixels(kThumbHeight));
  const qreal ratio = PictureRatio();
  // The pixmap is allocated in device pixels and then given the ratio, so painting below uses
  // logical coordinates and stays sharp on high-density screens.
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(160, 160, 160), 1));
  // The half-pixel offset centres the one-pixel pen on pixel rows, so the border lies crisply just
  // inside the picture.
  painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
  // The canvas area the layouts use, fitted into the picture with a margin.
  const QRectF area(1500, 1100, 7600, 5600);
  // Eight pixels are taken off to leave a 4-pixel margin on each side, matching the +4 offset
  // below; for a 112-pixel-wide picture, sx = 104 / 7600, and a box at left 1500 starts at x = 4.
  const qreal sx = (size.width() - 8) / area.width();
  const qreal sy = (size.height() - 8) / area.height();
  for (const persistence::TemplateBox& box : layout.boxes) {
    QColor fill, line;
    // Input and Answer boxes share this size and Label overrides it; any part of a box that falls
    // outside the area is cut off at the pixmap's edge.
    double w = 1215, h = 375;
    switch (box.kind) {
      case BoxKind::Input: fill = Qt::white; line = QColor(64, 64, 64); break;
      case BoxKind::Answer: fill = QColor(255, 192, 192); line = QColor(128, 64, 64); break;
      case BoxKind::Label: fill = QColor(226, 245, 245); line = QColor(150, 190, 190); w = 1200; h = 345; break;
    }
    painter.setPen(QPen(line, 0.8));
    painter.setBrush(fill);
    painter.drawRect(QRectF(4 + (box.left - area.left()) * sx, 4 + (box.top - area.top()) * sy, w * sx, h * sy));
  }
  // Painting is finished explicitly so the pixmap is complete before it is handed out.
  painter.end();
  return pixmap;
}
}  // namespace

StartPage::StartPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("enters"));
  setWindowTitle(QTr(shell_texts::kSchemeWizard));
  chrome::Paint(this, Qt::white, Qt::black);

  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("entersPanel"));
  chrome::Paint(panel_, chrome::kStartPanel);
  // With mouse tracking on, the panel gets MouseMove without a button held, so eventFilter can
  // emit panelHovered on every move.
  panel_->setMouseTracking(true);
  panel_->installEventFilter(this);

  heading_ = new QLabel(QTr(shell_texts::kSchemeWizard), panel_);
  heading_->setObjectName(QStringLiteral("lblSchemeWizard"));
  heading_->setFont(chrome::Font(QStringLiteral("Verdana"), 14, true));
  chrome::Paint(heading_, chrome::kStartPanel, Qt::white);
  chrome::Place(heading_, 240, 360, kPanelWidth - 360, 480);

  newScheme_ = PageButton(QTr(shell_texts::kNewScheme), "lblNewScheme", this, kPageLeft, 480, 2400);

  blankScheme_ = new ChromeButton(QStringLiteral(":/shell/blank_scheme.svg"), QSize(1680, 2100), this);
  blankScheme_->setObjectName(QStringLiteral("imgBlankScheme"));
  blankScheme_->setToolTip(QTr(shell_texts::kBlankScheme));
  chrome::Place(blankScheme_, kPageLeft, 1020, 1680, 2100);

  // Not placed here: its place depends on the page's width, so resizeEvent places it.
  close_ = new ChromeButton(QTr(shell_texts::kExit), this);
  close_->setObjectName(QStringLiteral("lblClose"));
  close_->setToolTip(QTr(shell_texts::kClose));
  close_->setFont(chrome::Font(QStringLiteral("Arial"), 12, true));
  QPalette closePalette = close_->palette();
  closePalette.setColor(QPalette::WindowText, QColor(64, 64, 64));
  close_->setPalette(closePalette);

  // The saved schemes, on the dark panel.
  auto* openSaved = new QLabel(QTr(file_texts::kOpenSaved), panel_);
  openSaved->setObjectName(QStringLiteral("lblOpenSaved"));
  openSaved->setFont(chrome::Font(QStringLiteral("Arial"), 10, true));
  chrome::Paint(openSaved, chrome::kStartPanel, kPanelText);
  chrome::Place(openSaved, 240, 1200, kPanelWidth - 480, 330);

  list_ = new QListWidget(panel_);
  list_->setObjectName(QStringLiteral("File1"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setFont(chrome::Font(QStringLiteral("Arial"), 9.75));
  chrome::Place(list_, 240, 1560, kPanelWidth - 480, 3000);
  list_->installEventFilter(this);  // Enter opens the entry under the cursor, as "Open" does

  // Each is 1200 wide, at 240 and at 1680, so there is a 240-twip gap between them; both stay
  // hidden until an entry is chosen.
  open_ = PageButton(QTr(file_texts::kOpen), "lblOpen", panel_, 240, 4680, 1200, 10);
  delete_ = PageButton(QTr(file_texts::kDelete), "lblDelete", panel_, 1680, 4680, 1200, 10);
  for (ChromeButton* b : {open_, delete_}) {
    chrome::Paint(b, chrome::kStartPanel, Qt::white);
    b->SetHoverFrame(true);
    b->installEventFilter(this);  // the hover frame goes when the pointer leaves
    b->hide();
  }

  auto* quickImage = new ChromeButton(QStringLiteral(":/canvas/key_help.svg"), QSize(420, 420), panel_);
  quickImage->setObjectName(QStringLiteral("imgQuickHelp"));
  quickImage->setToolTip(QTr(file_texts::kQuickHelp));
  chrome::Place(quickImage, 240, 5520, 420, 420);
  // The picture and this text both emit quickHelpRequested.
  ChromeButton* quickText = PageButton(QTr(file_texts::kQuickHelp), "lblQuickHelp", panel_, 780, 5542, 1800, 10);
  chrome::Paint(quickText, chrome::kStartPanel, Qt::white);

  // Samples.
  auto* samples = new QLabel(QTr(file_texts::kOpenSample), this);
  samples->setObjectName(QStringLiteral("lblOpenSample"));
  samples->setFont(chrome::Font(QStringLiteral("Arial"), 12, true));
  chrome::Place(samples, kPageLeft + 2400, 480, 3000, 375);
  // Samples are stacked 420 twips apart, so the second is at 1440 and the third at 1860.
  double top = 1020;
  for (const file_texts::Sample& sample : file_texts::kSamples) {
    const QByteArray name = QByteArray("lblSample") + sample.file;
    ChromeButton* b = PageButton(QTr(sample.caption), name.constData(), this, kPageLeft + 2520, top, 2880, 10);
    const QString file = QString::fromLatin1(sample.file);
    // The file name is captured by value, so each lambda keeps its own copy after the loop ends.
    connect(b, &ChromeButton::clicked, this, [this, file] { emit sampleRequested(file); });
    top += 420;
  }

  // Templates.
  auto* choose = new QLabel(QTr(file_texts::kChooseTemplate), this);
  choose->setObjectName(QStringLiteral("lblChooseTemplate"));
  choose->setFont(chrome::Font(QStringLiteral("Arial"), 12, true));
  chrome::Place(choose, kPageLeft, 3480, 4000, 375);
  const auto& layouts = persistence::SchemeTemplates();
  for (int k = 0; k < static_cast<int>(layouts.size()); ++k) {
    auto* picture = new ChromeButton(QString(), this);
    picture->setObjectName(QStringLiteral("imgTemplate%1").arg(k + 1));
    picture->setToolTip(QTr(layouts[k].toolTip));
    picture->setPixmap(TemplateThumbnail(layouts[k]));
    // The modulo wraps any template past the sixth back onto the earlier cells instead of reading
    // past the table.
    const Cell cell = kThumbCells[k % std::size(kThumbCells)];
    chrome::Place(picture, kThumbColumns[cell.column], kThumbRows[cell.row], kThumbWidth, kThumbHeight);
    // The index emitted is the template's position in SchemeTemplates.
    connect(picture, &ChromeButton::clicked, this, [this, k] { emit templateRequested(k); });
  }

  connect(newScheme_, &ChromeButton::clicked, this, &StartPage::newSchemeRequested);
  connect(blankScheme_, &ChromeButton::clicked, this, &StartPage::newSchemeRequested);
  connect(close_, &ChromeButton::clicked, this, &StartPage::closeRequested);
  // "Open" and "Delete" show only while an entry is chosen: a click on one shows them, and a
  // list read again (or a choice taken back) hides them.
  connect(list_, &QListWidget::itemSelectionChanged, this, &StartPage::ShowEntryCommands);
  // The name is read at click time; since the commands show only while SelectedName is non-empty,
  // a visible button normally sends a listed name.
  connect(open_, &ChromeButton::clicked, this, [this] { emit openRequested(SelectedName()); });
  connect(delete_, &ChromeButton::clicked, this, [this] { emit deleteRequested(SelectedName()); });
  connect(quickImage, &ChromeButton::clicked, this, &StartPage::quickHelpRequested);
  connect(quickText, &ChromeButton::clicked, this, &StartPage::quickHelpRequested);

  // Runs last, so ShowEntryCommands finds open_ and delete_ built and chains every widget the
  // constructor made.
  FillList();
}

// Link-style text button, always 375 twips high; with background filling off, the parent's colour
// shows behind the text, so the same helper serves both the white page and the dark panel.
ChromeButton* StartPage::PageButton(const QString& text, const char* name, QWidget* parent, double left, double top,
                                 double width, double points) {
  auto* button = new ChromeButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setFont(chrome::Font(QStringLiteral("Arial"), points, true));
  button->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  chrome::Paint(button, Qt::white, kLink);
  button->setAutoFillBackground(false);
  chrome::Place(button, left, top, width, 375);
  return button;
}

void StartPage::FillList() {
  // The clear and reload run inside Trap under lcShell with this method's name.
  tabulix::Trap(lcShell(), "StartPage::FillList", [&] {
    list_->clear();
    list_->addItems(tabulix::SchemeNames(tabulix::UserDataFolders()));
  });
  // Clearing the list drops any selection, so this step hides Open and Delete again after a
  // reload.
  ShowEntryCommands();
}

// Hiding a command also takes off its highlight, so a button that shows again later does not keep
// a stale hover frame. The visible set has changed, so the tab chain is rebuilt.
void StartPage::ShowEntryCommands() {
  const bool chosen = !SelectedName().isEmpty();
  for (ChromeButton* b : {open_, delete_}) {
    if (!chosen) b->SetHighlighted(false);
    b->setVisible(chosen);
  }
  ChainInReadingOrder(*this);
}

QString StartPage::SelectedName() const {
  const QListWidgetItem* item = list_->currentItem();
  // The list can have a current item that is not selected, so a name counts only when both hold.
  return item && item->isSelected() ? item->text() : QString();
}

void StartPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The panel keeps its fixed width and follows the page's full height.
  panel_->setGeometry(0, 0, Twips::ToPixels(kPanelWidth), height());
  const double w = Twips::FromPixels(width());
  // The close button sits 800 twips from the right edge: on a page 12000 twips wide, its left edge
  // is at 11200.
  chrome::Place(close_, w - 800, 120, 375, 375);
  ChainInReadingOrder(*this);
}

bool StartPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel_ && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
    emit panelHovered();
  if ((watched == open_ || watched == delete_) && event->type() == QEvent::Leave)
    static_cast<ChromeButton*>(watched)->SetHighlighted(false);
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keypad Enter carries KeypadModifier, which is masked off so that key counts; Enter with
    // Shift, Control or another modifier does not open anything.
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                       (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // The entry under the keyboard's cursor is the one chosen, selected or not yet.
    if (QListWidgetItem* current = list_->currentItem(); enter && current) {
      // The current item is selected first so SelectedName returns its text; returning true keeps
      // the list from handling the key as well.
      current->setSelected(true);
      emit openRequested(SelectedName());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tabulix
