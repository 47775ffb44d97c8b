// Texts of the formula builders that the user sees, exactly as shown.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "editing/texts.h"

namespace tabulix::builders::texts {

// The formula rules' texts (editing/texts.h) are the builders' texts too.
using namespace editing::texts;

// A text of this file (UTF-8) for a widget.
inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Formula Data dialog (Valid1).
inline constexpr std::string_view kFormulaDataPrompt = "Enter a Formula for the Answer box:";
inline constexpr std::string_view kFormulaDataExample = "e.g.  (I2 * I5) + A2";
inline constexpr std::string_view kEnter = "Enter";
inline constexpr std::string_view kEnterTip = "Enter Formula";
inline constexpr std::string_view kClear = "Clear";
inline constexpr std::string_view kClearTip = "Clear Formula";
inline constexpr std::string_view kReveal = "Reveal";
inline constexpr std::string_view kRevealTip = "Reveal Formula";
inline constexpr std::string_view kCloseDialogTip = "Close dialog";
inline std::string FormulaDataHeading(int n) { return "Answer " + std::to_string(n) + " Formula Data"; }
inline std::string CurrentAnswerInfo(std::string_view display) { return "Current Answer is " + std::string(display); }
inline std::string ClearedAnswerInfo(int n) { return "Answer " + std::to_string(n) + " = 0"; }

// Side panel formula box and commands.
inline constexpr std::string_view kNoAnswersSelected = "No Answers selected";
inline constexpr std::string_view kSelectAnswerBox = "Please select an Answer box.";
inline constexpr std::string_view kNoAnswerSelected = "No Answer Selected";

// Analysis dialog (results).
inline constexpr std::string_view kEquationSimplified = "Equation simplified:";
inline constexpr std::string_view kAnalyzeComplete = "Analyze Complete";

// Click&Build.
inline constexpr std::string_view kInvalidOrLarge = "Invalid or Large Numbers: Try using a different calculating method.";
inline constexpr std::string_view kClickBuildHelp = "Click&Build Help";
inline constexpr std::string_view kHelpLines[] = {
    "Be sure the correct Answer Option has been chosen.",
    "Right-click on Input or Answer boxes.",
    "Click on an Operator.",
    "Use brackets around operations to be calculated first.",
    "Click the Equals button when finished.",
    "To use trigonometry operations, click the trigonometry function Operator and then the Input or Answer box.",
};
inline constexpr std::string_view kHelpFooter =
    "Input and Answer boxes will appear in the equation with their identifier, not the number they contain. Once "
    "the Equals button is clicked, Tabulix will remember the equation. New data can then be entered to the Input "
    "boxes and recalculated  using the equation you created.";

// Drops on the operator tiles.
inline constexpr std::string_view kMemoryOverflow = "Memory OverFlow.";

// Equation wizard.
inline constexpr std::string_view kStepTitle = "Step-by-Step Equation Builder";
inline constexpr std::string_view kEditStepTitle = "Edit Step";
inline constexpr std::string_view kWizardHelpTitle = "Equation Wizard Help";
inline constexpr std::string_view kEquationSteps = "Equation steps";
inline constexpr std::string_view kFirstStepPrompt = "What is the first step for your equation?";
inline constexpr std::string_view kNextStepPrompt = "What is the next step for your equation?";
inline constexpr std::string_view kNext = "Next >";
inline constexpr std::string_view kNextTip = "Next Step";
inline constexpr std::string_view kClearAllTip = "Clear All";
inline constexpr std::string_view kCancel = "Cancel";
inline constexpr std::string_view kDone = "Done";
inline constexpr std::string_view kAssignTip = "Assign Equation";
inline constexpr std::string_view kChangeTip = "Click to Change";
inline constexpr std::string_view kEdit = "edit";
inline constexpr std::string_view kQuickHelp = "Quick Help";
inline constexpr std::string_view kWizardBrackets = "Wizard will generate your brackets.";
inline constexpr std::string_view kMessTitle = "Tabulix";
inline constexpr std::string_view kClose = "Close";
inline std::string StepCaption(int n) { return "Step " + std::to_string(n); }
inline constexpr std::string_view kWizardHelpLines[] = {
    "This example will show the steps in building the equation ((I2 * I1) + I8) / I4.",
    "Enter the first step for your equation.",
    "In the example, Input 2 is multiplied with Input 1:     I2 * I1",
    "Click the Next button.",
    "The first step is listed in the table.",
    "Enter the next step for your equation.",
    "You may click on a step to insert it in the field as needed. In the example, Input 8 is added after the first "
    "step. Therefore, click on the first step, then enter + I8. If Input 8 was to be added before the first step, "
    "enter I8 +, then click on the first step.",
    "When finished, click the Done button.",
};
// The three texts drawn on the wizard's left strip, one after another.
inline constexpr std::string_view kStripTexts[] = {"(I1 * I2)", "             + I8)", "                       / I4"};

}  // namespace tabulix::builders::texts
