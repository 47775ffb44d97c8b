// The per-user settings store: text values addressed by section and key under one application
// key (the program's executable name). Backed by an INI file through QSettings at
// <config home>/<application key>/<application key>.conf, where the config home is
// $XDG_CONFIG_HOME or ~/.config.
//
// Every section and key the program uses is named below; nothing else is written.
#pragma once

#include <QSettings>
#include <QString>
#include <functional>
#include <memory>

#include "core/evaluator.h"

namespace tabulix {

namespace settings {
inline const QString kOptions = QStringLiteral("Options");
inline const QString kTrig1 = QStringLiteral("Trig1");          // degrees, "-1" or "0", default on
inline const QString kTrig2 = QStringLiteral("Trig2");          // gradians, default off
inline const QString kTrig3 = QStringLiteral("Trig3");          // radians, default off
inline const QString kTips = QStringLiteral("Tips");            // "1" or "0", default "1"
inline const QString kSaveData = QStringLiteral("save data");   // "1" or "0"
inline const QString kTextboxes4 = QStringLiteral("textboxes4");  // graph rows
inline const QString kFile = QStringLiteral("File");
inline const QString kShowTipsAtStartup = QStringLiteral("Show Tips at Startup");

inline const QString kTrue = QStringLiteral("-1");
inline const QString kFalse = QStringLiteral("0");

// "text10".."text18": data text of graph row 1..9.
QString GraphDataKey(int row);
// "text31".."text39": name of graph row 1..9.
QString GraphNameKey(int row);
}  // namespace settings

class SettingsStore {
 public:
  // The store of `applicationKey` in the user's config home (looked up now, so a test that
  // points XDG_CONFIG_HOME elsewhere gets its own store).
  explicit SettingsStore(const QString& applicationKey);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The application key of the running program: its executable's file name.
  static QString ProgramKey();

  QString ApplicationKey() const { return applicationKey_; }
  QString FilePath() const;

  QString GetSetting(const QString& section, const QString& key, const QString& fallback = {}) const;
  void SaveSetting(const QString& section, const QString& key, const QString& value);
  // Reads a stored truth value: "-1", "1", "True" are true, "0", "False" false, any other
  // number is true when not zero; absent or unreadable text gives `fallback`.
  bool GetBool(const QString& section, const QString& key, bool fallback) const;
  // Writes everything pending to disk.
  void Sync();

  // "Options" Trig1..Trig3 (defaults on, off, off).
  AngleUnits Angles() const;

  static bool TruthValue(const QString& text, bool fallback);

  // Called after every SaveSetting with its section, key and value (tests follow the order).
  using WriteObserver = std::function<void(const QString& section, const QString& key, const QString& value)>;
  void SetWriteObserver(WriteObserver observer) { writeObserver_ = std::move(observer); }

 private:
  WriteObserver writeObserver_;
  QString applicationKey_;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace tabulix
