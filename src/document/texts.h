// The names of the undo steps that the document gives its edits itself (the others take the
// caption of the command that made them).
#pragma once

#include "core/ui_text.h"

namespace tabulix::document::texts {

inline constexpr UiText kSendToScheme = TBX_TR("Document", "Send to Scheme");
inline constexpr UiText kAssignFormula = TBX_TR("Document", "Assign Formula");
inline constexpr UiText kClearFormula = TBX_TR("Document", "Clear Formula");
inline constexpr UiText kFormulaData = TBX_TR("Document", "Formula Data");
inline constexpr UiText kRevealFormula = TBX_TR("Document", "Reveal Formula");
inline constexpr UiText kEquationWizard = TBX_TR("Document", "Equation Wizard");
//: One run of Click&Build into one answer, as an undo step
inline constexpr UiText kBuildEquation = TBX_TR("Document", "Build Equation");
//: A box dropped on an operator tile, as an undo step
inline constexpr UiText kDropOnOperator = TBX_TR("Document", "Drop on Operator");
//: A value set for an input box from the command line, as an undo step
inline constexpr UiText kInputValue = TBX_TR("Document", "Input Value");
//: Why a scheme never saved cannot be saved in place
inline constexpr UiText kNoFile = TBX_TR("Document", "The scheme has not been saved yet.");

}  // namespace tabulix::document::texts
