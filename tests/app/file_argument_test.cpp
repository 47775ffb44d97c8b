// Which command-line argument is the scheme file to open.
#include <gtest/gtest.h>

#include <QDir>

#include "app/file_argument.h"

namespace tabulix {
namespace {

// Each case pairs an argument list with the expected path. Only the first non-option argument
// counts, and "--" lets a name that starts with a dash through. A relative name joins the current
// folder, a file URL is decoded, and no argument or an empty one gives an empty string.
TEST(FileArgument, FirstNonOptionBecomesAnAbsolutePath) {
  const QString here = QDir::currentPath();
  const struct {
    QStringList arguments;
    QString expected;
  } cases[] = {
      {{"tabulix"}, {}},
      {{"tabulix", "--verbose", "-x"}, {}},
      {{"tabulix", "/data/Plan.Tbx", "/data/Other.Tbx"}, "/data/Plan.Tbx"},
      {{"tabulix", "--flag", "/data/Plan.Tbx"}, "/data/Plan.Tbx"},
      {{"tabulix", "--", "-odd name.Tbx"}, here + "/-odd name.Tbx"},
      {{"tabulix", "sub/Plan.Tbx"}, here + "/sub/Plan.Tbx"},
      {{"tabulix", "file:///data/My%20Plan.Tbx"}, "/data/My Plan.Tbx"},
      {{"tabulix", ""}, {}},
  };
  // The failure message shows the whole argument list joined by spaces, so a failing case can be
  // told apart from the others.
  for (const auto& c : cases) {
    EXPECT_EQ(SchemeFileArgument(c.arguments), c.expected) << c.arguments.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace tabulix
