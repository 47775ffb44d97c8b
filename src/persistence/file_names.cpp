/*
 * Maps scheme names to the files each way of saving and opening uses, touching no file.
 * SaveDialogPaths and OpenPaths first check the folders and the name, then hand off to
 * DataFolderSavePaths or DataFolderPaths, which put the companions in the resource folder beside
 * the scheme file. The other builders assemble their paths directly, mostly by appending suffixes
 * to the full scheme name.
 */
#include "persistence/file_names.h"

namespace tabulix::persistence {

bool IsValidFileName(std::string_view name) {
  // "." and ".." name folders rather than files, a "/" would reach into another folder, and a NUL
  // would end the name early for the C calls that open it.
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would match at every position without advancing, so the text comes back
  // unchanged.
  if (from.empty()) return std::string(text);
  std::string out;
  size_t start = 0;
  for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    out.append(text.substr(start, at - start));
    out.append(to);
    // The search resumes after the replaced match, so matches never overlap and inserted text is
    // never rescanned: ("aaa", "aa", "b") gives "ba".
    start = at + from.size();
  }
  out.append(text.substr(start));
  return out;
}

std::optional<SchemePaths> SaveDialogPaths(const DataFolders& folders, std::string_view name,
                                           std::string_view selectedEntry, bool graphPending) {
  if (!folders.Valid() || !IsValidFileName(name)) return std::nullopt;
  const std::string n(name);
  // The comparison is case-sensitive: name "Plan" with entry "Plan.Tbx" differs, so data/Plan.Tbx
  // is saved with resource/Plan.tbx2 and Plan.Tbx3.
  if (name != selectedEntry) return DataFolderSavePaths(folders.DataFile(n + ".Tbx"), graphPending);
  return DataFolderPaths(folders.DataFile(n));
}

std::optional<SchemePaths> OpenPaths(const DataFolders& folders, std::string_view listedName) {
  if (!folders.Valid() || !IsValidFileName(listedName)) return std::nullopt;
  return DataFolderPaths(folders.DataFile(std::string(listedName)));
}

SchemePaths DataFolderPaths(const std::filesystem::path& schemeFile) {
  const std::filesystem::path resource = schemeFile.parent_path() / kResourceFolderName;
  const std::string name = schemeFile.filename().string();
  SchemePaths paths;
  paths.inDataFolders = true;
  paths.scheme = schemeFile;
  // The suffixes follow the whole file name, so "Plan.Tbx" gives resource/Plan.Tbx2 and Plan.Tbx3.
  paths.record = resource / (name + "2");
  paths.percentage = resource / (name + "3");
  return paths;
}

SchemePaths DataFolderSavePaths(const std::filesystem::path& schemeFile, bool graphMarker) {
  constexpr std::string_view kNewNameEnd = ".Tbx";
  const std::string file = schemeFile.filename().string();
  // A bare ".Tbx" would leave N empty, so it falls back to DataFolderPaths, like every other name,
  // with no marker.
  if (file.size() <= kNewNameEnd.size() || !file.ends_with(kNewNameEnd)) return DataFolderPaths(schemeFile);
  const std::string n = file.substr(0, file.size() - kNewNameEnd.size());
  const std::filesystem::path resource = schemeFile.parent_path() / kResourceFolderName;
  SchemePaths paths;
  paths.inDataFolders = true;
  paths.scheme = schemeFile;
  paths.percentage = resource / (n + ".Tbx3");
  paths.record = resource / (n + ".tbx2");
  if (graphMarker) paths.graphMarker = resource / (n + ".Grf");
  return paths;
}

SchemePaths RecoveryPaths(const DataFolders& folders) {
  SchemePaths paths;
  if (!folders.Valid()) return paths;
  const std::filesystem::path scheme = folders.Data() / kRecoveryFolder / kRecoveryName;
  paths.scheme = scheme;
  // The companions sit beside the scheme file, not in a resource folder.
  paths.record = scheme.string() + "2";
  paths.percentage = scheme.string() + "3";
  return paths;
}

SchemePaths LastSessionPaths(const DataFolders& folders, bool graphPending, std::string_view name) {
  const std::string l(name);
  SchemePaths paths;
  paths.inDataFolders = true;
  // inDataFolders stays true even when the paths are left empty.
  if (!folders.Valid()) return paths;
  paths.scheme = folders.DataFile(l + ".tbx");
  paths.percentage = folders.ResourceFile(l + ".tbx3");
  paths.record = folders.ResourceFile(l + ".tbx2");
  // The marker is due when the flag is clear, the opposite of SaveDialogPaths.
  if (!graphPending) paths.graphMarker = folders.ResourceFile(l + ".Grf");
  return paths;
}

std::optional<SchemePaths> SharedPaths(const std::filesystem::path& chosen) {
  if (chosen.empty()) return std::nullopt;
  SchemePaths paths;
  paths.scheme = chosen;
  paths.record = chosen.string() + "2";
  paths.percentage = chosen.string() + "3";
  return paths;
}

SchemePaths SamplePaths(const std::filesystem::path& installFolder, std::string_view sampleName) {
  const std::string s(sampleName);
  SchemePaths paths;
  // No percentage path is set, so it stays empty.
  paths.scheme = installFolder / (s + ".Tbx");
  paths.record = installFolder / (s + ".Tbx2");
  return paths;
}

// Every "Grf" changes, not only the ending: "GrfPlan.Grf" gives "Tbx2Plan.Tbx2".
std::string RecordNameForMarker(std::string_view markerName) { return ReplaceAll(markerName, "Grf", "Tbx2"); }

std::string MarkerNameForDeletion(std::string_view listedName) { return ReplaceAll(listedName, "Tbx", "Grf"); }

}  // namespace tabulix::persistence
