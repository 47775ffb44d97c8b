// Texts of the formula engine that the user sees, exactly as shown.
#pragma once

#include <string_view>

namespace tabulix::texts {

inline constexpr std::string_view kErrUnknown = "*ERR-?";
inline constexpr std::string_view kErrDiv = "*ERR-DIV";
inline constexpr std::string_view kSignError = "Sign Error";
inline constexpr std::string_view kMissingOpen = "Missing  (";
inline constexpr std::string_view kMissingClose = "Missing  )";
inline constexpr std::string_view kHintMissingOpen = "Missing (";
inline constexpr std::string_view kHintMissingClose = "Missing )";
inline constexpr std::string_view kBracketAdvice = "Place brackets around operations to be performed first.";
inline constexpr std::string_view kInvalidCharacters =
    "Invalid: Check equation or use Drag&Drop Operators instead.";
inline constexpr std::string_view kInvalidEntry = "Invalid Entry:   ";
inline constexpr std::string_view kInvalidDataEntry = "Invalid Data Entry";
inline constexpr std::string_view kNoComma = "Do not use a comma";
inline constexpr std::string_view kNoMoreInputs = "There are no more input boxes.";
inline constexpr std::string_view kNoMoreAnswers = "There are no more answer boxes.";
inline constexpr std::string_view kNoMoreLabels = "There are no more labels.";

// Operate menu over the selection band.
inline constexpr std::string_view kSumOfSelection = "Sum of Selection = ";
inline constexpr std::string_view kMultiplicationOfSelection = "Multiplication of Selection = ";
inline constexpr std::string_view kAverageOfSelection = "Average of Selection = ";
inline constexpr std::string_view kMemoryError = "Memory Error";
inline constexpr std::string_view kSelectToAverage = "Select Input boxes to average";
inline constexpr std::string_view kSelectForSquareRoot = "Select Input boxes for square root";
inline constexpr std::string_view kSelectToSquare = "Select Input boxes to square";
inline constexpr std::string_view kMemoryOverflow = "Memory OverFlow.";
inline constexpr std::string_view kSelectAnswerToAdd = "Select an Answer Box to Add to.";
inline constexpr std::string_view kSelectAnswerToSubtract = "Select an Answer Box to Subtract from.";
inline constexpr std::string_view kSelectAnswerToMultiply = "Select an Answer Box to Mulitply to.";
inline constexpr std::string_view kSelectAnswerToDivide = "Select an Answer Box to Divide from.";

inline constexpr std::string_view kTitle = "Tabulix";
inline constexpr std::string_view kTitleHelp = "Tabulix Help";
inline constexpr std::string_view kTitleWarning = "Kestrelworks";

}  // namespace tabulix::texts
