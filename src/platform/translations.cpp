/*
 * Picks the UI language by walking the user's languages and trying ever shorter tags until a
 * tabulix_<tag>.qm exists in the translations folder, stopping at the first English entry.
 * InstallTranslations removes any earlier translators and installs the program's own translator.
 * If a matching qtbase file loads, it installs Qt's translator as well. Both translators live in
 * one function-local record, so they stay alive while installed. The core layer's text lookup
 * points at QCoreApplication::translate only while a program translation is installed. UiLanguage
 * and LocalizedFile read the stored language, so they follow the last InstallTranslations call.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>
#include <memory>

#include "core/ui_text.h"
#include "platform/installation_folder.h"

namespace tabulix {

Q_LOGGING_CATEGORY(lcTranslations, "tabulix.platform.translations")

namespace {

const QString kPrefix = QStringLiteral("tabulix_");
const QString kSuffix = QStringLiteral(".qm");

// Owns the installed translators so the pointers given to installTranslator stay valid; an empty
// language means English.
struct Installed {
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
  QString language;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

std::string Lookup(const UiText& text) {
  return QCoreApplication::translate(text.context, text.source, text.disambiguation).toStdString();
}

// "de-DE" -> {"de_DE", "de"}; "sr-Latn-RS" -> {"sr_Latn_RS", "sr_Latn", "sr"}.
QStringList Candidates(QString language) {
  language.replace(QLatin1Char('-'), QLatin1Char('_'));
  QStringList out;
  while (!language.isEmpty()) {
    out << language;
    const qsizetype cut = language.lastIndexOf(QLatin1Char('_'));
    if (cut < 0) break;
    language.truncate(cut);
  }
  return out;
}

bool IsEnglish(const QString& language) {
  // The base is the text before the first '-' or '_', so "en-GB" and "en_US" both count as
  // English; "C" is compared case-sensitively.
  const QString base = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
  return base.compare(QStringLiteral("en"), Qt::CaseInsensitive) == 0 || base == QStringLiteral("C");
}

}  // namespace

QString TranslationsFolder() {
  const QString installed = InstallationFolder() + QStringLiteral("translations");
  // The installed folder wins only when it exists as a directory; otherwise the path compiled into
  // the build is used.
  if (QFileInfo(installed).isDir()) return installed;
  return QStringLiteral(TABULIX_BUILD_TRANSLATIONS_DIR);
}

QString ChooseUiLanguage(const QStringList& uiLanguages, const QString& folder) {
  const QDir dir(folder);
  for (const QString& language : uiLanguages) {
    // An English entry ends the search even when a later entry has a translation: {"en-US", "de"}
    // gives English.
    if (IsEnglish(language)) return {};
    for (const QString& candidate : Candidates(language)) {
      // The most specific candidate is tried first, so "de-DE" with only tabulix_de.qm present
      // gives "de".
      if (QFileInfo(dir.filePath(kPrefix + candidate + kSuffix)).isFile()) return candidate;
    }
  }
  return {};
}

QString InstallTranslations(const QStringList& uiLanguages) {
  Installed& current = Current();
  // The translators are taken out of the application before the record is reset, so the state
  // starts with none of ours installed and core texts are not routed through Qt.
  if (current.own) QCoreApplication::removeTranslator(current.own.get());
  if (current.qt) QCoreApplication::removeTranslator(current.qt.get());
  current = Installed{};
  SetTextLookup(nullptr);

  const QString folder = TranslationsFolder();
  // An empty argument means the system's own list of UI languages.
  const QString language = ChooseUiLanguage(uiLanguages.isEmpty() ? QLocale().uiLanguages() : uiLanguages, folder);
  if (language.isEmpty()) return {};

  auto own = std::make_unique<QTranslator>();
  // A failed load returns English with the state just cleared: no language, no lookup.
  if (!own->load(kPrefix + language, folder)) {
    qCWarning(lcTranslations) << "InstallTranslations: cannot load" << kPrefix + language << "from" << folder;
    return {};
  }
  QCoreApplication::installTranslator(own.get());
  current.own = std::move(own);
  current.language = language;
  SetTextLookup(&Lookup);

  // Qt's own texts (the buttons of message boxes, the file and print dialogs) from the system's
  // Qt translations; without them those dialogs stay English.
  auto qt = std::make_unique<QTranslator>();
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  bool loaded = false;
  // Qt's file is tried with the same candidates; a missing one is only logged, and the chosen
  // language still stands.
  for (const QString& candidate : Candidates(language)) {
    if (qt->load(QStringLiteral("qtbase_") + candidate, qtFolder)) {
      loaded = true;
      break;
    }
  }
  if (loaded) {
    QCoreApplication::installTranslator(qt.get());
    current.qt = std::move(qt);
  } else {
    qCInfo(lcTranslations) << "InstallTranslations: no Qt translation for" << language << "in" << qtFolder;
  }
  return language;
}

QString UiLanguage() { return Current().language; }

QString TranslationFile(const QString& language) {
  return QDir(TranslationsFolder()).filePath(kPrefix + language + kSuffix);
}

QString LocalizedFile(const QString& folder, const QString& file) {
  const QString language = UiLanguage();
  const QDir dir(folder);
  if (!language.isEmpty()) {
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? file : file.left(dot);
    const QString ext = dot < 0 ? QString() : file.mid(dot);
    // The candidate goes before the last extension: "TIPOFDAY01.TXT" with "de_DE" tries
    // TIPOFDAY01.de_DE.TXT, then TIPOFDAY01.de.TXT. A name without a dot just gets ".de" appended.
    for (const QString& candidate : Candidates(language)) {
      const QString translated = dir.filePath(stem + QLatin1Char('.') + candidate + ext);
      if (QFileInfo(translated).isFile()) return translated;
    }
  }
  // The plain path is returned whether or not that file exists.
  return dir.filePath(file);
}

}  // namespace tabulix
