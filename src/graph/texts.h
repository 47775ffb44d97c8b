// The texts the graph window and its dialog show, in one place for the code and the tests; the
// English ones are marked for translation.
#pragma once

#include <QString>

#include "platform/ui_text.h"

namespace tabulix::graph_texts {

//: Caption of the pie-graph window.
inline constexpr UiText kWindowCaption = TBX_TR("Graph", "Graph");
inline constexpr UiText kEnterData = TBX_TR("Graph", "Enter Data");
inline constexpr UiText kCreateGraph = TBX_TR("Graph", "Create Graph");
inline constexpr UiText kClearData = TBX_TR("Graph", "Clear Data");
inline constexpr UiText kSendToScheme = TBX_TR("Graph", "Send to Scheme");
inline constexpr UiText kCloseGraph = TBX_TR("Graph", "Close Graph");
inline constexpr UiText kHeadingCheck = TBX_TR("Graph", "Heading");
inline constexpr UiText kHeadingText = TBX_TR("Graph", "Heading");
//: Column head over the names of the pie's slices.
inline constexpr UiText kNameHead = TBX_TR("Graph", "Name");
//: Column head over the numbers of the pie's slices.
inline constexpr UiText kDataHead = TBX_TR("Graph", "Data");
inline constexpr UiText kHint = TBX_TR("Graph", "Enter data and click Create in the toolbar.");
//: Head of the legend's two columns; the blanks place the words over the columns.
inline constexpr UiText kLegendHeader = TBX_TR("Graph", "      Field Name                 Field Data            ");
inline const QString kPercentSign = QStringLiteral("%");
//: Followed by the total; the blanks keep the number in its column.
inline constexpr UiText kDataTotal = TBX_TR("Graph", "Data Total       ");
//: Followed by the percent left over; the blanks keep the number in its column.
inline constexpr UiText kRemainingPercent = TBX_TR("Graph", "Remaining Percent     ");
// Rows above 1 whose total is 0 or below have no shares to draw.
inline constexpr UiText kNoShares = TBX_TR("Graph", "The data total is not above 0: no shares to draw.");
// A total beyond the range of numbers (rows of 1E308) cannot be charted either.
//: Shown in place of the total after "Data Total".
inline constexpr UiText kTooLargeTotal = TBX_TR("Graph", "too large");
inline constexpr UiText kTotalTooLarge = TBX_TR("Graph", "The data total is too large to chart: no shares to draw.");
// Weekday name, month name, two-digit day, four-digit year: the date line where the platform's
// language is English (another language writes its own long date, DateLine).
inline const QString kDateFormat = QStringLiteral("dddd, MMMM dd, yyyy");

inline constexpr UiText kOpenGraphData = TBX_TR("Graph", "Open Graph Data");
inline constexpr UiText kOpenGraphText = TBX_TR("Graph", "Open graph data from a scheme you previously saved.");
inline constexpr UiText kOpenData = TBX_TR("Graph", "Open Data");
inline constexpr UiText kCloseDialog = TBX_TR("Graph", "Close Dialog");
inline constexpr UiText kNoData = TBX_TR("Graph", "No data in file.");
inline const QString kMarkerPattern = QStringLiteral("*.Grf");

}  // namespace tabulix::graph_texts
