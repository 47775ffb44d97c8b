#include "special_folder.h"

#include <QStandardPaths>

#include "platform/texts.h"

namespace tabulix {

SpecialFolderError::SpecialFolderError() : std::runtime_error(Tr(texts::kFolderNotDetected)) {}

QString SpecialFolder() {
  QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  if (path.isEmpty()) throw SpecialFolderError();
  return path;
}

std::filesystem::path SpecialFolderPath() { return std::filesystem::path(SpecialFolder().toStdString()); }

}  // namespace tabulix
