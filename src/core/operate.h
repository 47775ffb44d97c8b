// The arithmetic of the canvas's Operate menu, over the model and the selection band.
//
// Every command visits the boxes whose top-left corner lies in the band (SelectionRect), inputs
// T1..T60 first, then answers A1..A12, whatever their places on the canvas, and reads a box's
// value with ValueOf (a text without a number reads as 0). The commands change the scheme
// directly (box texts); what the window has to do besides - offer a
// formula in the side panel's formula box, show a message - comes back as an OperateReport, so
// the menu only calls these functions and passes the report on.
//
//   totals     Sum / Multiply / Average: one number into the active answer (or a message) and
//              the matching formula (" I1 + I2 ", "( I1 + I2 ) / 2") offered for assignment
//   powers     Square Root / Square: each selected box's own text, rounded to four decimals
//   trig       the six functions in the angle unit of the canvas, each box's own text
//   previous   the active answer's shown number combined with the selected inputs
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/evaluator.h"
#include "core/scheme.h"
#include "core/selection.h"

namespace tabulix {

enum class ReportTitle { Tabulix, Help, Warning };

struct OperateReport {
  std::string formula;  // offered in the formula box with "Click to Assign"; empty: nothing offered
  std::string message;  // one message box; empty: none
  ReportTitle title = ReportTitle::Tabulix;

  bool Quiet() const { return formula.empty() && message.empty(); }
};

enum class SelectionTotal { Sum, Multiply, Average };
enum class SelectionPower { SquareRoot, Square };
enum class TrigFunction { Sine, Cosine, Tangent, InverseSine, InverseCosine, InverseTangent };
enum class PreviousOperation { Add, Subtract, Multiply, Divide };

// Sum, Multiply or Average of the selected boxes. With an answer selected its text becomes the
// result; without, the report carries "Sum of Selection = 12.5" and the like. Failures: Sum ends
// silently with no selected box (or an overflow), Multiply reports "Memory Error", Average
// "Select Input boxes to average"; a failure changes nothing.
OperateReport TotalOfSelection(Scheme& scheme, const SelectionRect& band, SelectionTotal total);

// Replaces each selected box's text by its square root or square, rounded to four decimals
// (halves away from zero). An error (a negative root, an overflow) stops the walk at that box:
// earlier boxes keep their new texts, that box and later ones their old texts.
OperateReport PowerOfSelection(Scheme& scheme, const SelectionRect& band, SelectionPower power);

// Replaces each selected box's text by the function of its value in the given angle unit.
// Forward functions are rounded like PowerOfSelection; an error stops the walk with the warning
// "Memory OverFlow.". Inverse functions write exactly four decimals ("30.0000"); an error stops
// the walk silently.
OperateReport TrigOfSelection(Scheme& scheme, const SelectionRect& band, TrigFunction function,
                              AngleUnits units);

// Combines the active answer's shown number with the selected inputs (answers in the band do
// not take part): Add and Subtract input by input, Multiply and Divide by the inputs' sum. The
// answer's text becomes the result; no formula is made. Any failure (the shown text is not a
// number, a zero divisor, an overflow) ends silently. Without an active answer the previous
// value is 0 and a successful computation reports "Select an Answer Box to ...".
OperateReport CombineWithPrevious(Scheme& scheme, const SelectionRect& band, PreviousOperation operation);

// Four-decimal rounding of the selection commands: halves away from zero, written with
// NumberText ("1.4142", "2", "0"). nullopt for a value that is not finite.
std::optional<std::string> RoundedFourText(double value);

// Exactly four decimals with a leading zero ("30.0000", "0.5236", "-45.0000").
std::string FixedFourText(double value);

// The whole text as one number: blanks around it and thousands separators in the whole part
// are allowed; an empty text, an error text or trailing rubbish gives nullopt.
std::optional<double> StrictNumber(std::string_view text);

}  // namespace tabulix
