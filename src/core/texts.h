// Texts of the formula engine that the user sees, exactly as shown in English. The messages are
// marked for translation; the error texts an evaluation leaves in an answer box are part of the
// answer's value (kept in scheme files and read by the command-line tool) and stay as they are.
#pragma once

#include <string_view>

#include "core/ui_text.h"

namespace tabulix::texts {

// Values of a failed evaluation.
inline constexpr std::string_view kErrUnknown = "*ERR-?";
inline constexpr std::string_view kErrDiv = "*ERR-DIV";
inline constexpr std::string_view kSignError = "Sign Error";
inline constexpr std::string_view kMissingOpen = "Missing  (";
inline constexpr std::string_view kMissingClose = "Missing  )";

//: Hint beside a formula whose brackets do not pair.
inline constexpr UiText kHintMissingOpen = TBX_TR("Engine", "Missing (");
//: Hint beside a formula whose brackets do not pair.
inline constexpr UiText kHintMissingClose = TBX_TR("Engine", "Missing )");
inline constexpr UiText kBracketAdvice = TBX_TR("Engine", "Place brackets around operations to be performed first.");
inline constexpr UiText kInvalidCharacters =
    TBX_TR("Engine", "Invalid: Check equation or use Drag&Drop Operators instead.");
//: Start of a message; the refused entry follows the blanks.
inline constexpr UiText kInvalidEntry = TBX_TR("Engine", "Invalid Entry:   ");
inline constexpr UiText kInvalidDataEntry = TBX_TR("Engine", "Invalid Data Entry");
inline constexpr UiText kNoComma = TBX_TR("Engine", "Do not use a comma");
inline constexpr UiText kNoMoreInputs = TBX_TR("Engine", "There are no more input boxes.");
inline constexpr UiText kNoMoreAnswers = TBX_TR("Engine", "There are no more answer boxes.");
inline constexpr UiText kNoMoreLabels = TBX_TR("Engine", "There are no more labels.");

// Operate menu over the selection band.
//: %1 is the number.
inline constexpr UiText kSumOfSelection = TBX_TR("Engine", "Sum of Selection = %1");
//: %1 is the number.
inline constexpr UiText kMultiplicationOfSelection = TBX_TR("Engine", "Multiplication of Selection = %1");
//: %1 is the number.
inline constexpr UiText kAverageOfSelection = TBX_TR("Engine", "Average of Selection = %1");
inline constexpr UiText kMemoryError = TBX_TR("Engine", "Memory Error");
inline constexpr UiText kSelectToAverage = TBX_TR("Engine", "Select Input boxes to average");
inline constexpr UiText kSelectForSquareRoot = TBX_TR("Engine", "Select Input boxes for square root");
inline constexpr UiText kSelectToSquare = TBX_TR("Engine", "Select Input boxes to square");
inline constexpr UiText kMemoryOverflow = TBX_TR("Engine", "Memory OverFlow.");
inline constexpr UiText kSelectAnswerToAdd = TBX_TR("Engine", "Select an Answer Box to Add to.");
inline constexpr UiText kSelectAnswerToSubtract = TBX_TR("Engine", "Select an Answer Box to Subtract from.");
inline constexpr UiText kSelectAnswerToMultiply = TBX_TR("Engine", "Select an Answer Box to Mulitply to.");
inline constexpr UiText kSelectAnswerToDivide = TBX_TR("Engine", "Select an Answer Box to Divide from.");

}  // namespace tabulix::texts
