// Saving, loading and the autosave of a scheme.
//
//   WriteScheme       Scheme -> scheme file, percentage file, record file [, graph marker],
//                     all or nothing (file_system.h)
//   LoadScheme        files -> a new Scheme, all or nothing: every file is read and checked
//                     into a fresh model first; only a complete, valid scheme reaches the
//                     caller, who then replaces the canvas's scheme with it
//   WriteLastSession  the autosave run when a canvas closes with input 1 in use
//
// The loader restores everything the canvas shows: boxes in use with their texts and places,
// label styles and colours, grouping boxes (with TintGroupedLabels), heading, formulas,
// legend, section values, the pie's place and shown flag, and the counters, which count the
// shown boxes. It then recalculates as typing would. Drawing the placed pie (and saving its
// bitmap image196401.bmp) is the desktop's part: when `scheme.Pie().shown` after a load, draw
// PieSectionsToDraw(scheme) with radius 70 and show the picture.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/evaluator.h"
#include "core/pie_rows.h"
#include "core/scheme.h"
#include "persistence/data_folders.h"
#include "persistence/file_names.h"
#include "persistence/file_system.h"
#include "persistence/status.h"

namespace tabulix::persistence {

// Writes the scheme's files at `paths` (and the empty graph marker when `paths.graphMarker` is
// set). Either every file is replaced by its complete new content, or (on any failure) none of
// the scheme's previous files is touched and no temporary file remains; the reason names the
// file that failed. In the data folders an existing file whose name differs only in letter
// case is replaced rather than joined by a second one.
Status WriteScheme(const Scheme& scheme, const SchemePaths& paths,
                   FileSystem& fs = FileSystem::Real());

enum class LoadForm {
  Full,    // scheme, record and percentage file; grouping boxes, legend and pie
  Sample,  // scheme and record file only: no grouping boxes, legend, section values or pie
};

// Loads a scheme from `paths` (companions found without regard to letter case). Never creates
// a file; the only change it makes is to finish undoing a save of these files that was
// interrupted (file_system.h), so that it reads the previous files whole.
// `eval` recalculates the answers after the load, as typing would.
// The canvas takes the result with `scheme = *loaded` (which keeps its listener and notifies
// nobody) and then shows every box afresh.
Result<Scheme> LoadScheme(const SchemePaths& paths, LoadForm form, EvalFunc& eval);

// The contents of a scheme's three files held in memory; an absent one is a missing file.
struct SchemeContents {
  std::optional<std::string> scheme, record, percentage;
};

// LoadScheme over contents in memory (the fuzzing of the load runs through here): the same
// checks, the same scheme and the same reasons, naming the files by `paths` as given. No file
// is touched, so there is no interrupted save to undo and no companion to find by letter case.
Result<Scheme> LoadSchemeFrom(const SchemePaths& paths, SchemeContents contents, LoadForm form, EvalFunc& eval);

// For every grouping box (shown or not) and every label (shown or not) whose top-left corner
// lies inside the box: a label that is not "Graphical" green gets back colour RGB(255,255,128)
// and text colour RGB(0,0,128).
void TintGroupedLabels(Scheme& scheme);

// True when closing the canvas autosaves: input 1 is in use.
bool AutosaveDue(const Scheme& scheme);

// The autosave: when AutosaveDue, writes LastSession.tbx, .tbx2, .tbx3 and, when
// `graphPending` is not set, the marker LastSession.Grf. Writes nothing (and succeeds) when
// not due. The caller leaves the graph pending flag as it was.
// `name` replaces "LastSession" for a second copy of the program.
Status WriteLastSession(const Scheme& scheme, const DataFolders& folders, bool graphPending,
                        std::string_view name = kLastSession, FileSystem& fs = FileSystem::Real());

// The recovery copy of the open scheme (file_names.h RecoveryPaths), written as every save is
// (the three files replaced as one set); its folder is made when missing.
Status WriteRecovery(const Scheme& scheme, const DataFolders& folders);
// Whether a recovery copy is there (its scheme file).
bool RecoveryExists(const DataFolders& folders);
// Removes the recovery copy's files; what cannot be removed stays (and is said in the result).
Status RemoveRecovery(const DataFolders& folders);

// The pie's section colours and PieSection are the core's (core/pie_rows.h).
// The sections the loader's pie has: each section value greater than 1, rounded to a whole
// number (halves to even, at most 32767), with its colour; possibly none.
std::vector<PieSection> PieSectionsToDraw(const Scheme& scheme);

// The legend (records 35..52) of the record file at `recordFile`, as the graph-data dialog
// reads it for a graph marker: nine names and nine value texts.
struct PieLegend {
  std::array<std::string, Scheme::kPieSections> names;
  std::array<std::string, Scheme::kPieSections> values;
};
Result<PieLegend> ReadPieLegend(const std::filesystem::path& recordFile);

}  // namespace tabulix::persistence
