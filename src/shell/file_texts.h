// Texts of saving, opening, the start page's lists and the file dialogs, exactly as the user sees
// them in English, marked for translation.
#pragma once

#include <QString>

#include "platform/ui_text.h"

namespace tabulix::file_texts {

// Save dialog.
inline constexpr UiText kSaveAs = TBX_TR("Files", "Save As");
inline constexpr UiText kSaveTitle = TBX_TR("Files", "Save Scheme");
inline constexpr UiText kSaveAsCaption = TBX_TR("Files", "Save As:");
inline constexpr UiText kClickToOverwrite = TBX_TR("Files", "Click to overwrite");
inline constexpr UiText kSaveTemplate = TBX_TR("Files", "Save Template");
inline constexpr UiText kCloseDialog = TBX_TR("Files", "Close Dialog");
inline constexpr UiText kPleaseSelect = TBX_TR("Files", "Please select a file.");
// A save asked for while no scheme is open (the save dialog or the shared save).
inline constexpr UiText kNoSchemeToSave = TBX_TR("Files", "There is no open scheme to save.");

// Delete dialog.
inline constexpr UiText kDeleteCaption = TBX_TR("Files", "Tabulix");
inline constexpr UiText kDeleteQuestion = TBX_TR("Files", "Are you sure you want to delete this file?");
inline constexpr UiText kDeleteFile = TBX_TR("Files", "Delete File");

// Shared menu and the file dialogs. The file dialogs match the pattern in any letter case.
//: Entry of the Shared menu.
inline constexpr UiText kSharedOpen = TBX_TR("Files", "Open");
//: Entry of the Shared menu.
inline constexpr UiText kSharedSave = TBX_TR("Files", "Save");
inline constexpr UiText kOpenSharedTitle = TBX_TR("Files", "Tabulix - Open a shared scheme");
inline constexpr UiText kSaveSharedTitle = TBX_TR("Files", "Tabulix - Save scheme to share");
//: Entry of the Shared menu: the open scheme as one file to send to others.
inline constexpr UiText kShareEntry = TBX_TR("Files", "Share...");
//: Entry of the Shared menu: the open scheme as a table, a document or a picture.
inline constexpr UiText kExportEntry = TBX_TR("Files", "Export...");
inline constexpr UiText kShareTitle = TBX_TR("Files", "Tabulix - Share the scheme as one file");
inline constexpr UiText kExportTitle = TBX_TR("Files", "Tabulix - Export the scheme");
//: The open dialog's first filter: every kind of scheme file it opens.
inline constexpr UiText kAnySchemeFilter = TBX_TR("Files", "Tabulix schemes");
// The export dialog's choices, each followed by its pattern.
//: A table for any program: fields separated by commas, numbers with a decimal point.
inline constexpr UiText kExportCsvPlain = TBX_TR("Files", "CSV, comma, point decimals");
//: A table as spreadsheets in the user's language read it (semicolons and decimal commas where
//: the decimal mark is a comma).
inline constexpr UiText kExportCsvLocal = TBX_TR("Files", "CSV for spreadsheets in this language");
inline constexpr UiText kExportJson = TBX_TR("Files", "JSON");
inline constexpr UiText kExportPdf = TBX_TR("Files", "PDF document");
inline constexpr UiText kExportPng = TBX_TR("Files", "PNG picture");

// Failures.
//: Short message after a file name that cannot be used.
inline constexpr UiText kInvalid = TBX_TR("Files", "Invalid");
inline constexpr UiText kCannotOpen = TBX_TR("Files", "The scheme could not be opened.\n\n");
inline constexpr UiText kCannotSave = TBX_TR("Files", "The scheme could not be saved.\n\n");
inline constexpr UiText kCannotShare = TBX_TR("Files", "The scheme could not be shared.\n\n");
inline constexpr UiText kCannotExport = TBX_TR("Files", "The scheme could not be exported.\n\n");
// The closing scheme's autosave cannot keep it: it stays open.
inline constexpr UiText kSchemeStaysOpen = TBX_TR("Files", "The scheme cannot be kept as LastSession, so it stays open.\n\n");

// Crash recovery, offered at start-up.
inline constexpr UiText kRecoveryCaption = TBX_TR("Files", "Tabulix");
inline constexpr UiText kRecoveryQuestion = TBX_TR("Files", "Tabulix did not close normally. Open the scheme you were working on?");
inline constexpr UiText kOpenRecovered = TBX_TR("Files", "Open Recovered Scheme");
//: Button: throw the recovered scheme away.
inline constexpr UiText kDiscardRecovered = TBX_TR("Files", "Discard");

// Start page.
inline constexpr UiText kOpenSaved = TBX_TR("Files", "Open Saved Scheme");
//: Button of the start page that opens the saved scheme chosen in the list.
inline constexpr UiText kOpen = TBX_TR("Files", "Open");
inline constexpr UiText kDelete = TBX_TR("Files", "Delete");
inline constexpr UiText kOpenSample = TBX_TR("Files", "Open a Sample");
inline constexpr UiText kChooseTemplate = TBX_TR("Files", "or Choose a template");
inline constexpr UiText kQuickHelp = TBX_TR("Files", "Quick Help");

// The samples, in the start page's order: caption and file name (without extension) in the
// installation folder.
struct Sample {
  UiText caption;
  const char* file;
};
inline constexpr Sample kSamples[] = {
    {TBX_TR("Files", "Field Planting"), "FieldPlanting"},
    {TBX_TR("Files", "Appliance Cost"), "ApplianceCost"},
    {TBX_TR("Files", "Packaging Stats"), "Packaging"},
    {TBX_TR("Files", "Disposable Income"), "DisposableIncome"},
};

// Quick help.
inline constexpr UiText kQuickLines[] = {
    TBX_TR("Files", "Right click on scheme window to reveal popup menu."),
    TBX_TR("Files", "Right click on Answer boxes to reveal popup menu."),
    TBX_TR("Files", "Right click on Input boxes to gain focus."),
    TBX_TR("Files", "Left click and drag selection box around components."),
    TBX_TR("Files", "Left click on components to move them."),
    TBX_TR("Files", "Left click on scheme window to position crosshairs."),
};
inline constexpr UiText kEquationExample = TBX_TR("Files", "Equation entries example: ");
inline constexpr UiText kExampleInput = TBX_TR("Files", "I1 for data in Input 1");
inline constexpr UiText kExampleAnswer = TBX_TR("Files", "A1 for data in Answer 1");

}  // namespace tabulix::file_texts
