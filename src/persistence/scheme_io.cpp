#include "persistence/scheme_io.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/numeric_text.h"
#include "core/recalc.h"
#include "core/scheme_editor.h"
#include "persistence/scheme_files.h"
#include "persistence/scheme_format.h"
#include "persistence/texts.h"

namespace tabulix::persistence {
namespace {

std::string InFile(const std::filesystem::path& file, const std::string& what) { return Tr(texts::kInFile, {PathText(file), what}); }

// An input's or answer's text "equals 0" when it is a number whose value is 0; an error text
// such as "*ERR-DIV" does not.
bool EqualsZero(std::string_view text) { return IsNumericText(text) && ValueOf(text) == 0; }

// The number fields of a label and of a grouping box that the load uses.
struct LabelNumbers {
  double left = 0, top = 0, width = 0, height = 0, border = 0, align = 0;
};
struct GroupNumbers {
  double height = 0, left = 0, top = 0, width = 0;
};

// Everything a load reads, checked before the new scheme is built.
struct LoadedFiles {
  SchemeFileValues values;
  std::optional<RecordFile> records;
  std::array<LabelNumbers, Scheme::kLabels> labels{};
  std::array<GroupNumbers, Scheme::kGroupBoxes> groups{};  // read for the full form only
  std::array<double, Scheme::kPieSections> sections{};
};

// Reads one of the set's files: `given` is the path as the caller named it; `located` becomes
// the file read (named in messages).
using FileReader = std::function<Result<std::string>(const std::filesystem::path& given, std::filesystem::path& located, size_t limit)>;

Status ReadFiles(const SchemePaths& paths, LoadForm form, const FileReader& read, LoadedFiles& out) {
  std::filesystem::path schemePath;
  auto schemeBytes = read(paths.scheme, schemePath, size_t{1} << 20);
  if (!schemeBytes) return Status::Fail(schemeBytes.reason);
  auto values = ParseSchemeFile(*schemeBytes);
  if (!values) return Status::Fail(InFile(schemePath, values.reason));
  out.values = *values;

  std::filesystem::path recordPath;
  auto recordBytes = read(paths.record, recordPath, 16u << 20);
  if (!recordBytes) return Status::Fail(recordBytes.reason);
  auto records = RecordFile::Parse(std::move(*recordBytes));
  if (!records) return Status::Fail(InFile(recordPath, records.reason));
  out.records = std::move(*records);

  // The number fields the load uses must all be numbers, in range.
  const RecordFile& r = *out.records;
  // Each is read once, here, into `out`.
  auto check = [&](int record, RecordField field, double& into, double low, double high) -> Status {
    auto number = r.Number(record, field);
    if (!number) return Status::Fail(InFile(recordPath, number.reason));
    // In range, and a later save can write the value back into its field.
    if (*number < low || *number > high || !NumberFits(*number, LayoutOf(field).width)) {
      return Status::Fail(InFile(recordPath, Tr(texts::kFieldOutOfRange, {std::to_string(record), FieldName(field)})));
    }
    into = *number;
    return Status::Ok();
  };
  constexpr double kAny = std::numeric_limits<double>::max();
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    LabelNumbers& label = out.labels[static_cast<size_t>(n - 1)];
    for (auto [field, into] : {std::pair{RecordField::Left, &label.left}, std::pair{RecordField::Top, &label.top},
                               std::pair{RecordField::Width, &label.width}, std::pair{RecordField::Height, &label.height}}) {
      if (Status s = check(n, field, *into, -kAny, kAny); !s) return s;
    }
    if (Status s = check(n, RecordField::Border, label.border, -0.5, 1.5); !s) return s;
    if (Status s = check(n, RecordField::Align, label.align, -0.5, 2.5); !s) return s;
  }
  if (form == LoadForm::Full) {
    for (int g = 1; g <= Scheme::kGroupBoxes; ++g) {
      const int first = GroupFirstRecord(g);
      GroupNumbers& box = out.groups[static_cast<size_t>(g - 1)];
      if (Status s = check(first, RecordField::Text, box.height, -kAny, kAny); !s) return s;
      if (Status s = check(first + 1, RecordField::Left, box.left, -kAny, kAny); !s) return s;
      if (Status s = check(first + 2, RecordField::Top, box.top, -kAny, kAny); !s) return s;
      if (Status s = check(first + 3, RecordField::Width, box.width, -kAny, kAny); !s) return s;
    }
    if (paths.percentage.empty()) return Status::Fail(Tr(texts::kNoPercentageFile));
    std::filesystem::path percentagePath;
    auto percentageBytes = read(paths.percentage, percentagePath, size_t{1} << 20);
    if (!percentageBytes) return Status::Fail(percentageBytes.reason);
    auto sections = ParsePercentageFile(*percentageBytes);
    if (!sections) return Status::Fail(InFile(percentagePath, sections.reason));
    out.sections = *sections;
  }
  return Status::Ok();
}

// A save of these files that was interrupted is undone before they are read. The files of the
// set, found as the loader finds them: scheme file first (the journal lies beside it), the
// companions, and the graph marker a save dialog or autosave of this name writes.
Status UndoInterruptedSave(const SchemePaths& paths) {
  if (paths.scheme.empty() || paths.record.empty()) return Status::Ok();
  const std::filesystem::path scheme = FindCompanion(paths.scheme);
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(JournalPath(scheme), ec))) return Status::Ok();
  std::vector<std::filesystem::path> targets = {scheme, FindCompanion(paths.record)};
  if (!paths.percentage.empty()) targets.push_back(FindCompanion(paths.percentage));
  targets.push_back(FindCompanion(paths.record.parent_path() / (scheme.stem().string() + "." + std::string(kGraphMarkerExtension))));
  return UndoInterruptedWrite(FileSystem::Real(), targets);
}

