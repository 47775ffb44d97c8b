// The tip of the day TipDialog, shown at start-up: "Did you know..." and one tip drawn at random
// from the tips file "TIPOFDAY01.TXT" of the installation folder (one tip per line, in file
// order), "Next Tip" draws again (the same tip may come again), "Continue" closes.
//
// Opening reads "Tips" of section "Options" as a number: 0 closes at once. Otherwise it writes
// "Show Tips at Startup" = "1" in section "File" and draws tip k = int(count * r + 1) for a
// random r in [0, 1). Without the file the tip text says how to make one; an empty file shows no tip.
#pragma once

#include <QLabel>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/secondary_window.h"

namespace tabulix {
class SettingsStore;

// The tips of the file at `path`, one per line (blank lines are no tips); nullopt when the file
// does not exist or cannot be read.
std::optional<QStringList> ReadTips(const QString& path);
// The tip number for a random r in [0, 1): int(count * r + 1), so 1 to count.
int TipNumber(int count, double r);

class TipDialog : public tabulix::SecondaryWindow {
  Q_OBJECT
 public:
  // Draws a number in [0, 1); by default a generator seeded from the clock.
  using Random = std::function<double()>;

  TipDialog(tabulix::SettingsStore& settings, QWidget* parent, Random random = {});

  // Opening: false when tips are switched off (the dialog is not shown and should go); else
  // the first tip is drawn and the dialog shown.
  bool Open();
  // "Next Tip".
  void NextTip();

  QString TipText() const { return tip_->text(); }
  tabulix::ChromeButton* NextTipButton() const { return next_; }
  tabulix::ChromeButton* ContinueButton() const { return continue_; }

 private:
  tabulix::SettingsStore& settings_;
  Random random_;
  std::optional<QStringList> tips_;
  QLabel* tip_ = nullptr;
  tabulix::ChromeButton* next_ = nullptr;
  tabulix::ChromeButton* continue_ = nullptr;
};

}  // namespace tabulix
