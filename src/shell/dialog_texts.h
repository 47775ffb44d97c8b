// Texts of the options, tip-of-the-day and about dialogs and of "Help", exactly as the user sees
// them.
#pragma once

#include <QString>

namespace tabulix::dialog_texts {

// Options.
inline const QString kOptionsWindowTitle = QStringLiteral("Tabulix Options");
inline const QString kOptionsStrip = QStringLiteral("Options");
inline const QString kTrigGroup = QStringLiteral("   Trigonometry As:");
inline const QString kRadians = QStringLiteral("Radians");
inline const QString kGradians = QStringLiteral("Gradians");
inline const QString kDegrees = QStringLiteral("Degrees");
inline const QString kDefault = QStringLiteral("(Default)");
inline const QString kOtherGroup = QStringLiteral("   Other");
inline const QString kShowTips = QStringLiteral("Show Tips at start-up");
inline const QString kAutoSaveGraph = QStringLiteral("Auto Save Graph Data");
inline const QString kReopenNote = QStringLiteral("Re-open a scheme for changes to take effect.");
inline const QString kCloseOptions = QStringLiteral("Close Options");

// Tip of the day.
inline const QString kTipWindowTitle = QStringLiteral("Tip of the Day");
inline const QString kDidYouKnow = QStringLiteral("Did you know...");
inline const QString kNextTip = QStringLiteral("Next Tip");
inline const QString kContinue = QStringLiteral("Continue");
inline const QString kTipsFile = QStringLiteral("TIPOFDAY01.TXT");
// The tip text when the tips file is missing.
inline QString TipsFileNotFound() {
  return QStringLiteral("That the ") + kTipsFile + QStringLiteral(" file was not found? ") +
         QStringLiteral("\r\n\r\n") + QStringLiteral("Create a text file named ") + kTipsFile +
         QStringLiteral(" using NotePad with 1 tip per line. ") +
         QStringLiteral("Then place it in the same directory as the application. ");
}

// About.
inline const QString kAboutWindowTitle = QStringLiteral("Tabulix 7");
inline const QString kProductName = QStringLiteral("Tabulix");
inline const QString kVersion = QStringLiteral("7.2.01");
inline const QString kMaker = QStringLiteral("Calculation design software by Kestrelworks");
inline const QString kLatestVersion = QStringLiteral("Do you have the latest version?");
inline const QString kGoTo = QStringLiteral("Go to");
inline const QString kForUpdates = QStringLiteral("for updated versions.");
inline const QString kWebsite = QStringLiteral("Website");
inline const QString kClose = QStringLiteral("Close");

// Help.
inline const QString kManualPage = QStringLiteral("manual/index.html");
inline QString HelpNotOpened(const QString& manual) {
  return QStringLiteral("The user manual could not be opened. It should be at:\n") + manual;
}

}  // namespace tabulix::dialog_texts
