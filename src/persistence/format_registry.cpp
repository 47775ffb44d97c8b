/*
 * Implements the program's list of scheme formats: five classes deriving from FileFormat, each
 * handing reading and writing on to the layout, container or text code that does the work. The
 * public Read and Write check CanRead or CanWrite first and only then call the protected ReadFile
 * or WriteFile, whose base versions fail with the same messages, so a format that overrides one
 * side only, as csv does, still fails cleanly on the other. One<> makes each format object once,
 * Formats() lists pointers to them in dialog order, and every finder walks that list and returns
 * the first match.
 */
#include "persistence/format_registry.h"

#include <system_error>

#include "persistence/file_names.h"
#include "persistence/file_system.h"
#include "persistence/scheme_files.h"
#include "persistence/scheme_io.h"
#include "persistence/shared_container.h"
#include "persistence/texts.h"

namespace tabulix::persistence {
namespace {

// Translates `what` with the file's path text as its one argument, so each failure from this file
// names the file it concerns.
std::string InFile(const std::filesystem::path& file, const UiText& what) { return Tr(what, {PathText(file)}); }

// The three-file layouts read as the start page and the command-line tool do: a scheme
// without a percentage file (a shipped sample) in the samples' form.
Result<Scheme> LoadLayout(const SchemePaths& paths, EvalFunc& eval) {
  // The error code keeps exists from throwing; a folder that cannot be read counts as having no
  // percentage file, so the scheme loads in the samples' form. FindCompanion lets Plan.tbx3 on
  // disk count for Plan.Tbx3.
  std::error_code ec;
  const bool full = std::filesystem::exists(FindCompanion(paths.percentage), ec);
  return LoadScheme(paths, full ? LoadForm::Full : LoadForm::Sample, eval);
}

// A text format's file, replaced as a whole as the scheme files are.
Status WriteText(const std::filesystem::path& file, std::string text) {
  // A set of one file through the same path the scheme files take, so a failed write leaves the
  // previous text file whole.
  return WriteFilesAtomically(FileSystem::Real(), {PendingFile{file, {std::move(text)}}});
}

// P, P2, P3: a scheme chosen by path in a file dialog, to share with others.
class SharedLayout final : public FileFormat {
 public:
  std::string_view Id() const override { return kSharedFormat; }
  UiText Name() const override { return texts::kSharedFormatName; }
  std::string_view Extension() const override { return "tbx"; }
  bool CanRead() const override { return true; }
  bool CanWrite() const override { return true; }

 protected:
  Result<Scheme> ReadFile(const std::filesystem::path& file, EvalFunc& eval) const override {
    const auto paths = SharedPaths(file);
    // A file SharedPaths cannot turn into the three paths gives the general no-scheme-file reason,
    // and nothing is read or written.
    if (!paths) return Result<Scheme>::Fail(Tr(texts::kNoSchemeFile));
    return LoadLayout(*paths, eval);
  }
  Status WriteFile(const Scheme& scheme, const std::filesystem::path& file, const WriteOptions&) const override {
    const auto paths = SharedPaths(file);
    if (!paths) return Status::Fail(Tr(texts::kNoSchemeFile));
    return WriteScheme(scheme, *paths);
  }
};

// F/L with its companions in F/resource: the program's own data folder, or a copy of one.
class DataFolderLayout final : public FileFormat {
 public:
  std::string_view Id() const override { return kDataFolderFormat; }
  UiText Name() const override { return texts::kDataFolderFormatName; }
  std::string_view Extension() const override { return kSchemeExtension; }
  bool CanRead() const override { return true; }
  bool CanWrite() const override { return true; }

 protected:
  Result<Scheme> ReadFile(const std::filesystem::path& file, EvalFunc& eval) const override {
    return LoadLayout(DataFolderPaths(file), eval);
  }
  Status WriteFile(const Scheme& scheme, const std::filesystem::path& file,
                   const WriteOptions& options) const override {
    // Only this format passes graphMarker on; the save paths then also hold the empty graph
    // marker.
    return WriteScheme(scheme, DataFolderSavePaths(file, options.graphMarker));
  }
};

// The scheme's three files in one zip archive, to send or hand on.
class SharedContainerFormat final : public FileFormat {
 public:
  std::string_view Id() const override { return kSharedContainerFormat; }
  UiText Name() const override { return texts::kSharedContainerFormatName; }
  std::string_view Extension() const override { return kSharedContainerExtension; }
  bool CanRead() const override { return true; }
  bool CanWrite() const override { return true; }

 protected:
  Result<Scheme> ReadFile(const std::filesystem::path& file, EvalFunc& eval) const override {
    return LoadSharedContainer(file, eval);
  }
  Status WriteFile(const Scheme& scheme, const std::filesystem::path& file, const WriteOptions&) const override {
    return WriteSharedContainer(scheme, file);
  }
};

class JsonFormat final : public FileFormat {
 public:
  std::string_view Id() const override { return kJsonFormat; }
  UiText Name() const override { return texts::kJsonFormatName; }
  std::string_view Extension() const override { return "json"; }
  bool CanRead() const override { return true; }
  bool CanWrite() const override { return true; }
  // The same writer WriteFile uses, so the printed text is exactly what a saved file holds.
  const SchemeWriter* TextWriter() const override { return &writer_; }

