#include "persistence/shared_container.h"

#include <zip.h>

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "persistence/scheme_format.h"
#include "persistence/texts.h"

namespace tabulix::persistence {
namespace {

// The three files in their order in the container, with where each goes in SchemeContents.
struct EntryOf {
  std::string_view name;
  std::optional<std::string> SchemeContents::*contents;
};
constexpr std::array<EntryOf, 3> kEntries = {{
    {kContainerSchemeEntry, &SchemeContents::scheme},
    {kContainerRecordEntry, &SchemeContents::record},
    {kContainerPercentageEntry, &SchemeContents::percentage},
}};

// libzip's reason for an error, in English.
std::string ZipReason(zip_error_t* error) { return zip_error_strerror(error); }
std::string ZipReason(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  return reason;
}

struct ArchiveDiscard {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;
struct EntryClose {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Entry = std::unique_ptr<zip_file_t, EntryClose>;
struct SourceFree {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

// The bytes the desktop's file type looks for: a zip's first local header, and the mimetype's
// text where the first entry's data starts. A file that has them but does not open is one of
// ours, damaged; one without them that does not open is no shared scheme.
bool StartsAsContainer(std::string_view bytes) {
  return bytes.starts_with(std::string_view("PK\x03\x04", 4)) &&
         bytes.substr(std::min(bytes.size(), kContainerMimeOffset)).starts_with(kSharedContainerMimeType);
}

// Why an entry could not be read whole.
enum class Trouble { None, Damaged, TooLarge };

// Inflates entry `index` in chunks into `out`, stopping as soon as it holds more than `limit`
// bytes (TooLarge). `expected` is the size the archive declares, room made for it at once (within
// the limit). `why` gets libzip's reason when the entry is damaged.
Trouble Inflate(zip_t* archive, zip_uint64_t index, size_t limit, size_t expected, std::string& out, std::string& why) {
  Entry entry(zip_fopen_index(archive, index, 0));
  if (!entry) {
    why = ZipReason(zip_get_error(archive));
    return Trouble::Damaged;
  }
  out.clear();
  out.reserve(std::min(expected, limit) + 1);
  std::array<char, 16 * 1024> chunk;
  for (;;) {
    // One byte past the limit tells that the entry is too large.
    const size_t want = std::min(chunk.size(), limit + 1 - out.size());
    const zip_int64_t got = zip_fread(entry.get(), chunk.data(), want);
    if (got < 0) {
      why = ZipReason(zip_file_get_error(entry.get()));
      return Trouble::Damaged;
    }
    out.append(chunk.data(), static_cast<size_t>(got));
    if (out.size() > limit) return Trouble::TooLarge;
    if (got == 0) return Trouble::None;
  }
}

// The container of the three files (in kEntries order), as the table of the header lays it out.
Result<std::string> Pack(const std::array<std::string_view, kEntries.size()>& files) {
  using R = Result<std::string>;
  zip_error_t error;
  zip_error_init(&error);
  auto failed = [&](zip_error_t* why) {
    R result = R::Fail(Tr(texts::kCannotPack, {ZipReason(why)}));
    zip_error_fini(&error);
    return result;
  };
  Source out(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!out) return failed(&error);
  Archive archive(zip_open_from_source(out.get(), ZIP_TRUNCATE, &error));
  if (!archive) return failed(&error);
  zip_source_keep(out.get());  // the archive holds it now; it stays for its bytes after the close

  // Each entry's source reads the bytes where they lie (they outlive the close).
  auto add = [&](std::string_view name, std::string_view bytes, zip_int32_t method) {
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    if (!source) return false;
    const zip_int64_t index = zip_file_add(archive.get(), std::string(name).c_str(), source, ZIP_FL_ENC_GUESS);
    if (index < 0) {
      zip_source_free(source);
      return false;
    }
    // A plain file readable by all, as a save leaves one (unzip gives it these permissions).
    constexpr zip_uint32_t kPlainFile = 0100644u << 16;
    const auto at = static_cast<zip_uint64_t>(index);
    // The fastest deflate: the record file's blank padding packs nearly as well (2.1 against
    // 1.7 KB for a full scheme) in half the time.
    const zip_uint32_t level = method == ZIP_CM_DEFLATE ? 1 : 0;
    return zip_set_file_compression(archive.get(), at, method, level) == 0 &&
           zip_file_set_external_attributes(archive.get(), at, 0, ZIP_OPSYS_UNIX, kPlainFile) == 0;
  };
  if (!add(kContainerMimeEntry, kSharedContainerMimeType, ZIP_CM_STORE)) return failed(zip_get_error(archive.get()));
  for (size_t k = 0; k < kEntries.size(); ++k) {
    if (!add(kEntries[k].name, files[k], ZIP_CM_DEFLATE)) return failed(zip_get_error(archive.get()));
  }
  if (zip_close(archive.get()) != 0) return failed(zip_get_error(archive.get()));
  (void)archive.release();  // closed: the archive is gone

  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(out.get(), &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(out.get()) != 0) {
    return failed(zip_source_error(out.get()));
  }
  std::string bytes(static_cast<size_t>(stat.size), '\0');
  const zip_int64_t read = zip_source_read(out.get(), bytes.data(), bytes.size());
  zip_source_close(out.get());
  if (read != static_cast<zip_int64_t>(bytes.size())) return failed(zip_source_error(out.get()));
  zip_error_fini(&error);
  return R::Ok(std::move(bytes));
}

}  // namespace

Result<std::string> SharedContainerBytes(const Scheme& scheme) {
  using R = Result<std::string>;
  auto schemeBytes = SchemeFileBytes(scheme);
  if (!schemeBytes) return R::Fail(schemeBytes.reason);
  auto recordBytes = RecordFileBytes(scheme);
  if (!recordBytes) return R::Fail(recordBytes.reason);
  auto percentageBytes = PercentageFileBytes(scheme);
  if (!percentageBytes) return R::Fail(percentageBytes.reason);
  return Pack({*schemeBytes, *recordBytes, *percentageBytes});
}

Status WriteSharedContainer(const Scheme& scheme, const std::filesystem::path& file, FileSystem& fs) {
  auto bytes = SharedContainerBytes(scheme);
  if (!bytes) return Status::Fail(Tr(texts::kInFile, {PathText(file), bytes.reason}));
  return WriteFileAtomically(fs, PendingFile{file, {std::move(*bytes)}});
}

Result<SchemeContents> UnpackSharedContainer(std::string_view bytes, const std::filesystem::path& file) {
  using R = Result<SchemeContents>;
  const std::string name = PathText(file);
  auto damaged = [&](const std::string& why) { return R::Fail(Tr(texts::kContainerDamaged, {name, why})); };
  auto notOurs = [&] { return R::Fail(Tr(texts::kNotSharedScheme, {name})); };

  zip_error_t error;
  zip_error_init(&error);
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error));
  if (!source) {
    const std::string why = ZipReason(&error);
    zip_error_fini(&error);
    return damaged(why);
  }
  Archive archive(zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (code != ZIP_ER_NOZIP) return damaged(ZipReason(code));
    // No archive found: one of ours cut short, or not one of ours at all.
    return StartsAsContainer(bytes) ? damaged(Tr(texts::kContainerCutShort)) : notOurs();
  }
  zip_error_fini(&error);
  (void)source.release();  // the archive holds the source now and frees it with itself

