// The options dialog OptionsDialog ("Options" on the top bar): the angle unit of every trigonometric
// result, the tip of the day at start-up and the graph window's automatic saving of its data.
//
// Opening reads "save data", "Tips", "Trig1", "Trig2" and "Trig3" of section "Options". There is
// no cancel: closing (the close picture, or Escape) writes, in this order, "save data" and "Tips"
// ("1" or "0"), then "Trig3", "Trig2", "Trig1" (radians, gradians, degrees as "-1" or "0").
// The evaluator reads the angle unit on every evaluation, so results follow at once; an open
// canvas keeps the unit it read when it opened (hence the note about re-opening a scheme).
#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include "core/evaluator.h"
#include "platform/secondary_window.h"

namespace tabulix {
class SettingsStore;
}

namespace tabulix {

class OptionsDialog : public tabulix::SecondaryWindow {
  Q_OBJECT
 public:
  OptionsDialog(tabulix::SettingsStore& settings, QWidget* parent);

  QRadioButton* Radians() const { return radians_; }
  QRadioButton* Gradians() const { return gradians_; }
  QRadioButton* Degrees() const { return degrees_; }
  QCheckBox* ShowTips() const { return showTips_; }
  QCheckBox* AutoSaveGraph() const { return autoSave_; }

 private:
  void ReadSettings();
  void WriteSettings();

  tabulix::SettingsStore& settings_;
  QRadioButton* radians_ = nullptr;
  QRadioButton* gradians_ = nullptr;
  QRadioButton* degrees_ = nullptr;
  QCheckBox* showTips_ = nullptr;
  QCheckBox* autoSave_ = nullptr;
  // What the dialog showed when it opened: only what the user changed since is this dialog's
  // to write; the rest is read again (another copy of the program may have changed it).
  bool shownSaveData_ = false;
  bool shownTips_ = true;
  tabulix::AngleUnits shownUnits_;
};

}  // namespace tabulix
