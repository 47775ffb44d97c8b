// Platform adapters: translucency, the settings store, the per-user data folder and the
// context-menu guard.
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <optional>

#include "platform/context_menu_guard.h"
#include "platform/special_folder.h"
#include "platform/window_opacity.h"
#include "shell_fixture.h"

namespace tabulix::test {
namespace {

// Table-driven check of AlphaForPercent. A percentage in 0–100 maps to percent × 255 / 100, with
// ties rounded to the even integer. Anything outside that range yields no value.
TEST(Translucency, AlphaIsPercentOf255RoundedHalfToEven) {
  struct Case {
    int percent;
    std::optional<int> alpha;
  };
  // Ties traced: 90 gives 229.5 → 230; 10 gives 25.5 → 26; 30 gives 76.5 → 76; 50 gives 127.5 →
  // 128; 70 gives 178.5 → 178. The values 101 and −1 fall outside 0–100 and give std::nullopt.
  const Case cases[] = {{90, 230},  {100, 255}, {0, 0},           {10, 26},
                        {30, 76},   {50, 128},  {70, 178},        {101, std::nullopt},
                        {-1, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(AlphaForPercent(c.percent), c.alpha) << "percent " << c.percent;
}

TEST(Translucency, PercentOutsideRangeLeavesWindowUnchanged) {
  QWidget form;
  // Sets a known in-range alpha first, so the later out-of-range calls have a state they must
  // leave unchanged.
  translucent(&form, 90);
  ASSERT_EQ(WindowAlpha(&form), 230);
  const qreal opacity = form.windowOpacity();
  // Percentages above and below the range must both leave WindowAlpha and windowOpacity exactly as
  // set at 90.
  for (int percent : {101, -1}) {
    translucent(&form, percent);
    EXPECT_EQ(WindowAlpha(&form), 230) << percent;
    EXPECT_EQ(form.windowOpacity(), opacity) << percent;
  }
  // Going back to 100 gives alpha 255 and opacity 1.0. This shows in-range values still apply
  // after the ignored ones.
  translucent(&form, 100);
  EXPECT_EQ(WindowAlpha(&form), 255);
  EXPECT_DOUBLE_EQ(form.windowOpacity(), 1.0);
}

TEST(SettingsStore, DefaultsWhenNothingIsStored) {
  // A fresh TempHome holds no stored settings, so every value read must come from defaults.
  TempHome home;
  SettingsStore store(QStringLiteral("tabulix"));
  // Degrees is the only unit on by default.
  const AngleUnits units = store.Angles();
  EXPECT_TRUE(units.degrees);
  EXPECT_FALSE(units.gradians);
  EXPECT_FALSE(units.radians);
  // The caller's default "1" is returned when the key is absent.
  EXPECT_EQ(store.GetSetting(settings::kOptions, settings::kTips, QStringLiteral("1")), QStringLiteral("1"));
}

TEST(SettingsStore, WritesSectionsAndKeysUnderTheApplicationKey) {
  TempHome home;
  // The application name serves twice, as the folder and as the .conf file name under ConfigHome.
  const QString expectedPath = home.ConfigHome() + QStringLiteral("/tabulix/tabulix.conf");
  {
    SettingsStore store(QStringLiteral("tabulix"));
    EXPECT_EQ(store.FilePath(), expectedPath);
    store.SaveSetting(settings::kOptions, settings::kTrig1, settings::kFalse);
    store.SaveSetting(settings::kOptions, settings::kTrig3, settings::kTrue);
    store.SaveSetting(settings::kOptions, settings::kSaveData, QStringLiteral("1"));
    store.SaveSetting(settings::kTextboxes4, settings::GraphDataKey(1), QStringLiteral("12.5"));
    store.SaveSetting(settings::kTextboxes4, settings::GraphNameKey(9), QStringLiteral("Rent"));
    store.SaveSetting(settings::kFile, settings::kShowTipsAtStartup, QStringLiteral("1"));
    // Sync writes the values to the file before the store goes out of scope at the block's end.
    // The second store then reads them from disk.
    store.Sync();
  }
  // A second store (the next start) reads the same values back.
  SettingsStore again(QStringLiteral("tabulix"));
  const AngleUnits units = again.Angles();
  // With Trig1 stored false and Trig3 stored true, Angles reports radians and not degrees.
  // Gradians is not checked.
  EXPECT_FALSE(units.degrees);
  EXPECT_TRUE(units.radians);
  EXPECT_EQ(again.GetSetting(settings::kOptions, settings::kSaveData), QStringLiteral("1"));
  // GraphDataKey(1) and GraphNameKey(9) are read back under the literal keys "text10" and
  // "text39". This pins both key-naming helpers.
  EXPECT_EQ(again.GetSetting(settings::kTextboxes4, QStringLiteral("text10")), QStringLiteral("12.5"));
  EXPECT_EQ(again.GetSetting(settings::kTextboxes4, QStringLiteral("text39")), QStringLiteral("Rent"));

  QFile file(expectedPath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString ini = QString::fromUtf8(file.readAll());
  // The raw file must use INI sections and store kFalse as "0" and kTrue as "-1".
  for (const char* line : {"[Options]", "Trig1=0", "Trig3=-1", "[textboxes4]", "text10=12.5", "[File]"})
    EXPECT_TRUE(ini.contains(QLatin1String(line))) << line << "\n" << ini.toStdString();
}

TEST(SettingsStore, TruthValues) {
  struct Case {
    const char* text;
    bool fallback;
    bool expected;
  };
  // "-1", "1" and "2" all read as true, and "True" and "true" both count. "0" and "False" read
  // false even with a true fallback. The empty text returns the fallback. "yes" with a false
  // fallback yields false.
  const Case cases[] = {{"-1", false, true}, {"1", false, true},    {"True", false, true}, {"true", false, true},
                        {"0", true, false},  {"False", true, false}, {"2", false, true},   {"", true, true},
                        {"yes", false, false}};
  for (const Case& c : cases)
    EXPECT_EQ(SettingsStore::TruthValue(QString::fromLatin1(c.text), c.fallback), c.expected) << c.text;
}

TEST(SpecialFolder, FollowsXdgDataHomeThenLocalShare) {
  TempHome home;
  // Under TempHome, the per-user data folder is the temporary DataHome.
  EXPECT_EQ(SpecialFolder(), home.DataHome());
  // Keeps HOME so it can be put back for later tests in the same process.
  const QByteArray oldHome = qgetenv("HOME");
  // With XDG_DATA_HOME unset, the folder falls back to HOME + "/.local/share".
  qunsetenv("XDG_DATA_HOME");
  qputenv("HOME", "/tmp/tabulix-home");
  EXPECT_EQ(SpecialFolder(), QStringLiteral("/tmp/tabulix-home/.local/share"));
  qputenv("HOME", oldHome);
}

TEST(ContextMenuGuard, RightClickMenuGoesToTheOwnerNotTheTextMenu) {
  QLineEdit line;
  QPlainTextEdit multi;  // labels are multi-line: the menu request arrives at the viewport
  // Runs the same checks for a single-line edit and a multi-line edit.
  for (QWidget* box : std::initializer_list<QWidget*>{&line, &multi}) {
    // Once installed, a context-menu event must reach the owner as a customContextMenuRequested
    // signal.
    ContextMenuGuard::Install(box);
    EXPECT_TRUE(ContextMenuGuard::Installed(box));
    QSignalSpy requested(box, &QWidget::customContextMenuRequested);
    // For the multi-line box the event is sent to its viewport, where real right-clicks arrive.
    QWidget* target = box == &multi ? multi.viewport() : box;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &event);
    // Exactly one request must be emitted per event.
    EXPECT_EQ(requested.count(), 1) << box->metaObject()->className();
    ContextMenuGuard::Remove(box);
    EXPECT_FALSE(ContextMenuGuard::Installed(box));
    // Remove restores Qt's default policy, so the widget's own text menu applies again.
    EXPECT_EQ(box->contextMenuPolicy(), Qt::DefaultContextMenu);
  }
}

}  // namespace
}  // namespace tabulix::test
