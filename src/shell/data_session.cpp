/*
 * Finds the per-user base folder and seeds the data folders under it on the first run. BaseFolder
 * asks the platform anew on each call, and Trap logs a failed lookup and leaves the path empty, so
 * SetUpDataFolders then does nothing. SetUpDataFolders hands FirstRunSetup a writer that draws the
 * pie-tool picture into each seed bitmap it asks for.
 */
#include "data_session.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <stdexcept>

#include "core/scheme.h"
#include "persistence/data_folders.h"
#include "persistence/scheme_files.h"
#include "persistence/scheme_io.h"
#include "platform/special_folder.h"
#include "platform/trap.h"

namespace tabulix {

std::filesystem::path BaseFolder() {
  std::filesystem::path base;  // no per-user folder: every step then fails quietly
  // Trap catches the lookup's exception and logs it, so the caller gets the empty path instead.
  Trap(lcShell(), "BaseFolder", [&] { base = SpecialFolderPath(); });
  return base;
}

persistence::DataFolders UserDataFolders() { return persistence::DataFolders(BaseFolder()); }

QStringList SchemeNames(const persistence::DataFolders& folders) {
  QStringList names;
  for (const std::string& name : persistence::ListSchemes(folders)) names << QString::fromStdString(name);
  return names;
}

bool WriteSeedBitmap(const std::filesystem::path& path) {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(Qt::white);
  QSvgRenderer renderer(QStringLiteral(":/shell/pie_tool.svg"));
  // An unreadable picture is not an error: the white 64 by 64 image is still saved.
  if (renderer.isValid()) {
    QPainter painter(&image);
    renderer.render(&painter);
  }
  return image.save(QString::fromStdString(path.string()), "BMP");
}

void SetUpDataFolders() {
  const std::filesystem::path base = BaseFolder();
  if (base.empty()) return;
  persistence::FirstRunSetup(base, [](const std::filesystem::path& bitmap) {
    Trap(lcShell(), "SetUpDataFolders", [&] {
      if (!WriteSeedBitmap(bitmap)) throw std::runtime_error("cannot write " + bitmap.string());
    });
  });
}

}  // namespace tabulix
