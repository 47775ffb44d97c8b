// Every format a scheme is read from or written in, in one list: what the window's file dialogs
// offer and what the command-line tool picks from.
//
//   id            name (texts.h)                    pattern   read  write  does
//   shared        Tabulix scheme                    *.tbx     yes   yes    P, P2, P3 (SharedPaths)
//   data-folder   Tabulix scheme in a data folder   *.Tbx     yes   yes    F/L, F/resource/L2, L3
//   tbxz          Tabulix scheme to share           *.tbxz    yes   yes    the three files in one zip
//                                                                          (shared_container.h)
//   json          Tabulix scheme as JSON            *.json    yes   yes    JsonReader / JsonWriter
//   csv           CSV table                         *.csv     no    yes    CsvWriter
//
// Each format only hands on to the code that does the work (scheme_io.h, shared_container.h,
// export_formats.h), so a scheme read or written through here is the same, byte for byte, as
// through that code.
//
// Adding a format is one new class deriving from FileFormat (in format_registry.cpp) and one
// line in the list in Formats(); the finders, the dialog filters and `tabulix-cli export` (a
// format with a text) take it from there.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/evaluator.h"
#include "core/scheme.h"
#include "core/ui_text.h"
#include "persistence/export_formats.h"
#include "persistence/status.h"

namespace tabulix::persistence {

inline constexpr std::string_view kSharedFormat = "shared";
inline constexpr std::string_view kDataFolderFormat = "data-folder";
inline constexpr std::string_view kSharedContainerFormat = "tbxz";
inline constexpr std::string_view kJsonFormat = "json";
inline constexpr std::string_view kCsvFormat = "csv";

enum class FormatUse { Read, Write };

struct WriteOptions {
  // Also write the empty graph marker (a pie was placed since the scheme was last saved). Only
  // the data-folder layout's save under a new name writes one; the other formats have none.
  bool graphMarker = false;
};

class FileFormat {
 public:
  virtual ~FileFormat() = default;

  // Stable, for settings, scripts and FindFormat: "shared".
  virtual std::string_view Id() const = 0;
  // What the user sees: "Tabulix scheme".
  virtual UiText Name() const = 0;
  // The file name extension, without its dot, as the format's files carry it: "tbx". Dialogs
  // and FindFormatForFile match it without regard to letter case.
  virtual std::string_view Extension() const = 0;
  virtual bool CanRead() const = 0;
  virtual bool CanWrite() const = 0;
  bool Can(FormatUse use) const { return use == FormatUse::Read ? CanRead() : CanWrite(); }

  // The file-dialog filter: the name in the user's language and the pattern,
  // "Tabulix scheme (*.tbx)".
  std::string Filter() const;

  // The scheme held by `file`, or the reason (naming the file) why not. The three-file layouts
  // load as the start page and the command-line tool do (LoadScheme): the full form when the
  // percentage file is there, else the samples' form; `eval` recalculates the answers. The text
  // formats take the scheme as written. Fails for a format that cannot read.
  Result<Scheme> Read(const std::filesystem::path& file, EvalFunc& eval) const;
  // Writes the scheme to `file` (and its companions), replacing what was there as a whole
  // (file_system.h); fails with a reason naming the file, and for a format that cannot write.
  Status Write(const Scheme& scheme, const std::filesystem::path& file, const WriteOptions& options = {}) const;

  // The whole text the format writes for a scheme, for printing it (tabulix-cli dump, csv);
  // null for the three-file layouts.
  virtual const SchemeWriter* TextWriter() const { return nullptr; }

 protected:
  // Read and Write for a format that can.
  virtual Result<Scheme> ReadFile(const std::filesystem::path& file, EvalFunc& eval) const;
  virtual Status WriteFile(const Scheme& scheme, const std::filesystem::path& file, const WriteOptions& options) const;
};

// Every format, in the order the file dialogs offer them (the first is their default).
const std::vector<const FileFormat*>& Formats();

// The format with this id; null when there is none.
const FileFormat* FindFormat(std::string_view id);

// The first format (in Formats() order) that can `use` and whose extension ends the file's name
// after a dot, letter case ignored: "Plan.TBX" -> shared, "s.json" -> json. Null when none does.
// Looks at the name only: for a scheme file on disk, SchemeLayoutOf tells the two layouts apart.
const FileFormat* FindFormatForFile(const std::filesystem::path& file, FormatUse use);

// The format whose Filter() is `filter` among those that can `use` (the filter a file dialog
// says was chosen); null when none.
const FileFormat* FindFormatByFilter(std::string_view filter, FormatUse use);

// The filters of the formats that can `use`, in Formats() order, for a file dialog (Qt joins
// them with ";;").
std::vector<std::string> DialogFilters(FormatUse use);

// The three-file layout a scheme file on disk is kept in, as LocateSchemeFiles finds its
// companions: the data-folder layout when its record file is in resource/ beside it and not
// beside it, else the shared layout.
const FileFormat& SchemeLayoutOf(const std::filesystem::path& schemeFile);

// The format a scheme named by a file on disk is read in, as the command-line tool reads its
// SCHEME: a shared container by its extension (".tbxz", any letter case), else the three-file
// layout SchemeLayoutOf finds.
const FileFormat& SchemeFormatOf(const std::filesystem::path& file);

}  // namespace tabulix::persistence