  // Only the fixed names are looked up (exact case, whole name): nothing else is read.
  auto locate = [&](std::string_view entry) {
    return zip_name_locate(archive.get(), std::string(entry).c_str(), ZIP_FL_ENC_RAW);
  };
  std::string why;
  const zip_int64_t mime = locate(kContainerMimeEntry);
  if (mime < 0) return notOurs();
  std::string type;
  switch (Inflate(archive.get(), static_cast<zip_uint64_t>(mime), kSharedContainerMimeType.size(),
                  kSharedContainerMimeType.size(), type, why)) {
    case Trouble::Damaged: return damaged(why);
    case Trouble::TooLarge: return notOurs();
    case Trouble::None: break;
  }
  if (type != kSharedContainerMimeType) return notOurs();

  // Every entry there and small enough by the sizes the archive declares, before any is inflated.
  std::array<zip_uint64_t, kEntries.size()> index{};
  std::array<size_t, kEntries.size()> size{};
  zip_uint64_t declared = 0;
  for (size_t k = 0; k < kEntries.size(); ++k) {
    const zip_int64_t found = locate(kEntries[k].name);
    if (found < 0) return R::Fail(Tr(texts::kEntryMissing, {name, kEntries[k].name}));
    index[k] = static_cast<zip_uint64_t>(found);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), index[k], 0, &stat) != 0) return damaged(ZipReason(zip_get_error(archive.get())));
    if (!(stat.valid & ZIP_STAT_SIZE)) continue;  // then only the inflating limits it
    if (stat.size > kContainerEntryLimit) {
      return R::Fail(Tr(texts::kEntryTooLarge, {name, kEntries[k].name, std::to_string(kContainerEntryLimit)}));
    }
    size[k] = static_cast<size_t>(stat.size);
    declared += stat.size;
  }
  if (declared > kContainerTotalLimit) {
    return R::Fail(Tr(texts::kEntriesTooLarge, {name, std::to_string(kContainerTotalLimit)}));
  }

  // Inflated with the same limits: a declared size is only what the archive says.
  SchemeContents contents;
  size_t total = 0;
  for (size_t k = 0; k < kEntries.size(); ++k) {
    std::string data;
    switch (Inflate(archive.get(), index[k], kContainerEntryLimit, size[k], data, why)) {
      case Trouble::Damaged: return damaged(why);
      case Trouble::TooLarge:
        return R::Fail(Tr(texts::kEntryTooLarge, {name, kEntries[k].name, std::to_string(kContainerEntryLimit)}));
      case Trouble::None: break;
    }
    total += data.size();
    if (total > kContainerTotalLimit) {
      return R::Fail(Tr(texts::kEntriesTooLarge, {name, std::to_string(kContainerTotalLimit)}));
    }
    contents.*kEntries[k].contents = std::move(data);
  }
  return R::Ok(std::move(contents));
}

Result<Scheme> LoadSharedContainerFrom(std::string_view bytes, const std::filesystem::path& file, EvalFunc& eval) {
  auto contents = UnpackSharedContainer(bytes, file);
  if (!contents) return Result<Scheme>::Fail(contents.reason);
  // Each file is named as the entry inside the container: "/home/u/Plan.tbxz/scheme.tbx2".
  SchemePaths paths;
  paths.scheme = file / kContainerSchemeEntry;
  paths.record = file / kContainerRecordEntry;
  paths.percentage = file / kContainerPercentageEntry;
  return LoadSchemeFrom(paths, std::move(*contents), LoadForm::Full, eval);
}

Result<Scheme> LoadSharedContainer(const std::filesystem::path& file, EvalFunc& eval) {
  auto bytes = ReadWholeFile(file, kContainerFileLimit);
  if (!bytes) return Result<Scheme>::Fail(bytes.reason);
  return LoadSharedContainerFrom(*bytes, file, eval);
}

}  // namespace tabulix::persistence
