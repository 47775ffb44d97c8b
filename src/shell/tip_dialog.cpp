/*
 * Reads a tips file into a list of non-blank lines and shows one of them, picked at random, in a
 * dialog. Open checks the tips setting, records the start-up setting, reads the file and draws the
 * first tip. NextTip draws again from the list read by the last Open, so the file is read once
 * each time the dialog opens. The random source can be passed in; by default it is a Mersenne
 * Twister seeded from the clock.
 */
#include "tip_dialog.h"

#include <QFile>
#include <QTextStream>
#include <chrono>
#include <cmath>
#include <random>

#include "platform/installation_folder.h"
#include "platform/translations.h"
#include "platform/settings_store.h"
#include "platform/trap.h"
#include "shell/chrome.h"
#include "shell/dialog_texts.h"

using namespace tabulix;
namespace texts = tabulix::dialog_texts;

namespace tabulix {

std::optional<QStringList> ReadTips(const QString& path) {
  // An empty path is treated like a missing file.
  if (path.isEmpty()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  QTextStream in(&file);
  QStringList tips;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    // Lines are kept as read, untrimmed; only lines that are empty or all whitespace are skipped.
    if (!line.trimmed().isEmpty()) tips << line;
  }
  return tips;
}

int TipNumber(int count, double r) {
  // With count 5, r = 0.99 gives floor(5.95) = 5 and r = 0 gives 1. The clamp turns r = 1 into
  // count, and count 0 into 1.
  const int k = static_cast<int>(std::floor(count * r + 1));
  return std::clamp(k, 1, std::max(1, count));
}

}  // namespace tabulix

namespace {

const QColor kTipBody(17, 64, 98);
const QColor kTipText(255, 255, 255);

TipDialog::Random ClockSeededRandom() {
  // The engine is held by a shared pointer, so every copy of the returned function advances one
  // shared state instead of repeating the same draws.
  auto engine = std::make_shared<std::mt19937>(
      static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace

TipDialog::TipDialog(SettingsStore& settings, QWidget* parent, Random random)
    : SecondaryWindow({.title = QTr(texts::kTipWindowTitle), .closeToolTip = QTr(texts::kContinue), .body = kTipBody}, parent),
      settings_(settings),
      random_(random ? std::move(random) : ClockSeededRandom()) {
  setObjectName(QStringLiteral("frmTip"));
  SetSizeTwips(6600, 3600);
  QPalette palette = Body()->palette();
  palette.setColor(QPalette::WindowText, kTipText);
  Body()->setPalette(palette);

  auto* heading = new QLabel(QTr(texts::kDidYouKnow), Body());
  heading->setObjectName(QStringLiteral("lblDidYouKnow"));
  heading->setFont(chrome::Font(QStringLiteral("Arial"), 12, true));
  chrome::Place(heading, 360, 180, 5000, 375);

  tip_ = new QLabel(Body());
  tip_->setObjectName(QStringLiteral("lblTipText"));
  tip_->setFont(chrome::Font(QStringLiteral("Arial"), 10));
  tip_->setWordWrap(true);
  tip_->setTextFormat(Qt::PlainText);
  tip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  chrome::Place(tip_, 360, 660, 5880, 1800);

  next_ = AddButton(QTr(texts::kNextTip), QString(), 3480, 2640, 1260, 375);
  next_->setObjectName(QStringLiteral("cmdNextTip"));
  continue_ = AddButton(QTr(texts::kContinue), QString(), 4980, 2640, 1260, 375);
  continue_->setObjectName(QStringLiteral("cmdContinue"));
  for (ChromeButton* button : {next_, continue_}) button->setFont(chrome::Font(QStringLiteral("Arial"), 10, true));
  ConnectTrapped(next_, &ChromeButton::clicked, this, lcShell(), "TipDialog::NextTip", [this] { NextTip(); });
  connect(continue_, &ChromeButton::clicked, this, &QDialog::accept);
}

bool TipDialog::Open() {
  const QString tips = settings_.GetSetting(settings::kOptions, settings::kTips, QStringLiteral("1"));
  // Text that is not a number reads as 0, so it switches tips off just like "0".
  if (tips.trimmed().toDouble() == 0) return false;
  settings_.SaveSetting(settings::kFile, settings::kShowTipsAtStartup, QStringLiteral("1"));
  tips_ = ReadTips(LocalizedFile(InstallationFolder(), texts::kTipsFile));
  NextTip();
  CentreOverParent();
  TakeKeyboard();  // it waits for an answer before anything else: Escape closes it
  return true;
}

void TipDialog::NextTip() {
  // tips_ is unset before the first Open and when the file could not be read.
  if (!tips_) {
    tip_->setText(texts::TipsFileNotFound());
    return;
  }
  if (tips_->isEmpty()) {
    tip_->clear();
    return;
  }
  const int k = TipNumber(static_cast<int>(tips_->size()), random_());
  // TipNumber is 1-based, so k - 1 indexes the list.
  tip_->setText(tips_->at(k - 1));
}