// Gives the inputs (or the answers) their values from the scheme file, box n from values[n-1]:
// the value's text and its place; a box whose value is not 0 is in use and counted in `next`.
// `editBox(n, edit)` runs `edit` on box n through the scheme, so that its listener hears of it.
template <size_t N, class EditBox>
void TakeBoxValues(const std::array<BoxValues, N>& values, int& next, const EditBox& editBox) {
  for (int n = 1; n <= static_cast<int>(N); ++n) {
    const BoxValues& box = values[static_cast<size_t>(n - 1)];
    editBox(n, [&](auto& b) {
      b.text = SignText(box.value);
      b.left = box.left;
      b.top = box.top;
      b.inUse = box.value != 0;
    });
    if (box.value != 0) ++next;
  }
}

// The load proper, after any interrupted save is undone: every file is read and checked, then
// the scheme is built.
Result<Scheme> LoadFrom(const SchemePaths& paths, LoadForm form, const FileReader& read, EvalFunc& eval) {
  LoadedFiles files;
  if (Status s = ReadFiles(paths, form, read, files); !s) return Result<Scheme>::Fail(s.reason);
  const SchemeFileValues& v = files.values;
  const RecordFile& r = *files.records;
  const bool full = form == LoadForm::Full;

  // 1. A fresh canvas and formula store, counters at their initial values.
  Scheme s;
  // 2. Inputs. 3. Answers, their selectors shown with them.
  TakeBoxValues(v.inputs, s.nextInput, [&](int n, const auto& edit) { s.EditInput(n, edit); });
  TakeBoxValues(v.answers, s.nextAnswer, [&](int n, const auto& edit) { s.EditAnswer(n, edit); });
  // 4. The placed pie's place.
  s.EditPie([&](PlacedPie& pie) {
    pie.left = v.pieLeft;
    pie.top = v.pieTop;
  });
  // 6. Labels.
  for (int n = 1; n <= Scheme::kLabels; ++n) {
    const bool visible = r.Flag(n, RecordField::Visible);
    const LabelNumbers& numbers = files.labels[static_cast<size_t>(n - 1)];
    s.EditLabel(n, [&](LabelBox& label) {
      label.text = r.Text(n, RecordField::Text);
      label.left = numbers.left;
      label.top = numbers.top;
      label.width = numbers.width;
      label.height = numbers.height;
      label.border = std::nearbyint(numbers.border) == 1;
      if (r.Flag(n, RecordField::Bold)) label.bold = true;
      label.align = static_cast<Align>(static_cast<int>(std::nearbyint(numbers.align)));
      if (visible) {
        label.inUse = true;
        const auto colour = r.Number(n, RecordField::BackColor);
        label.graphical = colour.ok() && *colour == static_cast<double>(kGraphicalColourValue);
        label.back = label.graphical ? tabulix::colours::kGraphicalLabel : tabulix::colours::kWhite;
      }
    });
    if (visible) ++s.nextLabel;
  }
  // 7. Grouping boxes.
  if (full) {
    for (int g = 1; g <= Scheme::kGroupBoxes; ++g) {
      const bool shown = r.Flag(GroupFirstRecord(g) + 4, RecordField::Visible);
      const GroupNumbers& numbers = files.groups[static_cast<size_t>(g - 1)];
      s.EditGroup(g, [&](GroupBox& box) {
        box.height = numbers.height;
        box.left = numbers.left;
        box.top = numbers.top;
        box.width = numbers.width;
        box.shown = shown;
      });
      if (shown) {
        ++s.nextGroupBox;
        TintGroupedLabels(s);
      }
    }
  }
  // 8. Heading: 0 hides it, 1 shows it with the stored text, anything else changes nothing.
  if (v.heading == 0) {
    s.EditHeading([](HeadingBox& h) { h.shown = false; });
  } else if (v.heading == 1) {
    const std::string text = r.Text(kHeadingRecord, RecordField::Heading);
    s.EditHeading([&](HeadingBox& h) {
      h.shown = true;
      h.text = text;
    });
  }
  // 9. Formulas.
  for (int k = 1; k <= Scheme::kAnswers; ++k) s.SetFormula(k, r.Text(FormulaRecord(k), RecordField::Formula));
  // 10. Legend.
  if (full) {
    s.EditPie([&](PlacedPie& pie) {
      for (int k = 1; k <= Scheme::kPieSections; ++k) {
        pie.legendNames[static_cast<size_t>(k - 1)] = r.Text(LegendNameRecord(k), RecordField::GraphText);
        pie.legendValues[static_cast<size_t>(k - 1)] = r.Text(LegendValueRecord(k), RecordField::GraphText);
      }
    });
  }
  // 11. Zero values emptied; each emptied input recalculates, as typing would.
  // Emptying a zero input mostly leaves the value that formulas read at 0: once a recalculation
  // has settled, the next one with no read value changed would change nothing and is skipped.
  bool settled = false;
  RecalcWorkspace recalc;
  for (int n = 1; n <= Scheme::kInputs; ++n) {
    if (EqualsZero(s.InputText(n))) {
      const std::string read = s.InputValueText(n);
      s.SetInputText(n, "");
      if (settled && s.InputValueText(n) == read) continue;
      Solve(s, eval, recalc, settled);
    }
  }
  for (int n = 1; n <= Scheme::kAnswers; ++n) {
    if (EqualsZero(s.AnswerText(n))) s.SetAnswerText(n, "");
  }
  if (full) {
    // 13. Section values.
    for (size_t k = 0; k < files.sections.size(); ++k) s.Formulas().sections[k] = SignText(files.sections[k]);
    // 14. The pie is shown (the desktop draws it) when the record says so.
    const bool pieShown = r.Flag(kGraphRecord, RecordField::GraphShown);
    s.EditPie([&](PlacedPie& pie) { pie.shown = pieShown; });
  }
  return Result<Scheme>::Ok(std::move(s));
}

}  // namespace

