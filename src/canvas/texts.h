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

// Names for assistive technology: "Input 7", "Answer 12", "Label 16" (always with the blank),
// "Addition tile", the close image "Close Scheme", the heading box "Heading".
inline constexpr char kInputName[] = "Input ";
inline constexpr char kAnswerName[] = "Answer ";
inline constexpr char kLabelName[] = "Label ";
inline constexpr char kTileNameSuffix[] = " tile";
inline constexpr char kCloseSchemeName[] = "Close Scheme";
inline constexpr char kCrossName[] = "Crosshair";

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

// The operator tiles' tips are rows of kOperators (core/operators.h).

// Canvas menu.
inline constexpr char kClearAllInputs[] = "Clear All Inputs";
inline constexpr char kClearAllAnswers[] = "Clear All Answers";
inline constexpr char kUnselectAnswers[] = "Unselect Answers";
inline constexpr char kUndoBox[] = "Undo Box";

// Operate menu (opened by a band released on the background).
inline constexpr char kSumOfSelection[] = "Sum of Selection";
inline constexpr char kMultiplySelection[] = "Multiply Selection";
inline constexpr char kAverageOfSelection[] = "Average of Selection";
inline constexpr char kSquareRootOfSelection[] = "Square Root of Selection";
inline constexpr char kSquareOfSelection[] = "Square of Selection";
inline constexpr char kCosineOperations[] = "Cosine Operations";
inline constexpr char kCosine[] = "Cosine";
inline constexpr char kInverseCosine[] = "Inverse Cosine";
inline constexpr char kSineOperations[] = "Sine Operations";
inline constexpr char kSine[] = "Sine";
inline constexpr char kInverseSine[] = "Inverse Sine";
inline constexpr char kTangentOperations[] = "Tangent Operations";
inline constexpr char kTangent[] = "Tangent";
inline constexpr char kInverseTangent[] = "Inverse Tangent";
inline constexpr char kAddToPrevious[] = "Add to Previous";
inline constexpr char kSubtractFromPrevious[] = "Subtract from Previous";
inline constexpr char kMultiplyToPrevious[] = "Multiply to Previous";
inline constexpr char kDivideFromPrevious[] = "Divide from Previous";
inline constexpr char kGroupingBox[] = "Grouping Box";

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
inline constexpr char kCopyAnswer[] = "Copy Answer";
inline constexpr char kFormulaData[] = "Formula Data";

// Formula header of a printed scheme: "A1 = " and the formula, or "A1 - No Formula".
inline constexpr char kFormulaIs[] = "= ";
inline constexpr char kNoFormula[] = "- No Formula";
inline constexpr char kProductName[] = "Tabulix";

// Undo history: the canvas menu's last two entries ("Undo Sum of Selection", "Redo Typing in
// Input 3"; "Undo" / "Redo" alone while there is nothing to take) and the names of the steps
// that have no menu caption of their own. Box names are those of the boxes' accessible names.
inline constexpr char kUndo[] = "Undo";
inline constexpr char kRedo[] = "Redo";
inline constexpr char kTypingIn[] = "Typing in ";
inline constexpr char kMove[] = "Move ";
inline constexpr char kLabelFormat[] = "Label Format";
inline constexpr char kHeadingText[] = "Heading Text";
inline constexpr char kEvaluate[] = "Evaluate ";
inline constexpr char kShowFormula[] = "Show Formula of ";
inline constexpr char kLabelBorders[] = "Label Borders";
inline constexpr char kLabelFontBold[] = "Label Font Bold";

}  // namespace tabulix::canvas::texts
