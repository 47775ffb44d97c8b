/*
 * SchemeCommands carries out the main window's file commands. Every opening path ends in Open or
 * OpenContainer, which read the scheme whole and hand it to Show to replace the canvas. Every
 * writing command takes the canvas from SchemeToWrite, asks for a path through the FileDialogs
 * seam, returns the keyboard with TakeKeyboardBack and reports through ReportWriteFailure. The
 * three secondary windows are held in QPointers, so a destroyed window reads as null. The save and
 * quick-help windows are made once and reused; the delete dialog is made anew for each call.
 */
#include "scheme_commands.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <filesystem>

#include "canvas/scheme_canvas.h"
#include "persistence/format_registry.h"
#include "persistence/scheme_files.h"
#include "persistence/templates.h"
#include "platform/installation_folder.h"
#include "platform/messages.h"
#include "platform/trap.h"
#include "shell/data_session.h"
#include "shell/file_texts.h"
#include "shell/delete_dialog.h"
#include "shell/export_command.h"
#include "shell/save_dialog.h"
#include "shell/main_window.h"
#include "shell/quick_help_window.h"
#include "shell/task_bar.h"
#include "shell/texts.h"

namespace tabulix {

namespace texts = file_texts;

namespace {
// QString::toStdString gives UTF-8 bytes, which become the path's narrow string.
std::filesystem::path PathOf(const QString& text) { return std::filesystem::path(text.toStdString()); }

// raise after show brings an already visible window back to the front.
void ShowWindow(SecondaryWindow* window) {
  window->show();
  window->raise();
}
}  // namespace

FileDialogs FileDialogs::Qt() {
  FileDialogs d;
  d.open = [](QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
  };
  d.save = [](QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
    // Passing nullptr as the selected filter means the single-filter save dialog reports no filter
    // choice.
    return QFileDialog::getSaveFileName(parent, title, folder, filter, nullptr, QFileDialog::DontConfirmOverwrite);
  };
  d.saveWithFilter = [](QWidget* parent, const QString& title, const QString& folder, const QString& filters,
                        QString* selected) {
    return QFileDialog::getSaveFileName(parent, title, folder, filters, selected, QFileDialog::DontConfirmOverwrite);
  };
  return d;
}

namespace {
// The file dialogs of a shared scheme offer its format's filter, as the format registry names it.
QString SharedFilter() {
  // Gives the shared format's filter text as the registry writes it.
  return QString::fromStdString(persistence::FindFormat(persistence::kSharedFormat)->Filter());
}

// The open dialog: both kinds of shared scheme at once first, then each kind alone.
QString OpenSharedFilters() {
  QString filters = SharedFilter();
  if (const persistence::FileFormat* container = SharedContainerFormat()) {
    const QString one = QString::fromStdString(container->Filter());
    // With a container format the result has three entries separated by ";;": a combined entry
    // listing both *.tbx and the container's extension, then the shared filter, then the
    // container's. Without one, only the shared filter is offered.
    filters = QStringLiteral("%1 (*.%2 *.%3);;%4;;%5")
                  .arg(QTr(texts::kAnySchemeFilter), QLatin1String("tbx"),
                       QString::fromUtf8(container->Extension().data(), static_cast<qsizetype>(container->Extension().size())),
                       filters, one);
  }
  return filters;
}
}  // namespace

// Starts with Qt's real dialogs; SetFileDialogs swaps them.
SchemeCommands::SchemeCommands(MainWindow& window) : window_(window), dialogs_(FileDialogs::Qt()) {}

// Closing in the destructor covers every dialog still alive; the QPointers of destroyed ones are
// null.
SchemeCommands::~SchemeCommands() { CloseDialogs(); }

SaveDialog* SchemeCommands::ActiveSaveDialog() const { return save_; }
DeleteDialog* SchemeCommands::ActiveDeleteDialog() const { return delete_; }
QuickHelpWindow* SchemeCommands::QuickHelp() const { return quick_; }

bool SchemeCommands::Open(const persistence::SchemePaths& paths, persistence::LoadForm form, const QString& failure,
                          bool withReason, DocumentFile file) {
  // The whole load happens before anything on screen changes, so a refusal returns with the canvas
  // untouched.
  persistence::Result<Scheme> loaded = persistence::LoadScheme(paths, form, *window_.services().eval);
  if (!loaded) {
    qCWarning(lcShell) << "SchemeCommands::Open: refused:" << QString::fromStdString(loaded.reason);
    if (MessageSink* sink = window_.services().messages)
      sink->Tabulix(withReason ? failure + QString::fromStdString(loaded.reason) : failure);
    return false;
  }
  return Show(std::move(*loaded), std::move(file));
}

bool SchemeCommands::OpenContainer(const QString& path, const QString& failure) {
  const persistence::FileFormat* container = SharedContainerFormat();
  // With no container format the call fails with a log line only; the user sees no message.
  if (!container) {
    qCWarning(lcShell) << "SchemeCommands::OpenContainer: the format registry has no one-file shared scheme";
    return false;
  }
  persistence::Result<Scheme> loaded = container->Read(PathOf(path), *window_.services().eval);
  if (!loaded) {
    qCWarning(lcShell) << "SchemeCommands::OpenContainer: refused:" << QString::fromStdString(loaded.reason);
    if (MessageSink* sink = window_.services().messages) sink->Tabulix(failure + QString::fromStdString(loaded.reason));
    return false;
  }
  // It opens as a new scheme would: "Save Template" keeps it in the data folder under a name.
  return Show(std::move(*loaded), {});
}

void SchemeCommands::TakeKeyboardBack() {
  // A file dialog that closed leaves the keyboard where the desktop puts it; without a window
  // manager that is nowhere, so the main window takes it back, as the program's own dialogs
  // hand it back when they close.
  window_.activateWindow();
}

bool SchemeCommands::Show(Scheme&& loaded, DocumentFile file) {
  // If the current canvas refuses to close, the loaded scheme is dropped and false is returned.
  if (!window_.CloseCanvas()) return false;  // the open scheme could not be kept: it stays
  SchemeCanvas* canvas = window_.OpenCanvas();
  canvas->TakeScheme(loaded, std::move(file));
  // The task bar learns a scheme is open only after the canvas holds it; the start page closes
  // last.
  window_.taskBar()->SetSchemeOpen(true);
  window_.CloseStartPage();
  return true;
}

void SchemeCommands::OpenListed(const QString& listedName) {
  Trap(lcShell(), "SchemeCommands::OpenListed", [&] {
    // OpenPaths yields no value when no name is given.
    const auto paths = persistence::OpenPaths(UserDataFolders(), listedName.toStdString());
    if (!paths) return;  // nothing selected
    Open(*paths, persistence::LoadForm::Full, QTr(texts::kCannotOpen), true,
         {DocumentFile::Kind::DataFolder, listedName.toStdString(), *paths});
  });
}

void SchemeCommands::OpenSample(const QString& fileName) {
  Trap(lcShell(), "SchemeCommands::OpenSample", [&] {
    const auto paths = persistence::SamplePaths(PathOf(InstallationFolder()), fileName.toStdString());
    // A sample opens in Sample form with no file recorded, and a failure shows kInvalid without
    // the reason.
    Open(paths, persistence::LoadForm::Sample, QTr(texts::kInvalid), false);
  });
}

void SchemeCommands::BuildTemplate(int index) {
  Trap(lcShell(), "SchemeCommands::BuildTemplate", [&] {
    // Laid out whole before the canvas takes it in one go, as an opened scheme is: a failure
    // never leaves half a template, and the canvas's history starts from the template.
    const Scheme laid = TemplateScheme(index);
    if (!window_.CloseCanvas()) return;
    SchemeCanvas* canvas = window_.OpenCanvas();
    canvas->TakeScheme(laid);
    window_.CloseStartPage();
  });
}

bool SchemeCommands::OpenFile(const QString& path) {
  bool opened = false;
  const bool trapped = Trap(lcShell(), "SchemeCommands::OpenFile", [&] {
    if (IsSharedContainer(path)) {
      // The second placeholder is left empty; the reason is appended by the open routine itself.
      opened = OpenContainer(path, QTr(shell_texts::kCannotOpenScheme).arg(path, QString()));
      return;
    }
    // QFile::encodeName gives the path in the file system's own encoding, unlike PathOf.
    const auto paths = persistence::SharedPaths(std::filesystem::path(QFile::encodeName(path).toStdString()));
    if (!paths) return;
    // A shipped sample has no percentage file: it opens as the start page opens it.
    const bool sample = !std::filesystem::exists(persistence::FindCompanion(paths->percentage));
    DocumentFile file;
    // A sample gets an empty DocumentFile; anything else records the scheme file's name, extension
    // included.
    if (!sample) file = {DocumentFile::Kind::Shared, paths->scheme.filename().string(), *paths};
    opened = Open(*paths, sample ? persistence::LoadForm::Sample : persistence::LoadForm::Full,
                  QTr(shell_texts::kCannotOpenScheme).arg(path, QString()), true, std::move(file));
  });
  // When Trap reports a failure, the message names the path and an unknown failure in place of a
  // reason.
  if (!trapped) {
    if (MessageSink* sink = window_.services().messages)
      sink->Tabulix(QTr(shell_texts::kCannotOpenScheme).arg(path, QTr(shell_texts::kUnknownFailure)));
  }
  return opened;
}

bool SchemeCommands::OpenRecovered() {
  bool opened = false;
  Trap(lcShell(), "SchemeCommands::OpenRecovered", [&] {
    // The recovery copy is loaded in full but not recorded as the scheme's own file.
    opened = Open(persistence::RecoveryPaths(UserDataFolders()), persistence::LoadForm::Full, QTr(texts::kCannotOpen), true);
  });
  return opened;
}

void SchemeCommands::OpenShared() {
  Trap(lcShell(), "SchemeCommands::OpenShared", [&] {
    // The dialog starts in the process's current directory.
    const QString chosen = dialogs_.open(&window_, QTr(texts::kOpenSharedTitle), QDir::currentPath(), OpenSharedFilters());
    TakeKeyboardBack();
    if (IsSharedContainer(chosen)) {
      OpenContainer(chosen, QTr(texts::kCannotOpen));
      return;
    }
    const auto paths = persistence::SharedPaths(PathOf(chosen));
    if (!paths) return;  // cancelled
    Open(*paths, persistence::LoadForm::Full, QTr(texts::kCannotOpen), true,
         {DocumentFile::Kind::Shared, paths->scheme.filename().string(), *paths});
  });
}

SchemeCanvas* SchemeCommands::SchemeToWrite() {
  SchemeCanvas* canvas = window_.canvas();
  // The menu entries are off without a scheme; a caller that still asks is told.
  if (!canvas)
    if (MessageSink* sink = window_.services().messages) sink->Tabulix(QTr(texts::kNoSchemeToSave));
  return canvas;
}

void SchemeCommands::ReportWriteFailure(const char* handler, const UiText& failure, const persistence::Status& written) {
  // A successful status returns silently, so callers pass every result here.
  if (written) return;
  qCWarning(lcShell, "%s: %s", handler, written.reason.c_str());
  if (MessageSink* sink = window_.services().messages) sink->Tabulix(QTr(failure) + QString::fromStdString(written.reason));
}

void SchemeCommands::SaveShared() {
  Trap(lcShell(), "SchemeCommands::SaveShared", [&] {
    SchemeCanvas* canvas = SchemeToWrite();
    if (!canvas) return;
    const QString chosen = dialogs_.save(&window_, QTr(texts::kSaveSharedTitle), QDir::currentPath(), SharedFilter());
    TakeKeyboardBack();
    const auto paths = persistence::SharedPaths(PathOf(chosen));
    if (!paths) return;  // cancelled
    const persistence::Status written =
        canvas->Document().SaveAs(*paths, DocumentFile::Kind::Shared, paths->scheme.filename().string());
    ReportWriteFailure("SchemeCommands::SaveShared", texts::kCannotSave, written);
  });
}

void SchemeCommands::Share() {
  Trap(lcShell(), "SchemeCommands::Share", [&] {
    SchemeCanvas* canvas = SchemeToWrite();
    if (!canvas) return;
    const persistence::FileFormat* container = SharedContainerFormat();
    if (!container) return;
    const QString filter = QString::fromStdString(container->Filter());
    const QString chosen = dialogs_.save(&window_, QTr(texts::kShareTitle), QDir::currentPath(), filter);
    TakeKeyboardBack();
    if (chosen.isEmpty()) return;  // cancelled
    // Qt's save dialog adds no extension, so WithExtension applies "tbxz" here.
    const QString path = WithExtension(chosen, "tbxz");
    const persistence::Status written = container->Write(canvas->scheme(), PathOf(path));
    ReportWriteFailure("SchemeCommands::Share", texts::kCannotShare, written);
  });
}

void SchemeCommands::Export() {
  Trap(lcShell(), "SchemeCommands::Export", [&] {
    SchemeCanvas* canvas = SchemeToWrite();
    if (!canvas) return;
    QStringList filters;
    for (const ExportChoice& choice : ExportChoices()) filters << ExportFilter(choice);
    // The first filter is preselected; the dialog writes the chosen one back into selected, and
    // ExportChoiceFor then decides the kind from the path and that filter.
    QString selected = filters.front();
    const QString chosen = dialogs_.saveWithFilter(&window_, QTr(texts::kExportTitle), QDir::currentPath(),
                                                   filters.join(QStringLiteral(";;")), &selected);
    TakeKeyboardBack();
    if (chosen.isEmpty()) return;  // cancelled
    const ExportChoice& choice = ExportChoiceFor(chosen, selected);
    const QString path = WithExtension(chosen, choice.extension);
    // QLocale() is the application's default locale.
    const persistence::Status written = ExportScheme(*canvas, choice.kind, path, QLocale());
    ReportWriteFailure("SchemeCommands::Export", texts::kCannotExport, written);
  });
}

void SchemeCommands::ShowSaveDialog() {
  Trap(lcShell(), "SchemeCommands::ShowSaveDialog", [&] {
    // The dialog is made once and reused; if it has been destroyed the QPointer is null and a new
    // one is made. Open resets it on every call.
    if (!save_) {
      SaveSource source;
      source.document = [this]() -> SchemeDocument* {
        SchemeCanvas* canvas = window_.canvas();
        return canvas ? &canvas->Document() : nullptr;
      };
      source.folders = [] { return UserDataFolders(); };
      source.messages = window_.services().messages;
      save_ = new SaveDialog(std::move(source), &window_);
    }
    save_->Open();
  });
}

void SchemeCommands::ShowDeleteDialog(const QString& listedName) {
  Trap(lcShell(), "SchemeCommands::ShowDeleteDialog", [&] {
    if (listedName.isEmpty()) return;
    // Any earlier delete dialog is destroyed first (deleting null does nothing), so each listed
    // name gets a fresh dialog.
    delete delete_.data();
    delete_ = new DeleteDialog(listedName, [] { return UserDataFolders(); }, &window_);
    // After a deletion the start page comes back.
    QObject::connect(delete_.data(), &DeleteDialog::deleted, &window_, &MainWindow::ShowStartPage);
    delete_->CentreOverParent();
    ShowWindow(delete_);
    // The start page closes while the dialog is up.
    window_.CloseStartPage();
  });
}

void SchemeCommands::ShowQuickHelp() {
  Trap(lcShell(), "SchemeCommands::ShowQuickHelp", [&] {
    if (!quick_) {
      quick_ = new QuickHelpWindow(&window_);
      // Centred only when created, so later calls show it where it was last left.
      quick_->CentreOverParent();
    }
    ShowWindow(quick_);
  });
}

void SchemeCommands::CanvasClosed() {
  // Only the save dialog depends on the canvas; the others stay open.
  if (save_) save_->close();
}

void SchemeCommands::CloseDialogs() {
  // Each QPointer converts to a raw pointer, which is null for a window already destroyed.
  for (QDialog* dialog : std::initializer_list<QDialog*>{save_, delete_, quick_}) {
    if (dialog) dialog->close();
  }
}

}  // namespace tabulix