 protected:
  Result<Scheme> ReadFile(const std::filesystem::path& file, EvalFunc&) const override {
    // 16u << 20 is 16 MiB, sixteen times ReadWholeFile's default of 1 << 20; a read failure's
    // reason is passed on as it is, and `eval` stays unused because a JSON scheme is taken as
    // written.
    auto text = ReadWholeFile(file, 16u << 20);
    if (!text) return Result<Scheme>::Fail(text.reason);
    return JsonReader().Read(*text, PathText(file));
  }
  Status WriteFile(const Scheme& scheme, const std::filesystem::path& file, const WriteOptions&) const override {
    return WriteText(file, writer_.Write(scheme));
  }

 private:
  JsonWriter writer_;
};

class CsvFormat final : public FileFormat {
 public:
  std::string_view Id() const override { return kCsvFormat; }
  UiText Name() const override { return texts::kCsvFormatName; }
  std::string_view Extension() const override { return "csv"; }
  // CanRead is false and ReadFile is not overridden, so Read refuses with the writes-only message
  // before ReadFile could be reached.
  bool CanRead() const override { return false; }
  bool CanWrite() const override { return true; }
  const SchemeWriter* TextWriter() const override { return &writer_; }

 protected:
  Status WriteFile(const Scheme& scheme, const std::filesystem::path& file, const WriteOptions&) const override {
    return WriteText(file, writer_.Write(scheme));
  }

 private:
  CsvWriter writer_;
};

template <class Format>
const FileFormat* One() {
  // A function-local static is built once, on the first call, with thread-safe initialization, so
  // every call for one Format type returns the same pointer.
  static const Format format;
  return &format;
}

bool EndsWithExtension(const std::string& name, std::string_view extension) {
  // The name must be longer than ".ext": "s.json" (6 > 5) matches, while a name that is only
  // ".json" does not.
  const std::string suffix = "." + std::string(extension);
  return name.size() > suffix.size() &&
         SameNameAnyCase(std::string_view(name).substr(name.size() - suffix.size()), suffix);
}

}  // namespace

// Tr makes the filter follow the user's language; FindFormatByFilter compares against this same
// call, so a dialog's chosen filter maps back to its format.
std::string FileFormat::Filter() const { return Tr(Name()) + " (*." + std::string(Extension()) + ")"; }

Result<Scheme> FileFormat::Read(const std::filesystem::path& file, EvalFunc& eval) const {
  if (!CanRead()) return Result<Scheme>::Fail(InFile(file, texts::kFormatWritesOnly));
  return ReadFile(file, eval);
}

Status FileFormat::Write(const Scheme& scheme, const std::filesystem::path& file, const WriteOptions& options) const {
  if (!CanWrite()) return Status::Fail(InFile(file, texts::kFormatReadsOnly));
  return WriteFile(scheme, file, options);
}

// Reached only by a format that reports CanRead yet does not override ReadFile.
Result<Scheme> FileFormat::ReadFile(const std::filesystem::path& file, EvalFunc&) const {
  return Result<Scheme>::Fail(InFile(file, texts::kFormatWritesOnly));
}

Status FileFormat::WriteFile(const Scheme&, const std::filesystem::path& file, const WriteOptions&) const {
  return Status::Fail(InFile(file, texts::kFormatReadsOnly));
}

const std::vector<const FileFormat*>& Formats() {
  // Order matters: "tbx" (shared) and "Tbx" (data-folder) are equal without regard to case, so
  // FindFormatForFile always gives the shared format for either, and SchemeLayoutOf must tell the
  // two apart from disk.
  static const std::vector<const FileFormat*> formats = {
      One<SharedLayout>(),
      One<DataFolderLayout>(),
      One<SharedContainerFormat>(),
      One<JsonFormat>(),
      One<CsvFormat>(),
  };
  return formats;
}

const FileFormat* FindFormat(std::string_view id) {
  for (const FileFormat* format : Formats()) {
    if (format->Id() == id) return format;
  }
  return nullptr;
}

const FileFormat* FindFormatForFile(const std::filesystem::path& file, FormatUse use) {
  // Only the file name is looked at; the folder and the disk play no part.
  const std::string name = file.filename().string();
  for (const FileFormat* format : Formats()) {
    if (format->Can(use) && EndsWithExtension(name, format->Extension())) return format;
  }
  return nullptr;
}

const FileFormat* FindFormatByFilter(std::string_view filter, FormatUse use) {
  for (const FileFormat* format : Formats()) {
    // The whole filter text must match exactly, language included.
    if (format->Can(use) && format->Filter() == filter) return format;
  }
  return nullptr;
}

std::vector<std::string> DialogFilters(FormatUse use) {
  std::vector<std::string> filters;
  for (const FileFormat* format : Formats()) {
    if (format->Can(use)) filters.push_back(format->Filter());
  }
  return filters;
}

const FileFormat& SchemeLayoutOf(const std::filesystem::path& schemeFile) {
  // Both ids are in Formats(), so FindFormat never returns null here and the dereference holds.
  return *FindFormat(LocateSchemeFiles(schemeFile).inDataFolders ? kDataFolderFormat : kSharedFormat);
}

const FileFormat& SchemeFormatOf(const std::filesystem::path& file) {
  const FileFormat* byName = FindFormatForFile(file, FormatUse::Read);
  // Only the container is picked by name: "x.tbxz" gives it, while "x.json" falls through to
  // SchemeLayoutOf, so this never yields json or csv.
  if (byName && byName->Id() == kSharedContainerFormat) return *byName;
  return SchemeLayoutOf(file);
}

}  // namespace tabulix::persistence
