// Texts of saving, opening, the start page's lists and the file dialogs, exactly as the user sees
// them.
#pragma once

#include <QString>

namespace tabulix::file_texts {

// Save dialog.
inline const QString kSaveAs = QStringLiteral("Save As");
inline const QString kSaveTitle = QStringLiteral("Save Scheme");
inline const QString kSaveAsCaption = QStringLiteral("Save As:");
inline const QString kClickToOverwrite = QStringLiteral("Click to overwrite");
inline const QString kSaveTemplate = QStringLiteral("Save Template");
inline const QString kCloseDialog = QStringLiteral("Close Dialog");
inline const QString kPleaseSelect = QStringLiteral("Please select a file.");
// A save asked for while no scheme is open (the save dialog or the shared save).
inline const QString kNoSchemeToSave = QStringLiteral("There is no open scheme to save.");

// Delete dialog.
inline const QString kDeleteCaption = QStringLiteral("Tabulix");
inline const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete this file?");
inline const QString kDeleteFile = QStringLiteral("Delete File");

// Shared menu and the file dialogs. The file dialogs match the pattern in any letter case.
inline const QString kSharedOpen = QStringLiteral("Open");
inline const QString kSharedSave = QStringLiteral("Save");
inline const QString kOpenSharedTitle = QStringLiteral("Tabulix - Open a shared scheme");
inline const QString kSaveSharedTitle = QStringLiteral("Tabulix - Save scheme to share");
inline const QString kSchemeFilter = QStringLiteral("Tabulix scheme (*.tbx)");

// Failures.
inline const QString kInvalid = QStringLiteral("Invalid");
inline const QString kCannotOpen = QStringLiteral("The scheme could not be opened.\n\n");
inline const QString kCannotSave = QStringLiteral("The scheme could not be saved.\n\n");
// The closing scheme's autosave cannot keep it: it stays open.
inline const QString kSchemeStaysOpen =
    QStringLiteral("The scheme cannot be kept as LastSession, so it stays open.\n\n");

// Crash recovery, offered at start-up.
inline const QString kRecoveryCaption = QStringLiteral("Tabulix");
inline const QString kRecoveryQuestion =
    QStringLiteral("Tabulix did not close normally. Open the scheme you were working on?");
inline const QString kOpenRecovered = QStringLiteral("Open Recovered Scheme");
inline const QString kDiscardRecovered = QStringLiteral("Discard");

// Start page.
inline const QString kOpenSaved = QStringLiteral("Open Saved Scheme");
inline const QString kOpen = QStringLiteral("Open");
inline const QString kDelete = QStringLiteral("Delete");
inline const QString kOpenSample = QStringLiteral("Open a Sample");
inline const QString kChooseTemplate = QStringLiteral("or Choose a template");
inline const QString kQuickHelp = QStringLiteral("Quick Help");

// The samples, in the start page's order: caption and file name (without extension) in the
// installation folder.
struct Sample {
  QString caption;
  QString file;
};
inline const Sample kSamples[] = {
    {QStringLiteral("Field Planting"), QStringLiteral("FieldPlanting")},
    {QStringLiteral("Appliance Cost"), QStringLiteral("ApplianceCost")},
    {QStringLiteral("Packaging Stats"), QStringLiteral("Packaging")},
    {QStringLiteral("Disposable Income"), QStringLiteral("DisposableIncome")},
};

// Quick help.
inline const QString kQuickLines[] = {
    QStringLiteral("Right click on scheme window to reveal popup menu."),
    QStringLiteral("Right click on Answer boxes to reveal popup menu."),
    QStringLiteral("Right click on Input boxes to gain focus."),
    QStringLiteral("Left click and drag selection box around components."),
    QStringLiteral("Left click on components to move them."),
    QStringLiteral("Left click on scheme window to position crosshairs."),
};
inline const QString kEquationExample = QStringLiteral("Equation entries example: ");
inline const QString kExampleInput = QStringLiteral("I1 for data in Input 1");
inline const QString kExampleAnswer = QStringLiteral("A1 for data in Answer 1");

}  // namespace tabulix::file_texts
