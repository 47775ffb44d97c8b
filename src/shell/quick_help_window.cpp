/*
 * Builds the quick-help window: a white body with one label per text line, stacked from the top in
 * 330-twip steps, then a bold example equation with its input and answer indented below. The
 * window height follows from where the stack ended.
 */
#include "quick_help_window.h"

#include <QLabel>

#include "platform/twips.h"
#include "shell/file_texts.h"

using namespace tabulix;
namespace texts = tabulix::file_texts;

namespace {
SecondaryWindow::Look QuickLook() {
  SecondaryWindow::Look look;
  look.title = QTr(texts::kQuickHelp);
  look.body = QColor(255, 255, 255);
  return look;
}
constexpr double kLine = 330;
}  // namespace

QuickHelpWindow::QuickHelpWindow(QWidget* parent) : SecondaryWindow(QuickLook(), parent) {
  setObjectName(QStringLiteral("Quick"));
  QWidget* body = Body();
  double top = 240;
  int k = 0;
  // Each label starts at the running top, reaches to 6000 twips, is named lblQuick1, lblQuick2, …
  // in order, and moves top down one line.
  auto line = [&](const QString& text, double left, bool bold) {
    auto* label = new QLabel(text, body);
    label->setObjectName(QStringLiteral("lblQuick%1").arg(++k));
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    label->setGeometry(Twips::ToPixels(left, top, 6000 - left, kLine));
    top += kLine;
  };
  for (const UiText& text : texts::kQuickLines) line(QTr(text), 240, false);
  top += 120;
  line(QTr(texts::kEquationExample), 240, true);
  line(QTr(texts::kExampleInput), 600, false);
  line(QTr(texts::kExampleAnswer), 600, false);
  // Example: with 4 quick lines, top = 240 + 4×330 + 120 + 3×330 = 2670, so the height is 375 +
  // 2670 + 240 = 3285 twips.
  SetSizeTwips(6480, 375 + top + 240);
}
