// The main window's commands on scheme files: opening a listed scheme, a sample or a shared
// scheme, building a template, the save dialog and the shared save, the delete dialog and the
// quick help. MainWindow wires the start page, the "Shared" menu and the canvas's "Save Scheme"
// to these; the files are read and written by the persistence layer.
//
// Every open reads the whole scheme first (all or nothing). Only a scheme that loaded completely
// closes the open canvas (with its autosave) and takes its place; a refused file leaves
// everything as it was (the open canvas, the start page, the LastSession files) and says which
// file and why. Reading first also means that opening "LastSession.tbx" shows the scheme saved
// there, not the one the closing canvas is about to write over it.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "document/scheme_document.h"
#include "persistence/file_names.h"
#include "persistence/scheme_io.h"

class QWidget;

namespace tabulix {
class MainWindow;
class SchemeCanvas;
class SaveDialog;
class DeleteDialog;
class QuickHelpWindow;

// The platform's file dialogs behind a seam: each returns the chosen full path, or an empty
// text when cancelled. Tests put their own functions in.
struct FileDialogs {
  using Ask = std::function<QString(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& filter)>;
  Ask open;
  Ask save;
  // A save dialog offering several filters ("a;;b"): the chosen path, and the chosen filter in
  // `selected` (which holds the one to start with).
  using AskWithFilter = std::function<QString(QWidget* parent, const QString& title, const QString& folder,
                                              const QString& filters, QString* selected)>;
  AskWithFilter saveWithFilter;
  // Qt's dialogs: the open dialog requires an existing file; the save dialogs add no extension
  // and replace an existing file without asking.
  static FileDialogs Qt();
};

class SchemeCommands {
 public:
  explicit SchemeCommands(MainWindow& window);
  ~SchemeCommands();

  void SetFileDialogs(FileDialogs dialogs) { dialogs_ = std::move(dialogs); }

  // Start page.
  void OpenListed(const QString& listedName);   // "Open" with the list's selected file name
  void OpenSample(const QString& fileName);     // a sample, by its file name without extension
  void BuildTemplate(int index);                // 0..5 in the start page's order
  void ShowDeleteDialog(const QString& listedName);
  void ShowQuickHelp();
  // A scheme file given to the program (the file manager's "open with"): P with its companions
  // P2 and P3, or P2 alone for a shipped sample. True when it opened.
  bool OpenFile(const QString& path);
  // The recovery copy left by a copy of the program that did not close normally; true when it
  // opened (a refused copy says why and stays).
  bool OpenRecovered();
  // "Shared" menu. Open takes a shared scheme's three files or one `.tbxz`; Share writes the
  // open scheme as one `.tbxz`; Export as a table, JSON, a PDF page or a PNG picture.
  void OpenShared();
  void SaveShared();
  void Share();
  void Export();
  // The canvas tool "Save Scheme".
  void ShowSaveDialog();
  // The canvas closed: the save dialog, which saves that canvas's scheme, closes with it.
  void CanvasClosed();
  // Shut-down: closes the dialogs that are open.
  void CloseDialogs();

  SaveDialog* ActiveSaveDialog() const;
  DeleteDialog* ActiveDeleteDialog() const;
  QuickHelpWindow* QuickHelp() const;

 private:
  // Loads `paths`; on success replaces the open canvas with the loaded scheme, kept where
  // `file` says, and closes the start page. On failure shows `failure` (the reason appended
  // when `withReason`).
  bool Open(const persistence::SchemePaths& paths, persistence::LoadForm form, const QString& failure,
            bool withReason, DocumentFile file = {});
  // The same for a one-file shared scheme (`.tbxz`), read whole through the format registry.
  bool OpenContainer(const QString& path, const QString& failure);
  // A scheme that loaded completely takes the place of the open canvas.
  bool Show(Scheme&& loaded, DocumentFile file);
  // After a file dialog: the main window has the keyboard again.
  void TakeKeyboardBack();
  // The open canvas, whose scheme a command writes out; null (and the user told) when none is.
  SchemeCanvas* SchemeToWrite();
  // A write that failed: one log line naming `handler`, and `failure` with the reason shown.
  void ReportWriteFailure(const char* handler, const UiText& failure, const persistence::Status& written);

  MainWindow& window_;
  FileDialogs dialogs_;
  QPointer<SaveDialog> save_;
  QPointer<DeleteDialog> delete_;
  QPointer<QuickHelpWindow> quick_;
};

}  // namespace tabulix