Status WriteScheme(const Scheme& scheme, const SchemePaths& paths, FileSystem& fs) {
  if (paths.scheme.empty() || paths.record.empty() || paths.percentage.empty()) {
    return Status::Fail(Tr(texts::kNoFolder));
  }
  auto schemeBytes = SchemeFileBytes(scheme);
  if (!schemeBytes) return Status::Fail(InFile(paths.scheme, schemeBytes.reason));
  auto percentageBytes = PercentageFileBytes(scheme);
  if (!percentageBytes) return Status::Fail(InFile(paths.percentage, percentageBytes.reason));
  auto recordBytes = RecordFileBytes(scheme);
  if (!recordBytes) return Status::Fail(InFile(paths.record, recordBytes.reason));

  auto target = [&](const std::filesystem::path& path) { return paths.inDataFolders ? FindCompanion(path) : path; };
  std::vector<PendingFile> files;
  files.push_back({target(paths.scheme), {std::move(*schemeBytes)}});
  files.push_back({target(paths.percentage), {std::move(*percentageBytes)}});
  PendingFile record{target(paths.record), {}};
  record.pieces.reserve(kRecordCount);
  for (int k = 0; k < kRecordCount; ++k) record.pieces.push_back(recordBytes->substr(static_cast<size_t>(k) * kRecordLength, kRecordLength));
  files.push_back(std::move(record));
  if (!paths.graphMarker.empty()) files.push_back({target(paths.graphMarker), {}});
  return WriteFilesAtomically(fs, files);
}

Result<Scheme> LoadScheme(const SchemePaths& paths, LoadForm form, EvalFunc& eval) {
  if (Status s = UndoInterruptedSave(paths); !s) return Result<Scheme>::Fail(s.reason);
  const FileReader fromDisk = [](const std::filesystem::path& given, std::filesystem::path& located, size_t limit) {
    located = FindCompanion(given);
    return ReadWholeFile(located, limit);
  };
  return LoadFrom(paths, form, fromDisk, eval);
}

