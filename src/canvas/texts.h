// Texts of the canvas that the user sees, exactly as shown. The formula engine's own texts
// (messages of recalculation and answer keys, the pool limits) are in core/texts.h.
#pragma once

namespace tabulix::canvas::texts {

// Tool strip.
inline constexpr char kAddInputBox[] = "Add Input Box";
inline constexpr char kAddLabels[] = "Add Labels";
inline constexpr char kAddAnswerBox[] = "Add Answer Box";
inline constexpr char kSaveScheme[] = "Save Scheme";
inline constexpr char kRecalculate[] = "Re-calculate formulas";
inline constexpr char kGridLines[] = "Grid Lines";
inline constexpr char kGridLinesTip[] = "Add/Remove Grid Lines";
inline constexpr char kHeading[] = "Heading";
inline constexpr char kHeadingTip[] = "Add Heading";
inline constexpr char kBuildEquation[] = "Build Equation";
inline constexpr char kBuildEquationTip[] = "Click and Build equations";
inline constexpr char kAnswerCaption[] = "Answer ";  // option buttons "Answer 1" .. "Answer 12"

// The crosshair.
inline constexpr char kCross[] = "+";

// Box tool tips: "Input 7", "Answer 3" (answers 10..12 "Answer10"), "Label 4" with the two
// exceptions "Label10" and "LabeL 16".
inline constexpr char kInputTip[] = "Input ";
inline constexpr char kAnswerTip[] = "Answer ";
inline constexpr char kAnswerTipNoBlank[] = "Answer";
inline constexpr char kLabelTip[] = "Label ";
inline constexpr char kLabel10Tip[] = "Label10";
inline constexpr char kLabel16Tip[] = "LabeL 16";
inline constexpr char kHoverFormulaJoin[] = " = ";  // "A1 = " followed by the formula

// Operator column tiles.
inline constexpr char kAddition[] = "Addition";
inline constexpr char kSubtraction[] = "Subtraction";
inline constexpr char kMultiply[] = "Multiply";
inline constexpr char kDivide[] = "Divide";
inline constexpr char kSquareRoot[] = "Square Root";
inline constexpr char kExponent[] = "Exponent";
inline constexpr char kInsertOpen[] = "Insert  (  ";
inline constexpr char kInsertClose[] = "Insert  )  ";
inline constexpr char kSolveEquation[] = "Solve equation";
inline constexpr char kDiscard[] = "Discard";
inline constexpr char kSine[] = "Sine";
inline constexpr char kCosine[] = "Cosine";
inline constexpr char kTangent[] = "Tangent";
inline constexpr char kArcSine[] = "ArcSine";
inline constexpr char kArcCosine[] = "ArcCosine";
inline constexpr char kArcTangent[] = "ArcTangent";
inline constexpr char kSquare[] = "Square";
inline constexpr char kHelp[] = "Help";
inline constexpr char kBackspace[] = "Backspace";

// Canvas menu.
inline constexpr char kClearAllInputs[] = "Clear All Inputs";
inline constexpr char kClearAllAnswers[] = "Clear All Answers";
inline constexpr char kUnselectAnswers[] = "Unselect Answers";
inline constexpr char kUndoBox[] = "Undo Box";

// Label menu.
inline constexpr char kJustification[] = "Justification";
inline constexpr char kLeft[] = "Left";
inline constexpr char kCenter[] = "Center";
inline constexpr char kRight[] = "Right";
inline constexpr char kBorder[] = "Border";
inline constexpr char kFontBold[] = "Font Bold";
inline constexpr char kGraphical[] = "Graphical";

// Answer menu.
inline constexpr char kTwoDecimals[] = "2 Decimal Places";
inline constexpr char kFourDecimals[] = "4 Decimal Places";
inline constexpr char kRecalculateAnswer[] = "Re-Calculate";

// Formula header of a printed scheme: "A1 = " and the formula, or "A1 - No Formula".
inline constexpr char kFormulaIs[] = "= ";
inline constexpr char kNoFormula[] = "- No Formula";
inline constexpr char kProductName[] = "Tabulix";

}  // namespace tabulix::canvas::texts
