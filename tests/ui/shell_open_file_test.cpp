// A scheme file handed to the program (opened from the file manager).
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "canvas/scheme_canvas.h"
#include "shell/start_page.h"
#include "shell_fixture.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

class ShellOpenFile : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }
  // Copies the golden scheme "Plan" into the temporary folder under `name` (companions "2"
  // and "3" appended), leaving out the percentage file when `withPercentage` is false.
  QString CopyPlan(const QString& name, bool withPercentage = true) {
    const QString from = QStringLiteral(TABULIX_FIXTURES "/schemes/Plan.Tbx");
    const QString to = folder_.filePath(name);
    // ASSERT_* cannot be used in a function that returns a value, so EXPECT_TRUE is used here. A
    // failed copy is reported, and the later open then fails on its own.
    EXPECT_TRUE(QFile::copy(from, to));
    // The companion files share the base name plus a trailing digit. For example, "Plan.Tbx2" sits
    // next to "Plan.Tbx".
    EXPECT_TRUE(QFile::copy(from + QLatin1Char('2'), to + QLatin1Char('2')));
    if (withPercentage) {
      EXPECT_TRUE(QFile::copy(from + QLatin1Char('3'), to + QLatin1Char('3')));
    }
    return to;
  }
  QString Shown(const char* box) {
    auto* w = Window().canvas()->findChild<QLineEdit*>(QLatin1String(box));
    return w ? w->text() : QStringLiteral("<none>");
  }

  QTemporaryDir folder_;
};

TEST_F(ShellOpenFile, OpensTheSchemeOnAFreshCanvasAndClosesTheStartPage) {
  MainWindow& window = Started();
  ASSERT_NE(window.startPage(), nullptr);
  // Full schemes and samples (no percentage file) both open.
  for (bool withPercentage : {true, false}) {
    // The second pass uses the name "Sample.tbx" and skips the "3" copy. It covers a lower-case
    // extension and a scheme without a percentage file.
    const QString path = CopyPlan(withPercentage ? QStringLiteral("Plan.Tbx") : QStringLiteral("Sample.tbx"), withPercentage);
    ASSERT_TRUE(window.OpenSchemeFile(path)) << path.toStdString();
    // Lets any queued work from the open run before the canvas and start page are checked.
    QApplication::processEvents();
    ASSERT_NE(window.canvas(), nullptr);
    EXPECT_EQ(window.startPage(), nullptr);
    // These values come from the golden Plan file: answer 1's formula and the shown texts of T2
    // and A1. T2 is trimmed, so padding around its shown text does not matter.
    EXPECT_EQ(window.canvas()->scheme().Formula(1), "(I1 * I2)");
    EXPECT_EQ(Shown("T2").trimmed(), QStringLiteral("2.5"));
    EXPECT_EQ(Shown("A1"), QStringLiteral("12.5"));
  }
  // A successful open of either file must raise no message.
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(ShellOpenFile, AFileThatCannotBeLoadedNamesFileAndReasonAndKeepsTheOpenScheme) {
  MainWindow& window = Started();
  window.NewScheme();
  QApplication::processEvents();
  SchemeCanvas* before = window.canvas();
  ASSERT_NE(before, nullptr);
  // A distinctive value in input 1 lets a failed open be shown not to replace or reset the current
  // scheme.
  Writable(before).SetInputText(1, "42");

  // This file is never created, so opening it fails for a missing file.
  const QString missing = folder_.filePath(QStringLiteral("Nowhere.Tbx"));
  const QString broken = CopyPlan(QStringLiteral("Broken.Tbx"));
  {
    // Truncates the copied main file and writes one short line that the open must reject. The
    // companion files stay intact, so only the main file's content causes the failure. The block
    // closes the file before it is opened.
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("5,1850,abc");
  }
  for (const QString& path : {missing, broken}) {
    // Clearing on each pass makes the size check count only this path's messages.
    messages_.messages.clear();
    EXPECT_FALSE(window.OpenSchemeFile(path));
    QApplication::processEvents();
    ASSERT_EQ(messages_.messages.size(), 1u) << path.toStdString();
    const auto& message = messages_.messages.front();
    EXPECT_EQ(message.title, QStringLiteral("Tabulix"));
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("Cannot open the scheme \"%1\".").arg(path)))
        << message.text.toStdString();
    // The reason follows on its own lines.
    EXPECT_GT(message.text.split(QLatin1Char('\n')).last().size(), 0) << message.text.toStdString();
    // The same canvas pointer means no new canvas replaced the one holding "42".
    EXPECT_EQ(window.canvas(), before);
    EXPECT_EQ(window.canvas()->scheme().InputText(1), "42");
  }
}

}  // namespace
}  // namespace tabulix::test
