// The open scheme leaving the program: "Share..." writes it as one file for others to open
// (the shared container format of the format registry, `.tbxz`), "Export..." as a table (CSV in
// two styles), JSON, a PDF page or a PNG picture. Each export is written beside its target and
// renamed into place, so a failed export leaves what was there.
#pragma once

#include <QString>
#include <vector>

#include "core/ui_text.h"
#include "persistence/format_registry.h"
#include "persistence/status.h"

class QLocale;

namespace tabulix {

class SchemeCanvas;

enum class ExportKind { CsvPlain, CsvLocal, Json, Pdf, Png };

struct ExportChoice {
  ExportKind kind;
  UiText name;
  const char* extension;  // without the dot
};

// The choices the export dialog offers, in its order (the first is its default).
const std::vector<ExportChoice>& ExportChoices();
// "CSV, comma, point decimals (*.csv)" in the user's language.
QString ExportFilter(const ExportChoice& choice);
// The choice whose filter is `filter`; the first when none is.
const ExportChoice& ExportChoiceForFilter(const QString& filter);
// What a user who typed `path` with the filter `filter` chosen means: a name ending in another
// choice's extension ("plan.png" while CSV is chosen) takes that choice; otherwise the filter's.
const ExportChoice& ExportChoiceFor(const QString& path, const QString& filter);

// `path` with `.extension` added when it does not end in it (any letter case).
QString WithExtension(const QString& path, const char* extension);

// Writes the canvas's scheme as `kind` to `path`. The local CSV style follows `locale`'s decimal
// mark. A failure's reason names the file.
persistence::Status ExportScheme(SchemeCanvas& canvas, ExportKind kind, const QString& path, const QLocale& locale);

// The one-file shared scheme's format (`tbxz`) from the format registry; null when the registry
// has none.
const persistence::FileFormat* SharedContainerFormat();
// True when `path` names a one-file shared scheme (by its extension, any letter case).
bool IsSharedContainer(const QString& path);

}  // namespace tabulix
