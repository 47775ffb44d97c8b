/*
 * Builds the text and the layout of the printed formula header. FormulaHeaderEntry formats one
 * answer's line, and FormulaHeaderEntries applies it to answers 1 through kAnswers from the
 * formula store. FormulaHeader creates one plain-text label per answer and a right-aligned product
 * label, and it starts hidden. Fill sets the texts, then places every label in twips converted to
 * pixels.
 */
#include "formula_header.h"

#include <QFont>

#include "canvas/texts.h"
#include "platform/twips.h"

namespace tabulix::canvas {

namespace {
constexpr double kEntryTop = 80;
constexpr double kEntryHeight = 195;
constexpr double kEntryLeft = 120;
constexpr double kProductWidth = 900;
}  // namespace

std::string FormulaHeaderEntry(int n, const std::string& formula) {
  // Example: n = 3 gives "A3 " and n = 9 gives "A9  ".
  const std::string name = "A" + std::to_string(n) + (n == 9 ? "  " : " ");
  // A formula of zero, one or two characters counts as none; size counts bytes, not characters.
  if (formula.size() < 3) return name + Tr(texts::kNoFormula);
  return name + texts::kFormulaIs + formula;
}

std::array<std::string, Scheme::kAnswers> FormulaHeaderEntries(const FormulaStore& formulas) {
  std::array<std::string, Scheme::kAnswers> out;
  for (int n = 1; n <= Scheme::kAnswers; ++n) out[static_cast<size_t>(n - 1)] = FormulaHeaderEntry(n, formulas.V(n));
  return out;
}

FormulaHeader::FormulaHeader(QWidget* canvas) : QWidget(canvas) {
  setObjectName(QStringLiteral("FormulaHeader"));
  QFont font(QStringLiteral("Arial Narrow"));
  font.setPointSizeF(8.25);
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    auto* entry = new QLabel(this);
    entry->setObjectName(QStringLiteral("HeaderEntry%1").arg(n));
    entry->setFont(font);
    entry->setTextFormat(Qt::PlainText);
    entries_[static_cast<size_t>(n - 1)] = entry;
  }
  product_ = new QLabel(QTr(texts::kProductName), this);
  product_->setObjectName(QStringLiteral("HeaderProduct"));
  product_->setFont(font);
  product_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  hide();
}

void FormulaHeader::Fill(const FormulaStore& formulas, double widthTwips) {
  const auto texts = FormulaHeaderEntries(formulas);
  // Three equal columns share what remains after the left margin and the product area. Example: a
  // width of 7500 gives (7500 - 120 - 900) / 3 = 2160 per column; a header too narrow for that is
  // clamped to zero.
  const double columnWidth = std::max(0.0, (widthTwips - kEntryLeft - kProductWidth) / 3);
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    QLabel* entry = Entry(n);
    entry->setText(QString::fromStdString(texts[static_cast<size_t>(n - 1)]));
    // Entries run down, then across. Example: n = 6 gives column 1, row 1, so with 2160-twip
    // columns the entry sits at left 120 + 2160 = 2280 and top 80 + 195 = 275. Each label is 60
    // twips narrower than its column.
    const int column = (n - 1) / 4;
    const int row = (n - 1) % 4;
    entry->setGeometry(Twips::ToPixels(kEntryLeft + column * columnWidth, kEntryTop + row * kEntryHeight,
                                       columnWidth - 60, kEntryHeight));
  }
  // The product label's right edge sits 60 twips inside the header's right edge, at the same top
  // as the first row.
  product_->setGeometry(Twips::ToPixels(widthTwips - kProductWidth - 60, kEntryTop, kProductWidth, kEntryHeight));
  setGeometry(Twips::ToPixels(0, 0, widthTwips, kHeight));
}

}  // namespace tabulix::canvas
