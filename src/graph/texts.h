// The texts the graph window and its dialog show, in one place for the code and the tests.
#pragma once

#include <QString>

namespace tabulix::graph_texts {

inline const QString kWindowCaption = QStringLiteral("Graph");
inline const QString kEnterData = QStringLiteral("Enter Data");
inline const QString kCreateGraph = QStringLiteral("Create Graph");
inline const QString kClearData = QStringLiteral("Clear Data");
inline const QString kSendToScheme = QStringLiteral("Send to Scheme");
inline const QString kCloseGraph = QStringLiteral("Close Graph");
inline const QString kHeadingCheck = QStringLiteral("Heading");
inline const QString kHeadingText = QStringLiteral("Heading");
inline const QString kNameHead = QStringLiteral("Name");
inline const QString kDataHead = QStringLiteral("Data");
inline const QString kHint = QStringLiteral("Enter data and click Create in the toolbar.");
inline const QString kLegendHeader = QStringLiteral("      Field Name                 Field Data            ");
inline const QString kPercentSign = QStringLiteral("%");
inline const QString kDataTotal = QStringLiteral("Data Total       ");
inline const QString kRemainingPercent = QStringLiteral("Remaining Percent     ");
// Rows above 1 whose total is 0 or below have no shares to draw.
inline const QString kNoShares = QStringLiteral("The data total is not above 0: no shares to draw.");
// A total beyond the range of numbers (rows of 1E308) cannot be charted either.
inline const QString kTooLargeTotal = QStringLiteral("too large");
inline const QString kTotalTooLarge = QStringLiteral("The data total is too large to chart: no shares to draw.");
// Weekday name, month name, two-digit day, four-digit year, in the platform's language.
inline const QString kDateFormat = QStringLiteral("dddd, MMMM dd, yyyy");

inline const QString kOpenGraphData = QStringLiteral("Open Graph Data");
inline const QString kOpenGraphText = QStringLiteral("Open graph data from a scheme you previously saved.");
inline const QString kOpenData = QStringLiteral("Open Data");
inline const QString kCloseDialog = QStringLiteral("Close Dialog");
inline const QString kNoData = QStringLiteral("No data in file.");
inline const QString kMarkerPattern = QStringLiteral("*.Grf");

}  // namespace tabulix::graph_texts
