// Texts of the formula rules that the user sees, exactly as shown.
#pragma once

#include <string>
#include <string_view>

namespace tabulix::editing::texts {

inline constexpr std::string_view kNoDollar = "Do not use a '$'";
inline constexpr std::string_view kNoPercent = "Do not use a '%'";
inline constexpr std::string_view kNoEquals = "Do not use an '='";
inline constexpr std::string_view kMeantSlash = "Did you mean '/' ?";
inline constexpr std::string_view kConsiderBrackets = "Consider using brackets ()";
inline constexpr std::string_view kNoErrors = "No errors found";
// Before an answer's formula in what a screen reader is told about the answer box.
inline constexpr std::string_view kFormulaDescription = "Formula: ";
inline std::string AnalysisTitle(int n) { return "Analyze Answer " + std::to_string(n) + " Equation"; }

}  // namespace tabulix::editing::texts
