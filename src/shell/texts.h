// Texts of the main window and the start page, exactly as the user sees them in English, marked
// for translation.
#pragma once

#include <QString>

#include "platform/ui_text.h"

namespace tabulix::shell_texts {

//: Caption of the main window: product, version and maker, spaced apart.
inline constexpr UiText kWindowCaption = TBX_TR("Shell", "Tabulix  7               by Kestrelworks");

// Top bar.
//: Top-bar button whose menu opens and saves schemes anywhere on disk (to share them).
inline constexpr UiText kShared = TBX_TR("Shell", "Shared");
//: Top-bar button that shows the start page with the saved schemes.
inline constexpr UiText kOpen = TBX_TR("Shell", "Open");
//: Top-bar button that opens the pie-graph window.
inline constexpr UiText kGraph = TBX_TR("Shell", "Graph");
inline constexpr UiText kPrint = TBX_TR("Shell", "Print");
inline constexpr UiText kOptions = TBX_TR("Shell", "Options");
inline constexpr UiText kHelp = TBX_TR("Shell", "Help");
inline constexpr UiText kAbout = TBX_TR("Shell", "About");
inline const QString kMinimise = QStringLiteral("-");
//: The window's close button, a single letter drawn in a small square.
inline constexpr UiText kExit = TBX_TR3("Shell", "X", "close button");
inline const QString kHelpProgram = QStringLiteral("Help.exe");

// Side panel.
inline constexpr UiText kNoActiveAnswers = TBX_TR("Shell", "No Active Answers");
inline constexpr UiText kSelectHint = TBX_TR("Shell", "(select an Answer option)");
//: Caption of the side panel; %1 is the answer's number.
inline constexpr UiText kActiveAnswer = TBX_TR("Shell", "Answer %1 Active");
inline QString ActiveAnswerCaption(int n) { return QTr(kActiveAnswer).arg(n); }
inline constexpr UiText kEquationWizard = TBX_TR("Shell", "Equation Wizard");
inline constexpr UiText kAnalyze = TBX_TR("Shell", "Analyze");
inline constexpr UiText kAnalyzeTip = TBX_TR("Shell", "Analyze Formulas");
//: Button that empties the formula box.
inline constexpr UiText kClear = TBX_TR("Shell", "Clear");
inline constexpr UiText kClearTip = TBX_TR("Shell", "Clear Formula");
inline constexpr UiText kCleared = TBX_TR("Shell", "Cleared");
inline constexpr UiText kLabelBorders = TBX_TR("Shell", "Label Borders");
inline constexpr UiText kLabelFontBold = TBX_TR("Shell", "Label Font Bold");
//: The tick in a small square beside "Label Borders" and "Label Font Bold".
inline constexpr UiText kMarkOn = TBX_TR3("Shell", "X", "tick mark");
inline constexpr UiText kEnterFormula = TBX_TR("Shell", "Enter or edit formula:");
inline constexpr UiText kFormulaTip = TBX_TR("Shell", "Formula data");
inline constexpr UiText kClickToAssign = TBX_TR("Shell", "Click to Assign");
inline constexpr UiText kPressEnter = TBX_TR("Shell", "Press Enter when finished");
inline constexpr UiText kTrackerCaption = TBX_TR("Shell", "DragDrop Tracker");
inline constexpr UiText kTrackerTip = TBX_TR("Shell", "Tracks Operator Drops");
//: Single-letter button that empties the drag-and-drop tracker ("C" for clear).
inline constexpr UiText kTrackerClear = TBX_TR("Shell", "C");
inline constexpr UiText kTrackerClearTip = TBX_TR("Shell", "Clear Tracker");

// Task bar.
inline constexpr UiText kSwitchToScheme = TBX_TR("Shell", "Switch to Scheme");
inline constexpr UiText kSwitchToGraph = TBX_TR("Shell", "Switch to Graph");
inline constexpr UiText kCalculate = TBX_TR("Shell", "Calculate an Equation");
inline constexpr UiText kEquationTip = TBX_TR("Shell", "Enter Equation & press Enter");

// Start page.
inline constexpr UiText kSchemeWizard = TBX_TR("Shell", "Scheme Wizard");
inline constexpr UiText kNewScheme = TBX_TR("Shell", "New Scheme");
inline constexpr UiText kBlankScheme = TBX_TR("Shell", "Blank Scheme");
//: Closes the start page.
inline constexpr UiText kClose = TBX_TR("Shell", "Close");

// Names of the window buttons for assistive technology.
inline constexpr UiText kMinimiseName = TBX_TR("Shell", "Minimise");
inline constexpr UiText kMaximiseName = TBX_TR("Shell", "Maximise");
inline constexpr UiText kRestoreName = TBX_TR("Shell", "Restore");
inline constexpr UiText kExitName = TBX_TR("Shell", "Exit");

// A scheme file given on the command line that cannot be loaded: the file, then the reason.
//: %1 is the file, %2 the reason.
inline constexpr UiText kCannotOpenScheme = TBX_TR("Shell", "Cannot open the scheme \"%1\".\n\n%2");
//: The reason in that message when the failure had none.
inline constexpr UiText kUnknownFailure = TBX_TR("Shell", "unknown failure");

}  // namespace tabulix::shell_texts
