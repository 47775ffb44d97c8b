// The program in the user's language: its own translation and Qt's (the standard dialogs), for
// the first of the user's UI languages (QLocale::uiLanguages(), from LANGUAGE, LC_ALL,
// LC_MESSAGES or LANG) that Tabulix is translated into. English, the language the texts are
// written in, needs no translation: an English entry before any translated one keeps English.
#pragma once

#include <QString>
#include <QStringList>

namespace tabulix {

// Where the .qm files are: share/tabulix/translations of an installed program, else the build
// tree's translations folder.
QString TranslationsFolder();

// The language to show for these UI languages ("de" for "de-DE"), given the languages that have
// a translation in `folder`; empty: English.
QString ChooseUiLanguage(const QStringList& uiLanguages, const QString& folder);

// Loads and installs into the running application the translations for the user's UI languages
// (or for `uiLanguages` when given), and routes the plain layers' texts through them. Returns the
// language shown; empty: English. Safe to call again: the previous translations are removed first.
QString InstallTranslations(const QStringList& uiLanguages = {});

// The language InstallTranslations chose; empty: English.
QString UiLanguage();

// The program's translation file for `language` in TranslationsFolder().
QString TranslationFile(const QString& language);

// `file` in `folder`, or its translated copy "<name>.<language>.<ext>" when the UI language has
// one ("TIPOFDAY01.de.TXT").
QString LocalizedFile(const QString& folder, const QString& file);

}  // namespace tabulix
