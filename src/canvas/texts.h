// Texts of the canvas that the user sees, exactly as shown in English and marked for
// translation. The formula engine's own texts (messages of recalculation and answer keys, the
// pool limits) are in core/texts.h.
#pragma once

#include "platform/ui_text.h"

namespace tabulix::canvas::texts {

// Tool strip.
inline constexpr UiText kAddInputBox = TBX_TR("Canvas", "Add Input Box");
inline constexpr UiText kAddLabels = TBX_TR("Canvas", "Add Labels");
inline constexpr UiText kAddAnswerBox = TBX_TR("Canvas", "Add Answer Box");
inline constexpr UiText kSaveScheme = TBX_TR("Canvas", "Save Scheme");
inline constexpr UiText kRecalculate = TBX_TR("Canvas", "Re-calculate formulas");
//: Switch on the tool strip; its place is narrow.
inline constexpr UiText kGridLines = TBX_TR("Canvas", "Grid Lines");
inline constexpr UiText kGridLinesTip = TBX_TR("Canvas", "Add/Remove Grid Lines");
//: Switch on the tool strip that shows the scheme's heading; its place is narrow.
inline constexpr UiText kHeading = TBX_TR("Canvas", "Heading");
inline constexpr UiText kHeadingTip = TBX_TR("Canvas", "Add Heading");
//: Switch on the tool strip: answer boxes and operators then build a formula by clicks.
inline constexpr UiText kBuildEquation = TBX_TR("Canvas", "Build Equation");
inline constexpr UiText kBuildEquationTip = TBX_TR("Canvas", "Click and Build equations");
//: Option buttons "Answer 1" .. "Answer 12" that choose the answer a formula is built for.
inline constexpr UiText kAnswerCaption = TBX_TR("Canvas", "Answer %1");

// Names for assistive technology: "Input 7", "Answer 12", "Label 16", "Addition tile", the
// close image "Close Scheme", the heading box "Heading". Also the names of boxes in undo steps.
//: Name of an input box as a screen reader says it and as undo steps name it.
inline constexpr UiText kInputName = TBX_TR("Canvas", "Input %1");
//: Name of an answer box as a screen reader says it and as undo steps name it.
inline constexpr UiText kAnswerName = TBX_TR("Canvas", "Answer %1");
//: Name of a label as a screen reader says it and as undo steps name it.
inline constexpr UiText kLabelName = TBX_TR("Canvas", "Label %1");
//: Screen-reader name of an operator tile; %1 is the operator's name, e.g. "Addition".
inline constexpr UiText kTileName = TBX_TR("Canvas", "%1 tile");
inline constexpr UiText kCloseSchemeName = TBX_TR("Canvas", "Close Scheme");
inline constexpr UiText kCrossName = TBX_TR("Canvas", "Crosshair");

// The crosshair.
inline constexpr char kCross[] = "+";

// Box tool tips: "Input 7", "Answer 3" (answers 10..12 "Answer10"), "Label 4" with the two
// exceptions "Label10" and "LabeL 16".
//: Tool tip of an input box.
inline constexpr UiText kInputTip = TBX_TR("Canvas", "Input %1");
//: Tool tip of answer boxes 1 to 9.
inline constexpr UiText kAnswerTip = TBX_TR("Canvas", "Answer %1");
//: Tool tip of answer boxes 10 to 12 (written without the blank).
inline constexpr UiText kAnswerTipNoBlank = TBX_TR("Canvas", "Answer%1");
//: Tool tip of a label.
inline constexpr UiText kLabelTip = TBX_TR("Canvas", "Label %1");
//: Tool tip of label 10 (written without the blank).
inline constexpr UiText kLabel10Tip = TBX_TR("Canvas", "Label10");
//: Tool tip of label 16 (written with a capital L at the end).
inline constexpr UiText kLabel16Tip = TBX_TR("Canvas", "LabeL 16");
inline constexpr char kHoverFormulaJoin[] = " = ";  // "A1 = " followed by the formula

// The operator tiles' tips are rows of kOperators (core/operators.h).

// Canvas menu.
inline constexpr UiText kClearAllInputs = TBX_TR("Canvas", "Clear All Inputs");
inline constexpr UiText kClearAllAnswers = TBX_TR("Canvas", "Clear All Answers");
inline constexpr UiText kUnselectAnswers = TBX_TR("Canvas", "Unselect Answers");
//: Menu entry that takes back the last grouping box.
inline constexpr UiText kUndoBox = TBX_TR("Canvas", "Undo Box");
//: The shown boxes as a table on the clipboard, for a spreadsheet (Ctrl+Shift+C).
inline constexpr UiText kCopySchemeAsTable = TBX_TR("Canvas", "Copy Scheme as Table");

// Operate menu (opened by a band released on the background).
inline constexpr UiText kSumOfSelection = TBX_TR("Canvas", "Sum of Selection");
inline constexpr UiText kMultiplySelection = TBX_TR("Canvas", "Multiply Selection");
inline constexpr UiText kAverageOfSelection = TBX_TR("Canvas", "Average of Selection");
inline constexpr UiText kSquareRootOfSelection = TBX_TR("Canvas", "Square Root of Selection");
inline constexpr UiText kSquareOfSelection = TBX_TR("Canvas", "Square of Selection");
inline constexpr UiText kCosineOperations = TBX_TR("Canvas", "Cosine Operations");
inline constexpr UiText kCosine = TBX_TR("Canvas", "Cosine");
inline constexpr UiText kInverseCosine = TBX_TR("Canvas", "Inverse Cosine");
inline constexpr UiText kSineOperations = TBX_TR("Canvas", "Sine Operations");
inline constexpr UiText kSine = TBX_TR("Canvas", "Sine");
inline constexpr UiText kInverseSine = TBX_TR("Canvas", "Inverse Sine");
inline constexpr UiText kTangentOperations = TBX_TR("Canvas", "Tangent Operations");
inline constexpr UiText kTangent = TBX_TR("Canvas", "Tangent");
inline constexpr UiText kInverseTangent = TBX_TR("Canvas", "Inverse Tangent");
inline constexpr UiText kAddToPrevious = TBX_TR("Canvas", "Add to Previous");
inline constexpr UiText kSubtractFromPrevious = TBX_TR("Canvas", "Subtract from Previous");
inline constexpr UiText kMultiplyToPrevious = TBX_TR("Canvas", "Multiply to Previous");
inline constexpr UiText kDivideFromPrevious = TBX_TR("Canvas", "Divide from Previous");
inline constexpr UiText kGroupingBox = TBX_TR("Canvas", "Grouping Box");

// Label menu.
inline constexpr UiText kJustification = TBX_TR("Canvas", "Justification");
//: Text alignment of a label.
inline constexpr UiText kLeft = TBX_TR3("Canvas", "Left", "alignment");
//: Text alignment of a label.
inline constexpr UiText kCenter = TBX_TR3("Canvas", "Center", "alignment");
//: Text alignment of a label.
inline constexpr UiText kRight = TBX_TR3("Canvas", "Right", "alignment");
//: Menu entry that draws a frame around a label.
inline constexpr UiText kBorder = TBX_TR("Canvas", "Border");
inline constexpr UiText kFontBold = TBX_TR("Canvas", "Font Bold");
//: Menu entry that draws a label as a raised, shaded panel.
inline constexpr UiText kGraphical = TBX_TR("Canvas", "Graphical");

// Answer menu.
inline constexpr UiText kTwoDecimals = TBX_TR("Canvas", "2 Decimal Places");
inline constexpr UiText kFourDecimals = TBX_TR("Canvas", "4 Decimal Places");
inline constexpr UiText kRecalculateAnswer = TBX_TR("Canvas", "Re-Calculate");
inline constexpr UiText kCopyAnswer = TBX_TR("Canvas", "Copy Answer");
inline constexpr UiText kFormulaData = TBX_TR("Canvas", "Formula Data");

// Formula header of a printed scheme: "A1 = " and the formula, or "A1 - No Formula".
inline constexpr char kFormulaIs[] = "= ";
//: After an answer's letter in the printed formula list: "A1 - No Formula".
inline constexpr UiText kNoFormula = TBX_TR("Canvas", "- No Formula");
//: The product's name; usually kept as it is.
inline constexpr UiText kProductName = TBX_TR("Canvas", "Tabulix");

// Undo history: the canvas menu's last two entries ("Undo Sum of Selection", "Redo Typing in
// Input 3"; "Undo" / "Redo" alone while there is nothing to take) and the names of the steps
// that have no menu caption of their own. Box names are those of the boxes' accessible names.
inline constexpr UiText kUndo = TBX_TR("Canvas", "Undo");
inline constexpr UiText kRedo = TBX_TR("Canvas", "Redo");
//: Menu entry; %1 is the step to take back, e.g. "Sum of Selection" or "Typing in Input 3".
inline constexpr UiText kUndoStep = TBX_TR("Canvas", "Undo %1");
//: Menu entry; %1 is the step to make again, e.g. "Sum of Selection" or "Typing in Input 3".
inline constexpr UiText kRedoStep = TBX_TR("Canvas", "Redo %1");
//: Undo step; %1 is a box, e.g. "Input 3".
inline constexpr UiText kTypingIn = TBX_TR("Canvas", "Typing in %1");
//: Undo step; %1 is a box, e.g. "Label 2".
inline constexpr UiText kMove = TBX_TR("Canvas", "Move %1");
inline constexpr UiText kLabelFormat = TBX_TR("Canvas", "Label Format");
inline constexpr UiText kHeadingText = TBX_TR("Canvas", "Heading Text");
//: Undo step; %1 is an answer box, e.g. "Answer 2".
inline constexpr UiText kEvaluate = TBX_TR("Canvas", "Evaluate %1");
//: Undo step; %1 is an answer box, e.g. "Answer 2".
inline constexpr UiText kShowFormula = TBX_TR("Canvas", "Show Formula of %1");
inline constexpr UiText kLabelBorders = TBX_TR("Canvas", "Label Borders");
inline constexpr UiText kLabelFontBold = TBX_TR("Canvas", "Label Font Bold");

}  // namespace tabulix::canvas::texts
