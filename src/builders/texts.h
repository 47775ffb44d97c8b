// Texts of the formula builders that the user sees, exactly as shown in English and marked for
// translation.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "editing/texts.h"
#include "platform/ui_text.h"

namespace tabulix::builders::texts {

// The formula rules' texts (editing/texts.h) that the builders show too.
using editing::texts::AnalysisTitle;

// A text of this file (UTF-8) for a widget.
inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
// A marked text in the user's language.
inline QString Q(const UiText& text) { return QTr(text); }

// Formula Data dialog (Valid1).
inline constexpr UiText kFormulaDataPrompt = TBX_TR("Builders", "Enter a Formula for the Answer box:");
//: Keep the formula as it is.
inline constexpr UiText kFormulaDataExample = TBX_TR("Builders", "e.g.  (I2 * I5) + A2");
//: Button that stores the typed formula.
inline constexpr UiText kEnter = TBX_TR("Builders", "Enter");
inline constexpr UiText kEnterTip = TBX_TR("Builders", "Enter Formula");
inline constexpr UiText kClear = TBX_TR("Builders", "Clear");
inline constexpr UiText kClearTip = TBX_TR("Builders", "Clear Formula");
//: Button that shows the answer's stored formula.
inline constexpr UiText kReveal = TBX_TR("Builders", "Reveal");
inline constexpr UiText kRevealTip = TBX_TR("Builders", "Reveal Formula");
//: %1 is the answer's number.
inline constexpr UiText kFormulaDataHeading = TBX_TR("Builders", "Answer %1 Formula Data");
inline std::string FormulaDataHeading(int n) { return Arg(Tr(kFormulaDataHeading), std::to_string(n)); }
//: %1 is the answer as its box shows it.
inline constexpr UiText kCurrentAnswerInfo = TBX_TR("Builders", "Current Answer is %1");
inline std::string CurrentAnswerInfo(std::string_view display) { return Arg(Tr(kCurrentAnswerInfo), display); }
//: %1 is the answer's number; the " = 0" is its value after clearing.
inline constexpr UiText kClearedAnswerInfo = TBX_TR("Builders", "Answer %1 = 0");
inline std::string ClearedAnswerInfo(int n) { return Arg(Tr(kClearedAnswerInfo), std::to_string(n)); }

// Side panel formula box and commands.
inline constexpr UiText kNoAnswersSelected = TBX_TR("Builders", "No Answers selected");
inline constexpr UiText kSelectAnswerBox = TBX_TR("Builders", "Please select an Answer box.");
inline constexpr UiText kNoAnswerSelected = TBX_TR("Builders", "No Answer Selected");

// Analysis dialog (results).
inline constexpr UiText kEquationSimplified = TBX_TR("Builders", "Equation simplified:");
inline constexpr UiText kAnalyzeComplete = TBX_TR("Builders", "Analyze Complete");

// Click&Build.
inline constexpr UiText kInvalidOrLarge = TBX_TR("Builders", "Invalid or Large Numbers: Try using a different calculating method.");
//: Under the help's picture: the clicks that build (I2 * I1) + I8; keep the formula part.
inline constexpr UiText kHelpPictureCaption = TBX_TR("Builders", "Right-click: I2, *, I1, +, I8");
inline constexpr UiText kClickBuildHelp = TBX_TR("Builders", "Click&Build Help");
inline constexpr UiText kHelpLines[] = {
    TBX_TR("Builders", "Be sure the correct Answer Option has been chosen."),
    TBX_TR("Builders", "Right-click on Input or Answer boxes."),
    TBX_TR("Builders", "Click on an Operator."),
    TBX_TR("Builders", "Use brackets around operations to be calculated first."),
    TBX_TR("Builders", "Click the Equals button when finished."),
    TBX_TR("Builders", "To use trigonometry operations, click the trigonometry function Operator and then the Input or Answer box."),
};
inline constexpr UiText kHelpFooter = TBX_TR("Builders", "Input and Answer boxes will appear in the equation with their identifier, not the number they contain. Once "
    "the Equals button is clicked, Tabulix will remember the equation. New data can then be entered to the Input "
    "boxes and recalculated  using the equation you created.");

// Equation wizard.
inline constexpr UiText kStepTitle = TBX_TR("Builders", "Step-by-Step Equation Builder");
inline constexpr UiText kEditStepTitle = TBX_TR("Builders", "Edit Step");
inline constexpr UiText kWizardHelpTitle = TBX_TR("Builders", "Equation Wizard Help");
inline constexpr UiText kEquationSteps = TBX_TR("Builders", "Equation steps");
inline constexpr UiText kFirstStepPrompt = TBX_TR("Builders", "What is the first step for your equation?");
inline constexpr UiText kNextStepPrompt = TBX_TR("Builders", "What is the next step for your equation?");
inline constexpr UiText kNext = TBX_TR("Builders", "Next >");
inline constexpr UiText kNextTip = TBX_TR("Builders", "Next Step");
inline constexpr UiText kClearAllTip = TBX_TR("Builders", "Clear All");
inline constexpr UiText kCancel = TBX_TR("Builders", "Cancel");
inline constexpr UiText kDone = TBX_TR("Builders", "Done");
inline constexpr UiText kAssignTip = TBX_TR("Builders", "Assign Equation");
inline constexpr UiText kChangeTip = TBX_TR("Builders", "Click to Change");
//: Small button beside a step of the wizard that puts the step back into the entry line.
inline constexpr UiText kEdit = TBX_TR("Builders", "edit");
inline constexpr UiText kQuickHelp = TBX_TR("Builders", "Quick Help");
inline constexpr UiText kWizardBrackets = TBX_TR("Builders", "Wizard will generate your brackets.");
inline constexpr UiText kMessTitle = TBX_TR("Builders", "Tabulix");
inline constexpr UiText kClose = TBX_TR("Builders", "Close");
//: Caption of step %1 of the equation wizard.
inline constexpr UiText kStepCaption = TBX_TR("Builders", "Step %1");
inline std::string StepCaption(int n) { return Arg(Tr(kStepCaption), std::to_string(n)); }
inline constexpr UiText kWizardHelpLines[] = {
    TBX_TR("Builders", "This example will show the steps in building the equation ((I2 * I1) + I8) / I4."),
    TBX_TR("Builders", "Enter the first step for your equation."),
    TBX_TR("Builders", "In the example, Input 2 is multiplied with Input 1:     I2 * I1"),
    TBX_TR("Builders", "Click the Next button."),
    TBX_TR("Builders", "The first step is listed in the table."),
    TBX_TR("Builders", "Enter the next step for your equation."),
    TBX_TR("Builders", "You may click on a step to insert it in the field as needed. In the example, Input 8 is added after the first "
    "step. Therefore, click on the first step, then enter + I8. If Input 8 was to be added before the first step, "
    "enter I8 +, then click on the first step."),
    TBX_TR("Builders", "When finished, click the Done button."),
};
// The three texts drawn on the wizard's left strip, one after another.
inline constexpr std::string_view kStripTexts[] = {"(I1 * I2)", "             + I8)", "                       / I4"};

}  // namespace tabulix::builders::texts
