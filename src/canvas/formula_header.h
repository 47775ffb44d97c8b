// The formula header of a printed scheme: a strip across the top of the canvas listing the twelve
// answer formulas in three columns of four (answers 1-4, 5-8, 9-12), in Arial Narrow 8.25, with
// the product name in its top right corner. It exists only while the canvas is being printed.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <string>

#include "core/scheme.h"

namespace tabulix::canvas {

// Entry n (1..12): "An = " and the formula, or "An - No Formula" for a formula shorter than
// three characters. Answer 9 carries two blanks after its name ("A9  = ", "A9  - No Formula").
std::string FormulaHeaderEntry(int n, const std::string& formula);
std::array<std::string, Scheme::kAnswers> FormulaHeaderEntries(const FormulaStore& formulas);

class FormulaHeader : public QWidget {
 public:
  static constexpr double kHeight = 880;  // twips: the height of the tool strip it stands in for
  // Header width = main window width - 300, at most the canvas's width.
  static constexpr double kMarginFromWindow = 300;

  explicit FormulaHeader(QWidget* canvas);

  // Fills the twelve entries and places the strip: `widthTwips` wide at the canvas's top left.
  void Fill(const FormulaStore& formulas, double widthTwips);
  QLabel* Entry(int n) const { return entries_[static_cast<size_t>(n - 1)]; }
  QLabel* ProductName() const { return product_; }

 private:
  std::array<QLabel*, Scheme::kAnswers> entries_{};
  QLabel* product_ = nullptr;
};

}  // namespace tabulix::canvas
