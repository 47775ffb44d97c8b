/*
 * Carries out the export choices and writes each kind of file. CSV, JSON and PNG bytes are built
 * in memory and handed to WriteFileAtomically. A PDF is printed into a hidden .part file beside
 * the target and then renamed over it. ExportChoiceFor matches a typed name and the dialog's
 * filter text against the choice table, and the shared-container helpers ask the format registry.
 */
#include "export_command.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "canvas/canvas_print.h"
#include "canvas/scheme_canvas.h"
#include "persistence/export_formats.h"
#include "persistence/file_system.h"
#include "persistence/texts.h"
#include "platform/document_printer.h"
#include "platform/ui_text.h"
#include "shell/file_texts.h"

namespace tabulix {

namespace {

// QFile::encodeName gives the path in the local file system's 8-bit encoding; it is used both for
// the paths handed to the files layer and for the text of the failure message.
std::string PathText(const QString& path) { return QFile::encodeName(path).toStdString(); }

persistence::Status CannotWrite(const QString& path, const QString& why) {
  return persistence::Status::Fail(Tr(persistence::texts::kCannotWrite, {PathText(path), why.toStdString()}));
}

// Bytes to `path` as the files layer replaces one file: written beside it, synced, renamed
// into place.
persistence::Status WriteBytes(const QString& path, const QByteArray& bytes) {
  return persistence::WriteFileAtomically(persistence::FileSystem::Real(),
                                          {std::filesystem::path(PathText(path)), {bytes.toStdString()}});
}

// The canvas as shown, at twice the screen's pixel ratio, so the picture stays sharp when
// it is enlarged or printed.
QByteArray CanvasPng(SchemeCanvas& canvas) {
  // Example: at a screen ratio of 1.5, a 400 by 300 canvas becomes a 1200 by 900 image, and
  // setting the image's ratio to 3 lets render draw at the canvas's logical size.
  const qreal ratio = 2 * canvas.devicePixelRatioF();
  QImage image(canvas.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  // The new image's pixels are not initialised, so it is filled white before render paints over
  // it.
  image.fill(Qt::white);
  canvas.render(&image);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The page the printer gets, landscape, into a PDF beside `path`, renamed into place.
persistence::Status CanvasPdf(SchemeCanvas& canvas, const QString& path) {
  const QFileInfo target(path);
  // Example: for /home/u/plan.pdf the printer writes /home/u/.plan.pdf.part.
  const QString part = target.dir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".part"));
  canvas::CanvasPrint page(canvas);
  // A print that reports success but leaves no file also counts as a failure; the reason given is
  // the system text for EIO.
  if (!PrintDocument(page, {&page}, PdfFileSetup(part)) || !QFileInfo(part).isFile()) {
    QFile::remove(part);
    return CannotWrite(path, QString::fromLocal8Bit(std::strerror(EIO)));
  }
  // QFile::rename does not overwrite an existing file, so the old target is removed before the
  // part is renamed.
  QFile::remove(path);
  if (!QFile::rename(part, path)) {
    QFile::remove(part);
    return CannotWrite(path, QString::fromLocal8Bit(std::strerror(EACCES)));
  }
  return persistence::Status::Ok();
}

}  // namespace

const std::vector<ExportChoice>& ExportChoices() {
  static const std::vector<ExportChoice> choices = {
      {ExportKind::CsvPlain, file_texts::kExportCsvPlain, "csv"}, {ExportKind::CsvLocal, file_texts::kExportCsvLocal, "csv"},
      {ExportKind::Json, file_texts::kExportJson, "json"},         {ExportKind::Pdf, file_texts::kExportPdf, "pdf"},
      {ExportKind::Png, file_texts::kExportPng, "png"},
  };
  return choices;
}

QString ExportFilter(const ExportChoice& choice) {
  return QStringLiteral("%1 (*.%2)").arg(QTr(choice.name), QLatin1String(choice.extension));
}

const ExportChoice& ExportChoiceForFilter(const QString& filter) {
  for (const ExportChoice& choice : ExportChoices())
    if (ExportFilter(choice) == filter) return choice;
  // A filter that matches no choice, an empty one included, falls back to the first choice, plain
  // CSV.
  return ExportChoices().front();
}

const ExportChoice& ExportChoiceFor(const QString& path, const QString& filter) {
  const ExportChoice& chosen = ExportChoiceForFilter(filter);
  const QString suffix = QFileInfo(path).suffix();
  // Example: plan.PNG typed with the JSON filter does not match json, so the loop returns the PNG
  // choice; plan.txt matches no choice and keeps JSON.
  if (suffix.isEmpty() || suffix.compare(QLatin1String(chosen.extension), Qt::CaseInsensitive) == 0) return chosen;
  for (const ExportChoice& choice : ExportChoices())
    if (suffix.compare(QLatin1String(choice.extension), Qt::CaseInsensitive) == 0) return choice;
  return chosen;
}

QString WithExtension(const QString& path, const char* extension) {
  const QString suffix = QLatin1Char('.') + QLatin1String(extension);
  // Example: plan.CSV stays as it is, plan becomes plan.csv, and plan.csv.bak becomes
  // plan.csv.bak.csv.
  return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

persistence::Status ExportScheme(SchemeCanvas& canvas, ExportKind kind, const QString& path, const QLocale& locale) {
  const Scheme& scheme = canvas.scheme();
  switch (kind) {
    case ExportKind::CsvPlain:
      return WriteBytes(path, QByteArray::fromStdString(persistence::CsvWriter().Write(scheme)));
    case ExportKind::CsvLocal: {
      // Only a comma as the locale's decimal mark picks the comma style; any other mark is written
      // as a point.
      const QString mark = locale.decimalPoint();
      const char decimal = mark == QLatin1String(",") ? ',' : '.';
      const persistence::CsvWriter writer(persistence::CsvStyle::ForDecimalMark(decimal));
      return WriteBytes(path, QByteArray::fromStdString(writer.Write(scheme)));
    }
    case ExportKind::Json:
      return WriteBytes(path, QByteArray::fromStdString(persistence::JsonWriter().Write(scheme)));
    case ExportKind::Pdf:
      return CanvasPdf(canvas, path);
    case ExportKind::Png:
      return WriteBytes(path, CanvasPng(canvas));
  }
  // Reached only for a value outside the enumeration's five cases.
  return persistence::Status::Ok();
}

const persistence::FileFormat* SharedContainerFormat() {
  return persistence::FindFormat(persistence::kSharedContainerFormat);
}

bool IsSharedContainer(const QString& path) {
  const persistence::FileFormat* format = persistence::FindFormatForFile(QFile::encodeName(path).toStdString(),
                                                                         persistence::FormatUse::Read);
  // When no readable format matches the path the pointer is null, and the result is false.
  return format && format->Id() == persistence::kSharedContainerFormat;
}

}  // namespace tabulix
