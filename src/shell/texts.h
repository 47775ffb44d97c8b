// Texts of the main window and the start page, exactly as the user sees them.
#pragma once

#include <QString>

namespace tabulix::shell_texts {

inline const QString kWindowCaption = QStringLiteral("Tabulix  7               by Kestrelworks");

// Top bar.
inline const QString kShared = QStringLiteral("Shared");
inline const QString kOpen = QStringLiteral("Open");
inline const QString kGraph = QStringLiteral("Graph");
inline const QString kPrint = QStringLiteral("Print");
inline const QString kOptions = QStringLiteral("Options");
inline const QString kHelp = QStringLiteral("Help");
inline const QString kAbout = QStringLiteral("About");
inline const QString kMinimise = QStringLiteral("-");
inline const QString kExit = QStringLiteral("X");
inline const QString kHelpProgram = QStringLiteral("Help.exe");

// Side panel.
inline const QString kNoActiveAnswers = QStringLiteral("No Active Answers");
inline const QString kSelectHint = QStringLiteral("(select an Answer option)");
inline QString ActiveAnswerCaption(int n) { return QStringLiteral("Answer %1 Active").arg(n); }
inline const QString kEquationWizard = QStringLiteral("Equation Wizard");
inline const QString kAnalyze = QStringLiteral("Analyze");
inline const QString kAnalyzeTip = QStringLiteral("Analyze Formulas");
inline const QString kClear = QStringLiteral("Clear");
inline const QString kClearTip = QStringLiteral("Clear Formula");
inline const QString kCleared = QStringLiteral("Cleared");
inline const QString kLabelBorders = QStringLiteral("Label Borders");
inline const QString kLabelFontBold = QStringLiteral("Label Font Bold");
inline const QString kMarkOn = QStringLiteral("X");
inline const QString kEnterFormula = QStringLiteral("Enter or edit formula:");
inline const QString kFormulaTip = QStringLiteral("Formula data");
inline const QString kClickToAssign = QStringLiteral("Click to Assign");
inline const QString kPressEnter = QStringLiteral("Press Enter when finished");
inline const QString kTrackerCaption = QStringLiteral("DragDrop Tracker");
inline const QString kTrackerTip = QStringLiteral("Tracks Operator Drops");
inline const QString kTrackerClear = QStringLiteral("C");
inline const QString kTrackerClearTip = QStringLiteral("Clear Tracker");

// Task bar.
inline const QString kSwitchToScheme = QStringLiteral("Switch to Scheme");
inline const QString kSwitchToGraph = QStringLiteral("Switch to Graph");
inline const QString kCalculate = QStringLiteral("Calculate an Equation");
inline const QString kEquationTip = QStringLiteral("Enter Equation & press Enter");
inline const QString kInvalidEntry = QStringLiteral("Invalid Entry:   ");

// Start page.
inline const QString kSchemeWizard = QStringLiteral("Scheme Wizard");
inline const QString kNewScheme = QStringLiteral("New Scheme");
inline const QString kBlankScheme = QStringLiteral("Blank Scheme");
inline const QString kClose = QStringLiteral("Close");

// Names of the window buttons for assistive technology.
inline const QString kMinimiseName = QStringLiteral("Minimise");
inline const QString kMaximiseName = QStringLiteral("Maximise");
inline const QString kRestoreName = QStringLiteral("Restore");
inline const QString kExitName = QStringLiteral("Exit");

// A scheme file given on the command line that cannot be loaded: the file, then the reason.
inline const QString kCannotOpenScheme = QStringLiteral("Cannot open the scheme \"%1\".\n\n%2");

}  // namespace tabulix::shell_texts
