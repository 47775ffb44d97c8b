/*
 * Keeps text settings in an INI file whose path is fixed at construction from the generic config
 * location, addressing each value as "section/key". Reads give a fallback for absent keys; writes
 * go to QSettings and then to the optional observer; truth values are parsed from text by
 * TruthValue, which Angles uses for three Options keys.
 */
#include "settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tabulix {

namespace settings {
// Row 1 gives "text10", row 9 "text18".
QString GraphDataKey(int row) { return QStringLiteral("text%1").arg(9 + row); }
// Row 1 gives "text31", row 9 "text39".
QString GraphNameKey(int row) { return QStringLiteral("text%1").arg(30 + row); }
}  // namespace settings

namespace {
// QSettings reads '/' as a group separator, so "Options" and "Trig1" become key Trig1 in the INI
// section [Options].
QString Key(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }
}  // namespace

SettingsStore::SettingsStore(const QString& applicationKey) : applicationKey_(applicationKey) {
  // An explicit file keeps the store where the environment says at construction time; QSettings'
  // own path lookup is cached for the life of the process.
  const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // Key "tabulix" gives <config home>/tabulix/tabulix.conf.
  const QString path = home + QLatin1Char('/') + applicationKey_ + QLatin1Char('/') + applicationKey_ +
                       QStringLiteral(".conf");
  settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::ProgramKey() {
  const QString file = QCoreApplication::applicationFilePath();
  const QString name = QFileInfo(file).fileName();
  // An empty executable name falls back to "tabulix".
  return name.isEmpty() ? QStringLiteral("tabulix") : name;
}

QString SettingsStore::FilePath() const { return settings_->fileName(); }

QString SettingsStore::GetSetting(const QString& section, const QString& key, const QString& fallback) const {
  const QVariant value = settings_->value(Key(section, key));
  // Only an absent key gives the fallback; a stored empty value comes back empty.
  return value.isValid() ? value.toString() : fallback;
}

void SettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value) {
  settings_->setValue(Key(section, key), value);
  // The observer runs after setValue, so the value is already readable; the file on disk may lag
  // until Sync.
  if (writeObserver_) writeObserver_(section, key, value);
}

bool SettingsStore::GetBool(const QString& section, const QString& key, bool fallback) const {
  const QVariant value = settings_->value(Key(section, key));
  return value.isValid() ? TruthValue(value.toString(), fallback) : fallback;
}

void SettingsStore::Sync() { settings_->sync(); }

AngleUnits SettingsStore::Angles() const {
  AngleUnits units;
  units.degrees = GetBool(settings::kOptions, settings::kTrig1, true);
  units.gradians = GetBool(settings::kOptions, settings::kTrig2, false);
  units.radians = GetBool(settings::kOptions, settings::kTrig3, false);
  return units;
}

bool SettingsStore::TruthValue(const QString& text, bool fallback) {
  const QString t = text.trimmed();
  if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
  if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
  bool ok = false;
  const double number = t.toDouble(&ok);
  // "-1" gives −1 and so true, "0" false, "2.5" true; "yes" and empty text are no number and give
  // the fallback.
  return ok ? number != 0 : fallback;
}

}  // namespace tabulix
