// Data folders, first-run set-up, scheme lists, file-name rules, deletion and the autosave.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/evaluator.h"
#include "persistence/data_folders.h"
#include "persistence/file_names.h"
#include "persistence/scheme_files.h"
#include "persistence/scheme_io.h"
#include "test_support.h"

namespace tabulix::persistence {
namespace {

using namespace testing_support;
using Names = std::set<std::string>;

// Records which bitmaps the set-up asked for and writes a small stand-in.
struct SeedRecorder {
  std::vector<std::string> written;
  // Returns a writer that captures this recorder by pointer, so the recorder must outlive every
  // call of it. Only the file name is kept, not the folder, and bytes are written so that the file
  // exists and Entries lists it.
  SeedBitmapWriter Writer() {
    return [this](const fs::path& p) {
      written.push_back(p.filename().string());
      WriteBytes(p, "BM-seed");
    };
  }
};

// A base folder gives Data as base plus "Tabulix", Resource as Data plus "resource", and DataFile
// joins a name to Data. An empty base gives folders that are not valid, whose Data is empty.
TEST(DataFolders, PathsLieUnderTheBaseFolder) {
  const DataFolders folders("/home/u/.local/share");
  EXPECT_EQ(folders.Data(), "/home/u/.local/share/Tabulix");
  EXPECT_EQ(folders.Resource(), "/home/u/.local/share/Tabulix/resource");
  EXPECT_EQ(folders.DataFile("Plan.Tbx"), "/home/u/.local/share/Tabulix/Plan.Tbx");
  const DataFolders none("");
  EXPECT_FALSE(none.Valid());
  EXPECT_EQ(none.Data(), "");
}

// The desktop program and tabulix-cli find the base folder by this one rule.
TEST(BaseFolder, XdgDataHomeElseTheHomesLocalShare) {
  // A null pointer stands for a variable that is not set. XDG_DATA_HOME is used as it is, with
  // only trailing separators dropped, so "//" becomes "/". HOME is made plain first:
  // "//h//a/../b/./" gives "/h/b", and then ".local/share" is appended.
  const struct {
    const char* xdg;
    const char* home;
    const char* base;
  } cases[] = {
      {"/x/data/", "/h", "/x/data"},  // trailing separators go
      {"/x//y/./z", "/h", "/x//y/./z"},  // otherwise taken as it is
      {"rel/dir", "/h", "rel/dir"},
      {"//", "/h", "/"},
      {"", "/h/", "/h/.local/share"},  // empty counts as not set
      {nullptr, "/h", "/h/.local/share"},
      {nullptr, "//h//a/../b/./", "/h/b/.local/share"},  // the home made plain
      {nullptr, "h/rel", "h/rel/.local/share"},
      {nullptr, "/..", "/../.local/share"},
      {nullptr, "a/..", "./.local/share"},
      {nullptr, nullptr, "/.local/share"},  // no home: the root
      {nullptr, "", "/.local/share"},
      {nullptr, "//", "/.local/share"},
  };
  // Streaming a null char pointer is undefined, so an unset variable is printed as "(unset)"
  // instead.
  for (const auto& c : cases) {
    EXPECT_EQ(BaseFolderFrom(c.xdg, c.home), c.base)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

// Both variables are saved first and restored at the end. One that was unset is unset again, not
// set to empty, so the tests after this one see the same environment.
TEST(BaseFolder, ReadsTheEnvironmentOnEveryCall) {
  const char* names[] = {"XDG_DATA_HOME", "HOME"};
  std::optional<std::string> old[2];
  for (int k = 0; k < 2; ++k) {
    if (const char* value = std::getenv(names[k])) old[k] = value;
  }
  ::setenv("HOME", "/home/u", 1);
  ::setenv("XDG_DATA_HOME", "/data/u/", 1);
  // As in BaseFolderFrom, the trailing separator of XDG_DATA_HOME is dropped.
  EXPECT_EQ(BaseFolder(), "/data/u");
  ::unsetenv("XDG_DATA_HOME");
  // The same call now falls back to HOME, which shows that the first answer was not kept.
  EXPECT_EQ(BaseFolder(), "/home/u/.local/share");
  for (int k = 0; k < 2; ++k) {
    if (old[k]) ::setenv(names[k], old[k]->c_str(), 1);
    else ::unsetenv(names[k]);
  }
}

TEST(FirstRunSetup, FirstStartCreatesBothFoldersWithMarkersAndBitmaps) {
  TempFolder base;
  SeedRecorder seed;
  // The base folder does not exist yet, so the set-up creates the whole chain of folders before it
  // writes anything.
  FirstRunSetup(base / "missing/share", seed.Writer());
  const DataFolders folders(base / "missing/share");
  EXPECT_EQ(Entries(folders.Data()), (Names{"MRK.txt", "image1964.bmp", "image196401.bmp", "resource"}));
  EXPECT_EQ(Entries(folders.Resource()), (Names{"MRL.txt"}));
  EXPECT_EQ(ReadBytes(folders.DataFile("MRK.txt")), "");
  // The writer is called once for each bitmap, image1964.bmp first. MRK.txt and MRL.txt are
  // created empty by the set-up itself, not by the writer.
  EXPECT_EQ(seed.written, (std::vector<std::string>{"image1964.bmp", "image196401.bmp"}));

  // A second start writes nothing.
  WriteBytes(folders.DataFile("image1964.bmp"), "drawn pie");
  // The data folder now holds plain files, so the set-up writes nothing and the changed bitmap
  // keeps its bytes.
  SeedRecorder again;
  FirstRunSetup(base / "missing/share", again.Writer());
  EXPECT_TRUE(again.written.empty());
  EXPECT_EQ(ReadBytes(folders.DataFile("image1964.bmp")), "drawn pie");
}

TEST(FirstRunSetup, AnyPlainFileCountsButFoldersAndHiddenFilesDoNot) {
  TempFolder base;
  const DataFolders folders(base.path());
  // Marker deleted but a saved scheme present: nothing is rewritten.
  fs::create_directories(folders.Resource());
  WriteBytes(folders.DataFile("Plan.Tbx"), "x");
  WriteBytes(folders.ResourceFile("Plan.tbx2"), "y");
  SeedRecorder seed;
  // The plain file Plan.Tbx in the data folder stops any seeding. The file in resource/ likewise
  // keeps MRL.txt from being written there.
  FirstRunSetup(base.path(), seed.Writer());
  EXPECT_TRUE(seed.written.empty());
  EXPECT_EQ(Entries(folders.Data()), (Names{"Plan.Tbx", "resource"}));
  EXPECT_EQ(Entries(folders.Resource()), (Names{"Plan.tbx2"}));

  // Only the resource folder (and a hidden file) left: the data folder is set up again, the
  // resource folder, which holds a file, is left alone.
  fs::remove(folders.DataFile("Plan.Tbx"));
  WriteBytes(folders.DataFile(".hidden"), "");
  // The data folder holds only ".hidden" and the resource folder, so it is seeded again. The
  // recorder was empty, so its two entries come from this call alone.
  FirstRunSetup(base.path(), seed.Writer());
  EXPECT_EQ(seed.written.size(), 2u);
  EXPECT_EQ(Entries(folders.Data()), (Names{".hidden", "MRK.txt", "image1964.bmp", "image196401.bmp", "resource"}));
  EXPECT_EQ(Entries(folders.Resource()), (Names{"Plan.tbx2"}));

  // No base folder: nothing at all, not even in the current folder.
  TempFolder cwd;
  // The current folder is switched to an empty one to show that an empty base is not taken as a
  // relative path. It is switched back before the checks.
  const fs::path previous = fs::current_path();
  fs::current_path(cwd.path());
  FirstRunSetup("", seed.Writer());
  fs::current_path(previous);
  EXPECT_TRUE(Entries(cwd.path()).empty());
}

TEST(SchemeLists, ListFilesByExtensionInAnyCase) {
  TempFolder dir;
  for (const char* name : {"b.Tbx", "A.tbx", "c.TBX", "d.Tbx2", "e.txt", ".hidden.Tbx", "Tbx", "f.Grf"}) {
    WriteBytes(dir / name, "");
  }
  fs::create_directory(dir / "folder.Tbx");
  // The extension is matched in any letter case. "d.Tbx2", a hidden ".hidden.Tbx", a bare "Tbx"
  // with no dot and the folder "folder.Tbx" are all left out.
  EXPECT_EQ(ListFiles(dir.path(), "Tbx"), (std::vector<std::string>{"A.tbx", "b.Tbx", "c.TBX"}));
  EXPECT_EQ(ListFiles(dir.path(), "Grf"), (std::vector<std::string>{"f.Grf"}));
  // A folder that does not exist gives an empty list, not a failure.
  EXPECT_TRUE(ListFiles(dir / "none", "Tbx").empty());
}

TEST(SchemeLists, FindCompanionPrefersTheExactName) {
  TempFolder dir;
  WriteBytes(dir / "Plan.tbx2", "");
  // With no exact match, a name that differs only in letter case is returned. With no match at
  // all, the path asked for comes back unchanged.
  EXPECT_EQ(FindCompanion(dir / "Plan.Tbx2"), dir / "Plan.tbx2");
  EXPECT_EQ(FindCompanion(dir / "Other.Tbx2"), dir / "Other.Tbx2");
  WriteBytes(dir / "Plan.Tbx2", "");
  EXPECT_EQ(FindCompanion(dir / "Plan.Tbx2"), dir / "Plan.Tbx2");
}

TEST(SchemeLists, ListedSchemeByNameAnyCaseExactCaseFirst) {
  TempFolder base;
  const DataFolders folders(base.path());
  fs::create_directories(folders.Data());
  // "Budget" has no extension, so it is not a listed scheme and asking for it finds nothing.
  for (const char* name : {"plan.tbx", "Plan.Tbx", "LastSession.tbx", "Plan.txt.Tbx", "Budget"}) WriteBytes(folders.DataFile(name), "");
  const struct {
    const char* asked;
    const char* found;
  } cases[] = {
      {"Plan", "Plan.Tbx"}, {"plan", "plan.tbx"}, {"PLAN", "Plan.Tbx"}, {"Plan.Tbx", "Plan.Tbx"},
      {"lastsession", "LastSession.tbx"}, {"Plan.txt", "Plan.txt.Tbx"}, {"Budget", ""}, {"", ""}, {"Tbx", ""},
  };
  // A name is matched with or without its extension and in any case: "plan" finds "plan.tbx"
  // exactly, while "PLAN" finds "Plan.Tbx". An empty name and "Tbx" find nothing.
  for (const auto& c : cases) EXPECT_EQ(FindListedScheme(folders, c.asked), c.found) << c.asked;
  for (const auto& [listed, name] : std::vector<std::pair<std::string, std::string>>{
           {"Plan.Tbx", "Plan"}, {"LastSession.tbx", "LastSession"}, {"Plan.txt.Tbx", "Plan.txt"}, {".Tbx", ".Tbx"}}) {
    // Only the last extension is dropped, so "Plan.txt.Tbx" gives "Plan.txt". ".Tbx" is kept
    // whole.
    EXPECT_EQ(SchemeNameOf(listed), name);
  }
}

TEST(SchemeLists, DataFolderGivenAsSuch) {
  // The folder given is the data folder itself, so "Tabulix" is not appended. A trailing separator
  // is dropped, and a relative path is made absolute against the current folder.
  const DataFolders folders = DataFolders::AtDataFolder("/srv/forms/");
  EXPECT_EQ(folders.Data(), "/srv/forms");
  EXPECT_EQ(folders.Resource(), "/srv/forms/resource");
  EXPECT_EQ(folders.DataFile("Plan.Tbx"), "/srv/forms/Plan.Tbx");
  EXPECT_EQ(DataFolders::AtDataFolder("rel").Data(), fs::current_path() / "rel");
  EXPECT_FALSE(DataFolders::AtDataFolder("").Valid());
}

// Companions beside the scheme file win over those in resource/ beside it; each is found in
// any letter case; without a record file in either place the paths beside are kept.
TEST(SchemeLists, LocateSchemeFilesInEitherLayout) {
  const struct {
    std::vector<std::string> files;  // besides Plan.Tbx
    std::string record, percentage;
    bool inResource;
  } cases[] = {
      {{"Plan.Tbx2", "Plan.Tbx3"}, "Plan.Tbx2", "Plan.Tbx3", false},
      {{"resource/Plan.tbx2", "resource/Plan.Tbx3"}, "resource/Plan.Tbx2", "resource/Plan.Tbx3", true},
      {{"Plan.tbx2", "resource/Plan.tbx2", "resource/Plan.tbx3"}, "Plan.Tbx2", "Plan.Tbx3", false},
      {{"resource/Plan.Tbx3"}, "Plan.Tbx2", "Plan.Tbx3", false},
      {{}, "Plan.Tbx2", "Plan.Tbx3", false},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    fs::create_directory(dir / "resource");
    WriteBytes(dir / "Plan.Tbx", "");
    for (const auto& f : c.files) WriteBytes(dir / f, "");
    // Which layout is used depends on the record file alone. In case four, only a percentage file
    // sits in resource/, so the paths beside the scheme are kept. The returned paths keep the Tbx2
    // and Tbx3 spelling whatever case the file on disk has.
    const SchemePaths paths = LocateSchemeFiles(dir / "Plan.Tbx");
    EXPECT_EQ(paths.scheme, dir / "Plan.Tbx");
    EXPECT_EQ(paths.record, dir / c.record) << c.files.size();
    EXPECT_EQ(paths.percentage, dir / c.percentage) << c.files.size();
    EXPECT_EQ(paths.inDataFolders, c.inResource);
    EXPECT_TRUE(paths.graphMarker.empty());
  }
}

// A new name gets ".Tbx", and its record is spelled "tbx2". A name equal to the selected entry is
// taken as that entry: no extension is added, the record becomes "Tbx2" and no marker is made even
// when one is pending. "plan.tbx" differs from "Plan.Tbx" in case only, yet counts as a new name.
TEST(FileNames, SaveDialogNameRules) {
  const DataFolders f("/b");
  const struct {
    const char* name;
    const char* selected;
    bool pending;
    // nullopt means the name is refused: an empty name, or one holding a separator or "..".
    std::optional<std::array<const char*, 4>> paths;  // scheme, record, percentage, marker
  } cases[] = {
      {"Plan", "", false, {{"/b/Tabulix/Plan.Tbx", "/b/Tabulix/resource/Plan.tbx2", "/b/Tabulix/resource/Plan.Tbx3", ""}}},
      {"Plan", "", true, {{"/b/Tabulix/Plan.Tbx", "/b/Tabulix/resource/Plan.tbx2", "/b/Tabulix/resource/Plan.Tbx3", "/b/Tabulix/resource/Plan.Grf"}}},
      {"Plan.Tbx", "Plan.Tbx", true, {{"/b/Tabulix/Plan.Tbx", "/b/Tabulix/resource/Plan.Tbx2", "/b/Tabulix/resource/Plan.Tbx3", ""}}},
      {"plan.tbx", "Plan.Tbx", false, {{"/b/Tabulix/plan.tbx.Tbx", "/b/Tabulix/resource/plan.tbx.tbx2", "/b/Tabulix/resource/plan.tbx.Tbx3", ""}}},
      {"Plan.txt", "", false, {{"/b/Tabulix/Plan.txt.Tbx", "/b/Tabulix/resource/Plan.txt.tbx2", "/b/Tabulix/resource/Plan.txt.Tbx3", ""}}},
      {"     Do not use an extension", "", false, {{"/b/Tabulix/     Do not use an extension.Tbx", "/b/Tabulix/resource/     Do not use an extension.tbx2", "/b/Tabulix/resource/     Do not use an extension.Tbx3", ""}}},
      {"", "", false, std::nullopt},
      {"", "Plan.Tbx", false, std::nullopt},
      {"../Plan", "", false, std::nullopt},
      {"a/b", "", false, std::nullopt},
      {"..", "..", false, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto p = SaveDialogPaths(f, c.name, c.selected, c.pending);
    ASSERT_EQ(p.has_value(), c.paths.has_value()) << '"' << c.name << '"';
    if (!p) continue;
    EXPECT_EQ(p->scheme, (*c.paths)[0]);
    EXPECT_EQ(p->record, (*c.paths)[1]);
    EXPECT_EQ(p->percentage, (*c.paths)[2]);
    EXPECT_EQ(p->graphMarker, (*c.paths)[3]);
    EXPECT_TRUE(p->inDataFolders);
  }
  // A name holding a NUL byte is refused as well.
  EXPECT_FALSE(SaveDialogPaths(f, std::string("Pl\0an", 5), "", false));
  EXPECT_EQ(SaveDialogPaths(f, "Plan", "", false)->scheme, f.DataFile("Plan.Tbx"));
}

TEST(FileNames, OpenSharedAutosaveSampleAndMarkerRules) {
  const DataFolders f("/b");
  // A listed name gets its record and percentage in resource/, named by appending "2" and "3" to
  // the scheme's own name.
  const auto open = OpenPaths(f, "Plan.Tbx");
  EXPECT_EQ(open->scheme, "/b/Tabulix/Plan.Tbx");
  EXPECT_EQ(open->record, "/b/Tabulix/resource/Plan.Tbx2");
  EXPECT_EQ(open->percentage, "/b/Tabulix/resource/Plan.Tbx3");
  EXPECT_FALSE(OpenPaths(f, ""));

  // A shared scheme keeps its companions beside it, makes no marker and is not in the data
  // folders.
  const auto shared = SharedPaths("/share/plan.tbx");
  EXPECT_EQ(shared->scheme, "/share/plan.tbx");
  EXPECT_EQ(shared->record, "/share/plan.tbx2");
  EXPECT_EQ(shared->percentage, "/share/plan.tbx3");
  EXPECT_EQ(shared->graphMarker, "");
  EXPECT_FALSE(shared->inDataFolders);
  EXPECT_FALSE(SharedPaths(""));

  // With false a Grf marker path is given, with true none. The LastSession files are spelled in
  // lower case.
  EXPECT_EQ(LastSessionPaths(f, false).scheme, "/b/Tabulix/LastSession.tbx");
  EXPECT_EQ(LastSessionPaths(f, false).record, "/b/Tabulix/resource/LastSession.tbx2");
  EXPECT_EQ(LastSessionPaths(f, false).percentage, "/b/Tabulix/resource/LastSession.tbx3");
  EXPECT_EQ(LastSessionPaths(f, false).graphMarker, "/b/Tabulix/resource/LastSession.Grf");
  EXPECT_EQ(LastSessionPaths(f, true).graphMarker, "");

  // A sample has its record beside it and no percentage file.
  EXPECT_EQ(SamplePaths("/opt/tabulix", "Packaging").scheme, "/opt/tabulix/Packaging.Tbx");
  EXPECT_EQ(SamplePaths("/opt/tabulix", "Packaging").record, "/opt/tabulix/Packaging.Tbx2");
  EXPECT_EQ(SamplePaths("/opt/tabulix", "Packaging").percentage, "");

  // Every "Grf" is replaced by "Tbx2", with case mattering: "MyGrfPlan.Grf" gives
  // "MyTbx2Plan.Tbx2", while "plan.grf" is left as it is. In the same way, every "Tbx" becomes
  // "Grf" for deletion, so "LastSession.tbx" stays unchanged.
  EXPECT_EQ(RecordNameForMarker("Plan.Grf"), "Plan.Tbx2");
  EXPECT_EQ(RecordNameForMarker("MyGrfPlan.Grf"), "MyTbx2Plan.Tbx2");
  EXPECT_EQ(RecordNameForMarker("plan.grf"), "plan.grf");
  EXPECT_EQ(MarkerNameForDeletion("MyTbxPlan.Tbx"), "MyGrfPlan.Grf");
  EXPECT_EQ(MarkerNameForDeletion("LastSession.tbx"), "LastSession.tbx");
}

class SavedSchemes : public ::testing::Test {
 protected:
  // Each test gets a fresh base folder with resource/ already made. Input 1 is in use, which the
  // autosave needs before it writes.
  SavedSchemes() : folders(base.path()) {
    fs::create_directories(folders.Resource());
    scheme.EditInput(1, [](InputBox& b) {
      b.text = "7";
      b.inUse = true;
    });
  }
  TempFolder base;
  DataFolders folders;
  Scheme scheme;
};

TEST_F(SavedSchemes, DeletionRemovesTheFilesOfOneScheme) {
  ASSERT_TRUE(WriteScheme(scheme, *SaveDialogPaths(folders, "Plan", "", true)));
  ASSERT_TRUE(WriteScheme(scheme, *SaveDialogPaths(folders, "MyTbxPlan", "", true)));
  ASSERT_TRUE(WriteScheme(scheme, *SaveDialogPaths(folders, "Keep", "", false)));
  EXPECT_EQ(ListSchemes(folders), (std::vector<std::string>{"Keep.Tbx", "MyTbxPlan.Tbx", "Plan.Tbx"}));
  EXPECT_EQ(ListGraphMarkers(folders), (std::vector<std::string>{"MyTbxPlan.Grf", "Plan.Grf"}));

  // The scheme, its record, its percentage and Plan.Grf all go.
  DeleteScheme(folders, "Plan.Tbx");  // written as Plan.tbx2, found in any case
  EXPECT_EQ(Entries(folders.Data()), (Names{"Keep.Tbx", "MyTbxPlan.Tbx", "resource"}));
  EXPECT_EQ(ListGraphMarkers(folders), (std::vector<std::string>{"MyTbxPlan.Grf"}));
  // Every "Tbx" of the name becomes "Grf": the marker removed is MyGrfPlan.Grf.
  WriteBytes(folders.ResourceFile("MyGrfPlan.Grf"), "");
  // The marker removed is MyGrfPlan.Grf, so MyTbxPlan.Grf, written by the save, is left behind and
  // removed by hand.
  DeleteScheme(folders, "MyTbxPlan.Tbx");
  EXPECT_EQ(Entries(folders.Data()), (Names{"Keep.Tbx", "resource"}));
  EXPECT_EQ(Entries(folders.Resource()), (Names{"Keep.Tbx3", "Keep.tbx2", "MyTbxPlan.Grf"}));
  fs::remove(folders.ResourceFile("MyTbxPlan.Grf"));

  // A scheme that never had a marker; empty and unsafe names delete nothing.
  DeleteScheme(folders, "");
  // The ".." in the name refuses the deletion, even though the path leads to Keep.Tbx.
  DeleteScheme(folders, "../Tabulix/Keep.Tbx");
  EXPECT_EQ(Entries(folders.Resource()), (Names{"Keep.Tbx3", "Keep.tbx2"}));
  DeleteScheme(folders, "Keep.Tbx");
  EXPECT_EQ(Entries(folders.Data()), (Names{"resource"}));
  EXPECT_TRUE(Entries(folders.Resource()).empty());
}

TEST_F(SavedSchemes, DeletingLastSessionLeavesItsGraphMarker) {
  ASSERT_TRUE(WriteLastSession(scheme, folders, false));
  EXPECT_EQ(Entries(folders.Resource()), (Names{"LastSession.Grf", "LastSession.tbx2", "LastSession.tbx3"}));
  // Its marker survives because the deletion name for "LastSession.tbx" contains no "Tbx" to turn
  // into "Grf".
  DeleteScheme(folders, "LastSession.tbx");
  EXPECT_EQ(Entries(folders.Data()), (Names{"resource"}));
  EXPECT_EQ(Entries(folders.Resource()), (Names{"LastSession.Grf"}));
}

TEST_F(SavedSchemes, AutosaveWritesOnlyWithInputOneInUseAndMarksUnlessPending) {
  // Passing true writes no marker. Passing false writes an empty LastSession.Grf.
  ASSERT_TRUE(WriteLastSession(scheme, folders, true));
  EXPECT_EQ(Entries(folders.Data()), (Names{"LastSession.tbx", "resource"}));
  EXPECT_EQ(Entries(folders.Resource()), (Names{"LastSession.tbx2", "LastSession.tbx3"}));
  ASSERT_TRUE(WriteLastSession(scheme, folders, false));
  EXPECT_EQ(ReadBytes(folders.ResourceFile("LastSession.Grf")), "");

  // Input 1 not in use: the previous LastSession stays as it was.
  const std::string before = ReadBytes(folders.DataFile("LastSession.tbx"));
  Scheme other;
  other.EditInput(2, [](InputBox& b) {
    b.text = "9";
    b.inUse = true;
  });
  EXPECT_FALSE(AutosaveDue(other));
  // AutosaveDue is false here, yet the call reports success and leaves the earlier file untouched.
  ASSERT_TRUE(WriteLastSession(other, folders, false));
  EXPECT_EQ(ReadBytes(folders.DataFile("LastSession.tbx")), before);

  // LastSession opens from the list like any scheme.
  EvalFunc eval;
  auto loaded = LoadScheme(*OpenPaths(folders, "LastSession.tbx"), LoadForm::Full, eval);
  ASSERT_TRUE(loaded) << loaded.reason;
  // The input saved as "7" is read back as " 7".
  EXPECT_EQ(loaded->InputText(1), " 7");

  // Folders that are not valid make the autosave fail.
  EXPECT_FALSE(WriteLastSession(scheme, DataFolders(""), false));
}

TEST_F(SavedSchemes, SavingAListedEntryReplacesItsFilesInAnyCase) {
  ASSERT_TRUE(WriteScheme(scheme, *SaveDialogPaths(folders, "Plan", "", false)));
  EXPECT_EQ(Entries(folders.Resource()), (Names{"Plan.Tbx3", "Plan.tbx2"}));
  scheme.SetInputText(1, "8");
  // The name equals the selected entry, so the existing Plan.tbx2 is replaced instead of a second
  // file being added beside it. No marker is written although one is pending.
  ASSERT_TRUE(WriteScheme(scheme, *SaveDialogPaths(folders, "Plan.Tbx", "Plan.Tbx", true)));
  // Plan.Tbx2 on the list's terms is the existing Plan.tbx2; no second file, no marker.
  EXPECT_EQ(Entries(folders.Resource()), (Names{"Plan.Tbx3", "Plan.tbx2"}));
  EXPECT_EQ(Entries(folders.Data()), (Names{"Plan.Tbx", "resource"}));
  // The scheme file begins with input 1's text and a comma.
  EXPECT_TRUE(ReadBytes(folders.DataFile("Plan.Tbx")).starts_with("8,"));

  // A save into a data folder that does not exist fails and creates nothing.
  TempFolder other;
  const DataFolders missing(other / "nowhere");
  const auto status = WriteScheme(scheme, *SaveDialogPaths(missing, "Plan", "", false));
  ASSERT_FALSE(status);
  // The failure reason names the scheme path, and no folder is created on the way.
  EXPECT_NE(status.reason.find("nowhere/Tabulix/Plan.Tbx"), std::string::npos) << status.reason;
  EXPECT_FALSE(fs::exists(other / "nowhere"));
}

TEST_F(SavedSchemes, ReadPieLegendForAGraphMarker) {
  Scheme s = PlanScheme();
  ASSERT_TRUE(WriteScheme(s, *SaveDialogPaths(folders, "Plan", "", true)));
  const auto markers = ListGraphMarkers(folders);
  ASSERT_EQ(markers, (std::vector<std::string>{"Plan.Grf"}));
  // The marker name is turned into the record name, and the legend is read from that record in
  // resource/.
  auto legend = ReadPieLegend(folders.ResourceFile(RecordNameForMarker(markers[0])));
  ASSERT_TRUE(legend) << legend.reason;
  EXPECT_EQ(legend->names[0], "Rent");
  EXPECT_EQ(legend->values[2], "-3");
  // A record that does not exist gives a failure.
  EXPECT_FALSE(ReadPieLegend(folders.ResourceFile("None.Tbx2")));
}

}  // namespace
}  // namespace tabulix::persistence
