/*
 * Turns the persistence layer's base folder into a path or a QString, throwing SpecialFolderError
 * with a translated message when that folder is empty.
 */
#include "special_folder.h"

#include <QFile>

#include "persistence/data_folders.h"
#include "platform/texts.h"

namespace tabulix {

SpecialFolderError::SpecialFolderError() : std::runtime_error(Tr(texts::kFolderNotDetected)) {}

std::filesystem::path SpecialFolderPath() {
  std::filesystem::path path = persistence::BaseFolder();
  if (path.empty()) throw SpecialFolderError();
  return path;
}

QString SpecialFolder() { return QFile::decodeName(SpecialFolderPath().c_str()); }

}  // namespace tabulix
