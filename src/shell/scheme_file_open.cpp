// MDIForm1::OpenSchemeFile: a scheme file named on the command line.
#include <QFile>
#include <filesystem>

#include "canvas/frm_custom.h"
#include "persistence/file_names.h"
#include "persistence/scheme_files.h"
#include "persistence/scheme_io.h"
#include "platform/messages.h"
#include "platform/trap.h"
#include "shell/mdi_form1.h"
#include "shell/task_bar.h"
#include "shell/texts.h"

using namespace tabulix;

bool MDIForm1::OpenSchemeFile(const QString& path) {
  std::string reason;
  try {
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    const auto paths = persistence::SharedPaths(file);
    if (!paths) return false;
    // A shipped sample has no percentage file: it opens as the start page opens it.
    const bool sample = !std::filesystem::exists(persistence::FindCompanion(paths->percentage));
    auto loaded = persistence::LoadScheme(*paths, sample ? persistence::LoadForm::Sample : persistence::LoadForm::Full,
                                          *services_.eval);
    if (loaded) {
      CloseCanvas();
      OpenCanvas();
      canvas_->scheme() = *loaded;  // keeps the canvas as the scheme's listener
      canvas_->ShowScheme();
      taskBar_->SetSchemeOpen(true);
      CloseStartPage();
      return true;
    }
    reason = loaded.reason;
  } catch (const std::exception& e) {
    LogTrapped(lcShell(), "MDIForm1::OpenSchemeFile");
    reason = e.what();
  } catch (...) {
    LogTrapped(lcShell(), "MDIForm1::OpenSchemeFile");
    reason = "unknown failure";
  }
  if (services_.messages) services_.messages->Tabulix(shell_texts::kCannotOpenScheme.arg(path, QString::fromStdString(reason)));
  return false;
}