Result<Scheme> LoadSchemeFrom(const SchemePaths& paths, SchemeContents contents, LoadForm form, EvalFunc& eval) {
  // Each file is read at most once, so its contents move on to the parser.
  const FileReader fromMemory = [&](const std::filesystem::path& given, std::filesystem::path& located, size_t limit) {
    located = given;
    std::optional<std::string>* bytes = given == paths.scheme ? &contents.scheme
                                        : given == paths.record ? &contents.record
                                                                : &contents.percentage;
    if (!*bytes) {
      return Result<std::string>::Fail(
          Tr(texts::kCannotRead, {PathText(given), std::make_error_code(std::errc::no_such_file_or_directory).message()}));
    }
    if ((*bytes)->size() > limit) return Result<std::string>::Fail(Tr(texts::kTooLarge, {PathText(given)}));
    return Result<std::string>::Ok(std::move(**bytes));
  };
  return LoadFrom(paths, form, fromMemory, eval);
}


void TintGroupedLabels(Scheme& scheme) {
  for (int g = 1; g <= Scheme::kGroupBoxes; ++g) {
    const GroupBox& box = scheme.Group(g);
    for (int n = 1; n <= Scheme::kLabels; ++n) {
      const LabelBox& label = scheme.Label(n);
      const bool inside = label.left >= box.left && label.top >= box.top && label.left < box.left + box.width &&
                          label.top < box.top + box.height;
      if (!inside || label.back == tabulix::colours::kGraphicalLabel) continue;
      scheme.EditLabel(n, [](LabelBox& l) {
        l.back = tabulix::colours::kGroupFill;
        l.fore = tabulix::colours::kGroupedLabelText;
      });
    }
  }
}

bool AutosaveDue(const Scheme& scheme) { return SchemeEditor::AutosaveDue(scheme); }

Status WriteLastSession(const Scheme& scheme, const DataFolders& folders, bool graphPending, std::string_view name,
                        FileSystem& fs) {
  if (!AutosaveDue(scheme)) return Status::Ok();
  if (!folders.Valid()) return Status::Fail(Tr(texts::kNoFolder));
  return WriteScheme(scheme, LastSessionPaths(folders, graphPending, name), fs);
}

Status WriteRecovery(const Scheme& scheme, const DataFolders& folders) {
  if (!folders.Valid()) return Status::Fail(Tr(texts::kNoFolder));
  const SchemePaths paths = RecoveryPaths(folders);
  std::error_code ec;
  std::filesystem::create_directories(paths.scheme.parent_path(), ec);
  if (ec) return Status::Fail(Tr(texts::kCannotWrite, {PathText(paths.scheme.parent_path()), ec.message()}));
  return WriteScheme(scheme, paths);
}

bool RecoveryExists(const DataFolders& folders) {
  if (!folders.Valid()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(RecoveryPaths(folders).scheme, ec);
}

Status RemoveRecovery(const DataFolders& folders) {
  if (!folders.Valid()) return Status::Ok();
  const SchemePaths paths = RecoveryPaths(folders);
  std::string failed;
  for (const std::filesystem::path& file : {paths.scheme, paths.record, paths.percentage}) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (ec) failed += (failed.empty() ? "" : "; ") + Tr(texts::kInFile, {PathText(file), ec.message()});
  }
  return failed.empty() ? Status::Ok() : Status::Fail(failed);
}

std::vector<PieSection> PieSectionsToDraw(const Scheme& scheme) {
  std::vector<PieSection> sections;
  for (size_t k = 0; k < kPieSectionColours.size(); ++k) {
    const double value = ValueOf(scheme.Formulas().sections[k]);
    if (!(value > 1)) continue;
    const double whole = std::min(std::nearbyint(value), 32767.0);
    sections.push_back({static_cast<int>(whole), kPieSectionColours[k]});
  }
  return sections;
}

Result<PieLegend> ReadPieLegend(const std::filesystem::path& recordFile) {
  const std::filesystem::path path = FindCompanion(recordFile);
  auto bytes = ReadWholeFile(path, 16u << 20);
  if (!bytes) return Result<PieLegend>::Fail(bytes.reason);
  auto records = RecordFile::Parse(std::move(*bytes));
  if (!records) return Result<PieLegend>::Fail(InFile(path, records.reason));
  PieLegend legend;
  for (int k = 1; k <= Scheme::kPieSections; ++k) {
    legend.names[static_cast<size_t>(k - 1)] = records->Text(LegendNameRecord(k), RecordField::GraphText);
    legend.values[static_cast<size_t>(k - 1)] = records->Text(LegendValueRecord(k), RecordField::GraphText);
  }
  return Result<PieLegend>::Ok(std::move(legend));
}

}  // namespace tabulix::persistence
