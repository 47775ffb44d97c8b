/*
 * Builds the options dialog in twips: an exclusive group of three angle-unit radio buttons, two
 * check boxes and a note. The constructor loads the stored settings into the controls and
 * remembers what it showed. Any close writes the settings back. WriteSettings syncs the store
 * first and writes the user's value only for the choices that differ from what the dialog showed;
 * unchanged choices are re-read, so another copy's recent change survives.
 */
#include "options_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>

#include "platform/settings_store.h"
#include "platform/trap.h"
#include "platform/twips.h"
#include "shell/chrome.h"
#include "shell/dialog_texts.h"

using namespace tabulix;
namespace texts = tabulix::dialog_texts;

namespace {

// The dialog size in twips. kWidth also sets the width of the groups and the note: kWidth - 480
// leaves a 240-twip margin on each side.
constexpr double kWidth = 4200;
constexpr double kHeight = 3720;

// Every control made here gets Arial 9 and a fixed height of 285 twips; only its position and
// width vary.
template <class Control>
Control* Make(const QString& caption, const char* name, QWidget* parent, double left, double top, double width) {
  auto* control = new Control(caption, parent);
  control->setObjectName(QLatin1String(name));
  control->setFont(chrome::Font(QStringLiteral("Arial"), 9));
  chrome::Place(control, left, top, width, 285);
  return control;
}

QGroupBox* MakeGroup(const QString& title, const char* name, QWidget* parent, double top, double height) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(QLatin1String(name));
  group->setFont(chrome::Font(QStringLiteral("Arial"), 9, true));
  chrome::Place(group, 240, top, kWidth - 480, height);
  return group;
}

// Picks between two stored spellings, because the trig keys use kTrue/kFalse while the other keys
// use "1"/"0".
QString Flag(bool on, const QString& yes, const QString& no) { return on ? yes : no; }

}  // namespace

OptionsDialog::OptionsDialog(SettingsStore& settings, QWidget* parent)
    : SecondaryWindow({.title = QTr(texts::kOptionsStrip), .closeToolTip = QTr(texts::kCloseOptions)}, parent),
      settings_(settings) {
  setObjectName(QStringLiteral("tOption"));
  setWindowTitle(QTr(texts::kOptionsWindowTitle));
  SetSizeTwips(kWidth, kHeight);

  QWidget* body = Body();
  QGroupBox* trig = MakeGroup(QTr(texts::kTrigGroup), "fraTrig", body, 150, 1440);
  radians_ = Make<QRadioButton>(QTr(texts::kRadians), "optRadians", trig, 360, 330, 1500);
  gradians_ = Make<QRadioButton>(QTr(texts::kGradians), "optGradians", trig, 360, 660, 1500);
  degrees_ = Make<QRadioButton>(QTr(texts::kDegrees), "optDegrees", trig, 360, 990, 1200);
  auto* defaultNote = Make<QLabel>(QTr(texts::kDefault), "lblDefault", trig, 1620, 990, 1200);
  defaultNote->setFont(chrome::Font(QStringLiteral("Arial"), 8.25));
  // A QButtonGroup is exclusive by default, so checking one unit unchecks the others. The group is
  // parented to the dialog.
  auto* units = new QButtonGroup(this);
  for (QRadioButton* b : {radians_, gradians_, degrees_}) units->addButton(b);

  QGroupBox* other = MakeGroup(QTr(texts::kOtherGroup), "fraOther", body, 1680, 1020);
  showTips_ = Make<QCheckBox>(QTr(texts::kShowTips), "chkTips", other, 360, 300, 3000);
  autoSave_ = Make<QCheckBox>(QTr(texts::kAutoSaveGraph), "chkSaveData", other, 360, 630, 3000);

  auto* note = Make<QLabel>(QTr(texts::kReopenNote), "lblNote", body, 240, 2820, kWidth - 480);
  note->setFont(chrome::Font(QStringLiteral("Arial"), 8.25));
  note->setWordWrap(true);

  // Must follow the creation of the controls, because it sets their state, and come before the
  // write is hooked to finished.
  ReadSettings();
  // There is no cancel: however the dialog closes, the choices are kept.
  ConnectTrapped(this, &QDialog::finished, this, lcShell(), "OptionsDialog::WriteSettings", [this] { WriteSettings(); });
  PlaceTwips(2700, 300);
}

void OptionsDialog::ReadSettings() {
  shownSaveData_ = settings_.GetBool(settings::kOptions, settings::kSaveData, false);
  shownTips_ = settings_.GetBool(settings::kOptions, settings::kTips, true);
  autoSave_->setChecked(shownSaveData_);
  showTips_->setChecked(shownTips_);
  const AngleUnits units = settings_.Angles();
  shownUnits_ = units;
  degrees_->setChecked(units.degrees);
  gradians_->setChecked(units.gradians);
  radians_->setChecked(units.radians);
  // The units are one Tab stop, the chosen one (the arrow keys choose another), as the toolkit
  // keeps an exclusive group once one of its buttons has had the focus.
  for (QRadioButton* b : {radians_, gradians_, degrees_})
    b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void OptionsDialog::WriteSettings() {
  const QString one = QStringLiteral("1");
  const QString zero = QStringLiteral("0");
  // Read again first: what another copy of the program chose since this dialog opened stays,
  // unless the user changed that same choice here.
  settings_.Sync();
  // Example: the dialog opened unchecked, the user left it so, and another copy stored true
  // meanwhile; the re-read keeps true. Had the user checked it, true would be written regardless.
  const bool saveData = autoSave_->isChecked() != shownSaveData_
                            ? autoSave_->isChecked()
                            : settings_.GetBool(settings::kOptions, settings::kSaveData, false);
  const bool tips = showTips_->isChecked() != shownTips_ ? showTips_->isChecked()
                                                         : settings_.GetBool(settings::kOptions, settings::kTips, true);
  // The three units count as one choice: if any flag differs from what was shown, all three come
  // from the dialog; otherwise all three are re-read.
  AngleUnits units{degrees_->isChecked(), gradians_->isChecked(), radians_->isChecked()};
  if (units.degrees == shownUnits_.degrees && units.gradians == shownUnits_.gradians &&
      units.radians == shownUnits_.radians)
    units = settings_.Angles();
  settings_.SaveSetting(settings::kOptions, settings::kSaveData, Flag(saveData, one, zero));
  settings_.SaveSetting(settings::kOptions, settings::kTips, Flag(tips, one, zero));
  settings_.SaveSetting(settings::kOptions, settings::kTrig3, Flag(units.radians, settings::kTrue, settings::kFalse));
  settings_.SaveSetting(settings::kOptions, settings::kTrig2, Flag(units.gradians, settings::kTrue, settings::kFalse));
  settings_.SaveSetting(settings::kOptions, settings::kTrig1, Flag(units.degrees, settings::kTrue, settings::kFalse));
  // The second Sync flushes the five writes, which are made in the order save data, Tips, Trig3,
  // Trig2, Trig1.
  settings_.Sync();
}
