// Which translation the program shows for the user's UI languages: the first language in the
// user's order that has a translation, English (the texts' own language) ending the search.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/translations.h"

namespace tabulix::test {
namespace {

TEST(Translations, TheFirstTranslatedLanguageInTheUsersOrderIsChosenAndEnglishStopsTheSearch) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const char* name : {"tabulix_de.qm", "tabulix_pt_BR.qm", "qtbase_fr.qm"}) {
    QFile file(QDir(folder.path()).filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  struct Case {
    QStringList languages;
    QString chosen;
  };
  const Case cases[] = {
      {{QStringLiteral("de")}, QStringLiteral("de")},
      {{QStringLiteral("de-DE"), QStringLiteral("de-Latn-DE"), QStringLiteral("de")}, QStringLiteral("de")},
      {{QStringLiteral("de-AT")}, QStringLiteral("de")},                                  // the language's own file
      {{QStringLiteral("pt-BR")}, QStringLiteral("pt_BR")},                               // the territory's file
      {{QStringLiteral("pt-PT")}, QString()},                                             // no Portuguese for Portugal
      {{QStringLiteral("fr"), QStringLiteral("de")}, QStringLiteral("de")},               // French untranslated: next
      {{QStringLiteral("en"), QStringLiteral("de")}, QString()},                          // English first: English
      {{QStringLiteral("en-GB"), QStringLiteral("de")}, QString()},
      {{QStringLiteral("C")}, QString()},
      {{}, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languages.join(QLatin1Char(':')).toStdString());
    EXPECT_EQ(ChooseUiLanguage(c.languages, folder.path()), c.chosen);
  }
}

TEST(Translations, TheGermanTranslationIsBuiltAndInstallsAndEnglishRemovesIt) {
  EXPECT_EQ(InstallTranslations({QStringLiteral("de-DE")}), QStringLiteral("de"));
  EXPECT_EQ(UiLanguage(), QStringLiteral("de"));
  EXPECT_NE(QCoreApplication::translate("Shell", "Print"), QStringLiteral("Print"));
  EXPECT_EQ(InstallTranslations({QStringLiteral("en-US"), QStringLiteral("de-DE")}), QString());
  EXPECT_EQ(UiLanguage(), QString());
  EXPECT_EQ(QCoreApplication::translate("Shell", "Print"), QStringLiteral("Print"));
}

}  // namespace
}  // namespace tabulix::test
