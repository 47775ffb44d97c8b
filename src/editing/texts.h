// Texts of the formula rules that the user sees, exactly as shown in English and marked for
// translation.
#pragma once

#include <string>

#include "core/ui_text.h"

namespace tabulix::editing::texts {

inline constexpr UiText kNoDollar = TBX_TR("Rules", "Do not use a '$'");
inline constexpr UiText kNoPercent = TBX_TR("Rules", "Do not use a '%'");
inline constexpr UiText kNoEquals = TBX_TR("Rules", "Do not use an '='");
inline constexpr UiText kMeantSlash = TBX_TR("Rules", "Did you mean '/' ?");
inline constexpr UiText kConsiderBrackets = TBX_TR("Rules", "Consider using brackets ()");
inline constexpr UiText kNoErrors = TBX_TR("Rules", "No errors found");
//: Before an answer's formula in what a screen reader is told about the answer box.
inline constexpr UiText kFormulaDescription = TBX_TR("Rules", "Formula: ");
//: Title of the analysis of answer %1's formula.
inline constexpr UiText kAnalysisTitle = TBX_TR("Rules", "Analyze Answer %1 Equation");
inline std::string AnalysisTitle(int n) { return Arg(Tr(kAnalysisTitle), std::to_string(n)); }

}  // namespace tabulix::editing::texts
