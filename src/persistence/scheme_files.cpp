/*
 * Lists, resolves and deletes the files of schemes in the data folders, comparing names without
 * regard to ASCII letter case. PlainFiles reads a folder once and sorts its names; ListFiles keeps
 * those with an extension, and ListSchemes, ListSchemeEntries and ListGraphMarkers build on it.
 * FindCompanion maps a path to the existing entry that differs only in case, which
 * LocateSchemeFiles and DeleteScheme rely on. Folder errors give empty lists or the path unchanged
 * rather than exceptions.
 */
#include "persistence/scheme_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <system_error>

#include "persistence/file_names.h"

namespace tabulix::persistence {
namespace {

// Only A-Z change; bytes of non-ASCII characters compare exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool LessAnyCase(const std::string& a, const std::string& b) {
  const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                 [](char x, char y) { return Lower(x) < Lower(y); });
  // Names equal without regard to case fall back to byte order, so "Plan.Tbx" comes before
  // "plan.Tbx" ('P' < 'p') and list order is fixed even though std::sort is not stable.
  if (less) return true;
  if (SameNameAnyCase(a, b)) return a < b;
  return false;
}

bool EndsWithAnyCase(std::string_view name, std::string_view suffix) {
  // Allows a name equal to the suffix; PlainFiles has already dropped names starting with a dot,
  // and SchemeNameOf makes its own length check.
  return name.size() >= suffix.size() && SameNameAnyCase(name.substr(name.size() - suffix.size()), suffix);
}

// Plain files of `folder`: regular, and not hidden.
std::vector<std::string> PlainFiles(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // A missing or unreadable folder gives an empty list.
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return names;
  for (const auto& entry : it) {
    std::string name = entry.path().filename().string();
    // Hidden names are skipped, which keeps the hidden temporary files, backups and journals of an
    // atomic save out of every list.
    if (name.empty() || name.front() == '.') continue;
    std::error_code typeError;
    // An entry whose type cannot be read is skipped like any non-regular one.
    if (!entry.is_regular_file(typeError)) continue;
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), LessAnyCase);
  return names;
}

// Deletes the file `path` denotes (any letter case); a missing file or a folder is skipped.
void DeleteFileAnyCase(const std::filesystem::path& path) {
  const std::filesystem::path found = FindCompanion(path);
  std::error_code ec;
  // symlink_status does not follow links, so a link is removed itself, never its target; unlink's
  // result is not looked at, so a missing file passes silently.
  if (std::filesystem::is_directory(std::filesystem::symlink_status(found, ec))) return;
  ::unlink(found.c_str());
}

// Modification time as UTC, "2026-12-13T14:05:09Z"; empty when the file cannot be asked.
std::string ModifiedText(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {};
  std::tm utc{};
  // gmtime_r gives UTC; strftime's 20 characters fit the 32-byte buffer.
  if (::gmtime_r(&info.st_mtim.tv_sec, &utc) == nullptr) return {};
  char text[32];
  const size_t size = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return std::string(text, size);
}

}  // namespace

bool SameNameAnyCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::vector<std::string> ListFiles(const std::filesystem::path& folder, std::string_view extension) {
  const std::string suffix = "." + std::string(extension);
  std::vector<std::string> names = PlainFiles(folder);
  // Example: "Plan.TBX" stays for extension "Tbx", "Plan.Tbx2" does not.
  std::erase_if(names, [&](const std::string& name) { return !EndsWithAnyCase(name, suffix); });
  return names;
}

std::vector<std::string> ListSchemes(const DataFolders& folders) {
  if (!folders.Valid()) return {};
  return ListFiles(folders.Data(), kSchemeExtension);
}

std::vector<SchemeEntry> ListSchemeEntries(const DataFolders& folders) {
  std::vector<SchemeEntry> entries;
  for (const std::string& file : ListSchemes(folders)) {
    std::filesystem::path path = folders.DataFile(file);
    std::string modified = ModifiedText(path);
    entries.push_back({SchemeNameOf(file), std::move(path), std::move(modified)});
  }
  return entries;
}

std::vector<std::string> ListGraphMarkers(const DataFolders& folders) {
  if (!folders.Valid()) return {};
  return ListFiles(folders.Resource(), kGraphMarkerExtension);
}

std::filesystem::path FindCompanion(const std::filesystem::path& path) {
  std::error_code ec;
  // A dangling link counts as existing and is returned as it is.
  if (path.empty() || std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return path;
  const std::string wanted = path.filename().string();
  std::filesystem::path folder = path.parent_path();
  // A bare file name searches ".", and folder / name then stays the bare name.
  std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, ec);
  if (ec) return path;
  std::vector<std::string> matches;
  for (const auto& entry : it) {
    std::string name = entry.path().filename().string();
    if (SameNameAnyCase(name, wanted)) matches.push_back(std::move(name));
  }
  if (matches.empty()) return path;
  // Several matches exist only where the file system tells case apart; byte order takes
  // "Plan.TBX2" before "plan.tbx2".
  std::sort(matches.begin(), matches.end());
  return folder / matches.front();
}

std::string SchemeNameOf(std::string_view listedName) {
  const std::string suffix = "." + std::string(kSchemeExtension);
  // Strictly longer, so a bare ".Tbx" keeps its text.
  if (listedName.size() > suffix.size() && EndsWithAnyCase(listedName, suffix)) {
    listedName.remove_suffix(suffix.size());
  }
  return std::string(listedName);
}

std::string FindListedScheme(const DataFolders& folders, std::string_view name) {
  if (name.empty()) return {};
  const std::string withExtension = std::string(name) + "." + std::string(kSchemeExtension);
  std::string first;
  for (std::string& entry : ListSchemes(folders)) {
    // Example: for the list {"PLAN.Tbx", "Plan.Tbx"} and name "Plan", the first entry is only
    // remembered, and "Plan.Tbx" is returned because its name is "Plan" exactly.
    if (entry == name || SchemeNameOf(entry) == name) return entry;
    if (first.empty() && (SameNameAnyCase(entry, name) || SameNameAnyCase(entry, withExtension))) first = std::move(entry);
  }
  return first;
}

SchemePaths LocateSchemeFiles(const std::filesystem::path& schemeFile) {
  SchemePaths beside;
  beside.scheme = schemeFile;
  // Appended to the whole path string, so the companions keep the scheme file's own case; the
  // disk's case is only used to test existence below.
  beside.record = schemeFile.string() + "2";
  beside.percentage = schemeFile.string() + "3";
  if (schemeFile.empty() || !schemeFile.has_filename()) return beside;
  std::error_code ec;
  // The layout beside the scheme file wins when both exist.
  if (std::filesystem::exists(std::filesystem::symlink_status(FindCompanion(beside.record), ec))) return beside;
  const SchemePaths inResource = DataFolderPaths(schemeFile);
  if (std::filesystem::exists(std::filesystem::symlink_status(FindCompanion(inResource.record), ec))) return inResource;
  return beside;
}

void DeleteScheme(const DataFolders& folders, std::string_view listedName) {
  if (!folders.Valid() || !IsValidFileName(listedName)) return;
  const std::string name(listedName);
  // Each deletion stands alone; one that fails does not stop the rest.
  DeleteFileAnyCase(folders.DataFile(name));
  DeleteFileAnyCase(folders.ResourceFile(name + "2"));
  DeleteFileAnyCase(folders.ResourceFile(name + "3"));
  DeleteFileAnyCase(folders.ResourceFile(MarkerNameForDeletion(name)));
}

}  // namespace tabulix::persistence
