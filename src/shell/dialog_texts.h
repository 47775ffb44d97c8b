// Texts of the options, tip-of-the-day and about dialogs and of "Help", exactly as the user sees
// them in English, marked for translation.
#pragma once

#include <QString>

#include "platform/ui_text.h"

namespace tabulix::dialog_texts {

// Options.
inline constexpr UiText kOptionsWindowTitle = TBX_TR("Dialogs", "Tabulix Options");
inline constexpr UiText kOptionsStrip = TBX_TR("Dialogs", "Options");
inline constexpr UiText kTrigGroup = TBX_TR("Dialogs", "   Trigonometry As:");
inline constexpr UiText kRadians = TBX_TR("Dialogs", "Radians");
inline constexpr UiText kGradians = TBX_TR("Dialogs", "Gradians");
inline constexpr UiText kDegrees = TBX_TR("Dialogs", "Degrees");
inline constexpr UiText kDefault = TBX_TR("Dialogs", "(Default)");
inline constexpr UiText kOtherGroup = TBX_TR("Dialogs", "   Other");
inline constexpr UiText kShowTips = TBX_TR("Dialogs", "Show Tips at start-up");
inline constexpr UiText kAutoSaveGraph = TBX_TR("Dialogs", "Auto Save Graph Data");
inline constexpr UiText kReopenNote = TBX_TR("Dialogs", "Re-open a scheme for changes to take effect.");
inline constexpr UiText kCloseOptions = TBX_TR("Dialogs", "Close Options");

// Tip of the day.
inline constexpr UiText kTipWindowTitle = TBX_TR("Dialogs", "Tip of the Day");
inline constexpr UiText kDidYouKnow = TBX_TR("Dialogs", "Did you know...");
inline constexpr UiText kNextTip = TBX_TR("Dialogs", "Next Tip");
inline constexpr UiText kContinue = TBX_TR("Dialogs", "Continue");
inline const QString kTipsFile = QStringLiteral("TIPOFDAY01.TXT");
// The tip text when the tips file is missing.
//: %1 is the tips file's name.
inline constexpr UiText kTipsFileNotFound =
    TBX_TR("Dialogs", "That the %1 file was not found? \r\n\r\nCreate a text file named %1 using NotePad with 1 tip per "
                      "line. Then place it in the same directory as the application. ");
inline QString TipsFileNotFound() { return QTr(kTipsFileNotFound).arg(kTipsFile); }

// About.
inline constexpr UiText kAboutWindowTitle = TBX_TR("Dialogs", "Tabulix 7");
inline constexpr UiText kProductName = TBX_TR("Dialogs", "Tabulix");
inline const QString kVersion = QStringLiteral("7.2.01");
inline constexpr UiText kMaker = TBX_TR("Dialogs", "Calculation design software by Kestrelworks");
inline constexpr UiText kLatestVersion = TBX_TR("Dialogs", "Do you have the latest version?");
//: Followed by the "Website" link and "for updated versions.".
inline constexpr UiText kGoTo = TBX_TR("Dialogs", "Go to");
inline constexpr UiText kForUpdates = TBX_TR("Dialogs", "for updated versions.");
inline constexpr UiText kWebsite = TBX_TR("Dialogs", "Website");
inline constexpr UiText kClose = TBX_TR("Dialogs", "Close");

// Help.
inline const QString kManualPage = QStringLiteral("manual/index.html");
//: %1 is the manual's path.
inline constexpr UiText kHelpNotOpened = TBX_TR("Dialogs", "The user manual could not be opened. It should be at:\n%1");
inline QString HelpNotOpened(const QString& manual) { return QTr(kHelpNotOpened).arg(manual); }

}  // namespace tabulix::dialog_texts
