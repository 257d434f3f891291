/*
 * Drives a project session through New, Open, Recover, Save and SaveAs on real files in a scratch
 * folder, and checks the open project, the files on disk and the dialog folder after each step.
 * The session gets its valve answers from a scripted check that also records which slots were
 * asked, so tests can tell a skipped check from a passed one. The common rule is that a failed
 * step leaves the open project as it was; New without its template is the exception. The program
 * folder is a global setting, so the fixture points it at the scratch folder and sets it back
 * afterwards.
 */
#include "core/common/program_folder.h"
#include "core/main/project_session.h"
#include "core/project/project_file.h"
#include "support/document_read_print.h"
#include "support/document_source.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>
#include <vector>

namespace tarvio {
namespace {

// Answers from the slot's valve name: "fixed..." has no presetting, "bad..." comes back with an
// error naming it; records the slots asked about.
class ScriptedValveCheck : public SlotValveCheck {
public:
    // The answer depends on the name's start alone. A "bad" valve gets the flag true together with
    // its failure, so tests can see that the flag is stored even when an error is reported.
    SlotValveFlag ValveOk(const TBranch& slot) override {
        asked.push_back(slot.Name);
        SlotValveFlag flag{!slot.Valve.starts_with(u"fixed"), std::nullopt};
        if (slot.Valve.starts_with(u"bad"))
            flag.failure = Error(u"error in " + slot.Valve);
        return flag;
    }
    std::vector<Text> asked;
};

// A session on a program folder of its own, whose template differs from a blank project in
// every field that New keeps.
class ProjectSessionTest : public ::testing::Test {
protected:
    // The program folder must be set before any session call that needs the template, because New
    // looks for new.proj there. The empty path part adds the trailing separator.
    void SetUp() override {
        SetProgramFolder(scratch.Path() / "");
        TProject made;
        made.Name = u"template's name";
        made.State = 3;
        made.Input_Pressure = 5000;
        made.Use_Main_Valve = true;
        // With two branches, slots 0 to 2 are in use. New refills slots 0 and 1, so slot 2 shows
        // what is kept from the template.
        made.Branch_Count = 2;
        made.Branches[0].Name = u"template slot 0";
        made.Branches[1].Name = u"template slot 1";
        made.Branches[2].Name = u"template slot 2";
        ASSERT_TRUE(WriteProject(scratch / "new.proj", made));
    }
    // Later tests in the same process expect the built program folder, and the scratch folder does
    // not outlast this test.
    void TearDown() override { SetProgramFolder(test::BuiltProgramFolder() / ""); }

    // A project file with branches of the valves given, named after their slots.
    std::filesystem::path ProjectFile(const std::string& name,
                                      const std::vector<Text>& valveFiles) {
        TProject project;
        // The project is named after its file, so a test can tell from the name alone which file
        // the open project came from.
        project.Name = FromUtf8(name);
        project.Branch_Count = static_cast<int32_t>(valveFiles.size());
        // The valves go into the slots from 1 on. Slot 0 holds the common valve and stays blank,
        // so the first valve given belongs to Branches[1].
        for (size_t i = 0; i < valveFiles.size(); ++i) {
            project.Branches[i + 1].Name = FromUtf8(std::to_string(i + 1));
            project.Branches[i + 1].Valve = valveFiles[i];
        }
        const auto path = scratch / name;
        EXPECT_TRUE(WriteProject(path, project));
        return path;
    }

    test::ScratchFolder scratch;
    ScriptedValveCheck valves;
    // Members are constructed in the order declared, so the valve check has to stand before the
    // session that is built with it.
    ProjectSession session{valves};
};

TEST_F(ProjectSessionTest, NewTakesTheTemplateWithFreshFirstSlotsAndNoPath) {
    // Opening and modifying a project first gives New something to discard: its name, path and
    // modified mark must all be gone afterwards.
    ASSERT_EQ(session.Open(ProjectFile("open.proj", {u"a.xml"})).read, DocumentRead::Whole);
    session.Project().Modified = true;
    ASSERT_TRUE(session.New({u"Maker", u"valve.xml", 2.5}));
    const TProject& project = session.Project();
    EXPECT_TRUE(project.IsNew);
    EXPECT_FALSE(project.Modified);
    EXPECT_TRUE(project.FilePath.empty());
    EXPECT_TRUE(project.Name.empty());
    EXPECT_EQ(project.State, 3);
    EXPECT_EQ(project.Input_Pressure, 5000);
    EXPECT_TRUE(project.Use_Main_Valve);
    EXPECT_EQ(project.Branch_Count, 2);
    // Slot 0, the common valve, and slot 1, the first branch, take the valve and the presetting
    // given to New; their template names are cleared.
    for (const int slot : {0, 1}) {
        EXPECT_TRUE(project.Branches[slot].Name.empty()) << slot;
        EXPECT_EQ(project.Branches[slot].Valve, u"valve.xml") << slot;
        EXPECT_EQ(project.Branches[slot].Init_Presetting, 2.5) << slot;
    }
    EXPECT_EQ(project.Branches[2].Name, u"template slot 2");
    // A new project has no file that Save could write.
    session.Project().Modified = true;
    EXPECT_FALSE(session.Save());
}

TEST_F(ProjectSessionTest, NewWithoutTheTemplateIsAnEmptyNewProjectNeverTheOldOne) {
    ASSERT_EQ(session.Open(ProjectFile("open.proj", {u"a.xml", u"b.xml"})).read,
              DocumentRead::Whole);
    session.Project().Modified = true;
    // Takes the template away after the session has a project open, so a New that simply gave up
    // would leave the old project in place.
    std::filesystem::remove(scratch / "new.proj");
    EXPECT_FALSE(session.New({u"Maker", u"valve.xml", 0}));
    TProject expected;
    expected.IsNew = true;
    // New reports the failure, yet the project is replaced: it equals a blank one marked as new,
    // without the valve passed in.
    EXPECT_EQ(session.Project(), expected);
}

TEST_F(ProjectSessionTest, OpenMakesTheReadProjectWholeWithItsValveFlags) {
    const auto path = ProjectFile("open.proj", {u"fixed.xml", u"bad one.xml", u"bad two.xml"});
    for (const test::Source source : test::kSources) {
        SCOPED_TRACE(test::SourceName(source));
        // Starts each source from a new project, so that no result can be left over from the
        // source before.
        ASSERT_TRUE(session.New({}));
        valves.asked.clear();
        const OpenResult result = test::ReadFrom(
            source, path, [&](const auto& document) { return session.Open(document); });
        EXPECT_EQ(result.read, DocumentRead::Whole);
        ASSERT_TRUE(result.valveFailure);
        // Two valves fail, and the failure reported is that of the first in slot order.
        EXPECT_EQ(result.valveFailure->Message(), u"error in bad one.xml");
        const TProject& project = session.Project();
        EXPECT_EQ(project.Name, u"open.proj");
        EXPECT_EQ(project.FilePath, FromPath(path));
        EXPECT_FALSE(project.IsNew);
        EXPECT_FALSE(project.Modified);
        // The common valve's slot 0, with its empty name, is asked first, then each branch up to
        // the branch count and no slot beyond it.
        EXPECT_EQ(valves.asked, (std::vector<Text>{u"", u"1", u"2", u"3"}));
        EXPECT_FALSE(project.Branches[1].ValveOk);
        // The failed check still answered true, and that answer is stored along with the failure
        // being reported.
        EXPECT_TRUE(project.Branches[2].ValveOk);
        EXPECT_TRUE(project.Branches[3].ValveOk);
        EXPECT_EQ(session.DialogFolder(), scratch.Path());
    }
}

TEST_F(ProjectSessionTest, OpenWithoutValveFlagsAsksNoValve) {
    ASSERT_TRUE(session.New({}));
    const OpenResult result =
        session.Open(ProjectFile("open.proj", {u"bad.xml"}), ValveFlags::Skip);
    EXPECT_EQ(result.read, DocumentRead::Whole);
    EXPECT_FALSE(result.valveFailure);
    EXPECT_TRUE(valves.asked.empty());
    EXPECT_EQ(session.Project().Branch_Count, 1);
}

TEST_F(ProjectSessionTest, OpenOfAFileThatCannotBeReadOrRaisesChangesNothing) {
    ASSERT_EQ(session.Open(ProjectFile("first.proj", {u"a.xml"})).read, DocumentRead::Whole);
    session.Project().Modified = true;
    const TProject before = session.Project();
    test::WriteBytes(scratch / "not a project.proj", "plain bytes");
    // The name is read before the bad branch count raises, so a session that read straight into
    // the open project would now be called "other".
    test::WriteBytes(scratch / "raises.proj",
                     test::Utf16Le("<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = "
                                   "\"yes\"?>\n<Project>\n\t<Name>other</Name>\n"
                                   "\t<Branch_Count>abc</Branch_Count>\n</Project>\n"));
    // Drops the question asked while opening the first file, so the list shows only what the
    // failed opens ask.
    valves.asked.clear();
    EXPECT_EQ(session.Open(scratch / "missing.proj").read, DocumentRead::NotRead);
    EXPECT_EQ(session.Open(scratch / "not a project.proj").read, DocumentRead::NotRead);
    EXPECT_THROW(session.Open(scratch / "raises.proj"), Error);
    EXPECT_EQ(session.Project(), before);
    EXPECT_TRUE(valves.asked.empty());
    // Save still writes the file opened first.
    ASSERT_TRUE(session.Save());
    TProject reread;
    ASSERT_EQ(ReadProject(scratch / "first.proj", reread), DocumentRead::Whole);
    EXPECT_EQ(reread.Name, u"first.proj");
}

TEST_F(ProjectSessionTest, WhatAFileLacksComesFromTheOpenProjectNeverFromAnEarlierRead) {
    const auto projectOf = [](const std::string& items) {
        return test::Utf16Le("<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = "
                             "\"yes\"?>\n<Project>\n" +
                             items + "</Project>\n");
    };
    // Raises at the state of its first branch, after a project name and a slot name have been
    // read. Neither may turn up in a later open.
    test::WriteBytes(scratch / "raises.proj",
                     projectOf("\t<Name>other</Name>\n\t<Branches>\n\t\t<Branch>\n"
                               "\t\t\t<Name>other slot</Name>\n\t\t\t<State>x</State>\n"));
    // These two files hold nothing but a state, so every other value seen after opening them must
    // come from somewhere else.
    test::WriteBytes(scratch / "state 2.proj", projectOf("\t<State>2</State>\n"));
    test::WriteBytes(scratch / "state 3.proj", projectOf("\t<State>3</State>\n"));
    ASSERT_EQ(session.Open(ProjectFile("first.proj", {u"a.xml", u"b.xml"})).read,
              DocumentRead::Whole);
    EXPECT_THROW(session.Open(scratch / "raises.proj"), Error);
    ASSERT_EQ(session.Open(scratch / "state 2.proj").read, DocumentRead::Whole);
    // Had the values of the raising file been kept, the name here would be "other" and that of
    // slot 0 "other slot".
    EXPECT_EQ(session.Project().Name, u"first.proj");
    EXPECT_EQ(session.Project().Branches[0].Name, u"");
    EXPECT_EQ(session.Project().State, 2);
    // Changes the project in memory only. The next open has to build on these values, not on those
    // of the files read so far.
    session.Project().Name = u"renamed";
    session.Project().Branches[2].Name = u"renamed slot";
    ASSERT_EQ(session.Open(scratch / "state 3.proj").read, DocumentRead::Whole);
    EXPECT_EQ(session.Project().Name, u"renamed");
    EXPECT_EQ(session.Project().Branches[2].Name, u"renamed slot");
    EXPECT_EQ(session.Project().Branches[1].Valve, u"a.xml");
    EXPECT_EQ(session.Project().State, 3);
    EXPECT_EQ(session.Project().FilePath, FromPath(scratch / "state 3.proj"));
}

TEST_F(ProjectSessionTest, AnIncompleteFileChangesNothingUnlessTakenThenOpensWithoutAFile) {
    ASSERT_EQ(session.Open(ProjectFile("first.proj", {u"a.xml"})).read, DocumentRead::Whole);
    const TProject before = session.Project();
    std::filesystem::create_directories(scratch / "site b");
    const std::string whole =
        test::ReadBytes(ProjectFile("site b/cut.proj", {u"fixed.xml", u"bad.xml", u"b.xml"}));
    // Cut inside the third branch.
    const std::string cut = whole.substr(0, whole.rfind(test::Utf16Le("<Branch>", false)) + 40);
    test::WriteBytes(scratch / "site b" / "cut.proj", cut);
    valves.asked.clear();
    // By default an incomplete file is reported but not taken: the project stays and no valve is
    // asked.
    EXPECT_EQ(session.Open(scratch / "site b" / "cut.proj").read, DocumentRead::Incomplete);
    EXPECT_EQ(session.Project(), before);
    EXPECT_TRUE(valves.asked.empty());

    const OpenResult taken =
        session.Open(scratch / "site b" / "cut.proj", ValveFlags::Refresh, IncompleteFile::Take);
    EXPECT_EQ(taken.read, DocumentRead::Incomplete);
    ASSERT_TRUE(taken.valveFailure);
    const TProject& project = session.Project();
    EXPECT_EQ(project.Name, u"site b/cut.proj");
    // A branch that stands whole before the cut keeps its content.
    EXPECT_EQ(project.Branches[2].Name, u"2");
    EXPECT_FALSE(project.Branches[1].ValveOk);
    // Treated as new and modified, because the project no longer matches its file and saving over
    // that file would lose what follows the cut.
    EXPECT_TRUE(project.IsNew);
    EXPECT_TRUE(project.Modified);
    EXPECT_TRUE(project.FilePath.empty());
    // Save has no file to write over; Save as starts where the cut file is.
    EXPECT_FALSE(session.Save());
    // Compares the bytes to show that the refused Save did not touch the cut file.
    EXPECT_EQ(test::ReadBytes(scratch / "site b" / "cut.proj"), cut);
    EXPECT_EQ(session.DialogFolder(), scratch / "site b");
}

TEST_F(ProjectSessionTest, ARecoveredProjectIsTheModifiedProjectOfItsOwnFile) {
    ASSERT_TRUE(session.New({}));
    const auto kept = ProjectFile("kept.proj", {u"fixed.xml", u"bad.xml"});
    // Neither this folder nor the file exists yet; Recover must accept the path without reading
    // from it.
    const auto origin = scratch / "jobs" / "school.proj";
    valves.asked.clear();
    const OpenResult restored = session.Recover(kept, origin);
    EXPECT_EQ(restored.read, DocumentRead::Whole);
    ASSERT_TRUE(restored.valveFailure);
    EXPECT_EQ(valves.asked, (std::vector<Text>{u"", u"1", u"2"}));
    const TProject& project = session.Project();
    EXPECT_EQ(project.Name, u"kept.proj");
    EXPECT_FALSE(project.Branches[1].ValveOk);
    // The content comes from the kept file, but the path is the origin's, and the project counts
    // as modified since the origin does not hold this content.
    EXPECT_EQ(project.FilePath, FromPath(origin));
    EXPECT_FALSE(project.IsNew);
    EXPECT_TRUE(project.Modified);
    // Save writes the project's own file, never the kept one.
    std::filesystem::create_directories(origin.parent_path());
    // Taken before Save, as the reference that proves the kept file is not written.
    const std::string keptBytes = test::ReadBytes(kept);
    session.Project().Name = u"School";
    ASSERT_TRUE(session.Save());
    TProject saved;
    ASSERT_EQ(ReadProject(origin, saved), DocumentRead::Whole);
    EXPECT_EQ(saved.Name, u"School");
    EXPECT_EQ(test::ReadBytes(kept), keptBytes);

    // A kept new project stays new; a kept file that cannot be read changes nothing.
    ASSERT_EQ(session.Recover(kept, {}).read, DocumentRead::Whole);
    // An empty origin means that the kept project never had a file, so it is new again and has no
    // path.
    EXPECT_TRUE(session.Project().IsNew);
    EXPECT_TRUE(session.Project().Modified);
    EXPECT_TRUE(session.Project().FilePath.empty());
    const TProject before = session.Project();
    // An origin is given here as well, so a session that set the path before reading would show up
    // in the comparison.
    EXPECT_EQ(session.Recover(scratch / "missing.proj", origin).read, DocumentRead::NotRead);
    EXPECT_EQ(session.Project(), before);
}

TEST_F(ProjectSessionTest, SaveWritesTheFileOpenedByteForByteAndOnlyThenClearsModified) {
    // The byte E9 alone is not valid UTF-8. The project stores its path as text, so Save reaches
    // the same file only if that text keeps the byte through the conversion there and back.
    const std::string latin1 = "caf\xE9.proj"; // not UTF-8
    ASSERT_EQ(session.Open(ProjectFile(latin1, {u"a.xml"})).read, DocumentRead::Whole);
    session.Project().Name = u"renamed";
    session.Project().Modified = true;
    ASSERT_TRUE(session.Save());
    EXPECT_FALSE(session.Project().Modified);
    TProject reread;
    ASSERT_EQ(ReadProject(scratch / latin1, reread), DocumentRead::Whole);
    EXPECT_EQ(reread.Name, u"renamed");

    std::filesystem::remove(scratch / latin1);
    std::filesystem::create_directory(scratch / latin1); // a folder cannot be replaced by the file
    session.Project().Modified = true;
    EXPECT_FALSE(session.Save());
    // A failed save must leave the mark, or the unsaved changes would pass for stored.
    EXPECT_TRUE(session.Project().Modified);
    EXPECT_FALSE(session.Project().IsNew);
}

TEST_F(ProjectSessionTest, SaveAsTakesTheNewPathOnlyWhenTheFileIsWritten) {
    ASSERT_TRUE(session.New({}));
    session.Project().Modified = true;
    // A folder of that name makes the write fail, the same way as in the test before.
    std::filesystem::create_directory(scratch / "taken.proj");
    EXPECT_FALSE(session.SaveAs(scratch / "taken.proj"));
    EXPECT_TRUE(session.Project().IsNew);
    EXPECT_TRUE(session.Project().Modified);
    EXPECT_TRUE(session.Project().FilePath.empty());

    ASSERT_TRUE(session.SaveAs(scratch / "mine.proj"));
    EXPECT_FALSE(session.Project().IsNew);
    EXPECT_FALSE(session.Project().Modified);
    EXPECT_EQ(session.Project().FilePath, FromPath(scratch / "mine.proj"));
    session.Project().Name = u"changed";
    // Shows that the path taken by SaveAs is the one Save now writes to.
    ASSERT_TRUE(session.Save());
    TProject reread;
    ASSERT_EQ(ReadProject(scratch / "mine.proj", reread), DocumentRead::Whole);
    EXPECT_EQ(reread.Name, u"changed");
}

TEST_F(ProjectSessionTest, TheDialogsStartInTheProjectsFolderElseWhereTheLastFileWas) {
    // No file has been opened or saved yet, so there is no folder to offer.
    EXPECT_TRUE(session.DialogFolder().empty());
    std::filesystem::create_directories(scratch / "site a");
    std::filesystem::create_directories(scratch / "site b");
    const auto first = ProjectFile("site a/first.proj", {u"a.xml"});
    ASSERT_EQ(session.Open(first).read, DocumentRead::Whole);
    EXPECT_EQ(session.DialogFolder(), scratch / "site a");
    // A file that cannot be read was not opened: the folder stays.
    EXPECT_EQ(session.Open(scratch / "site b" / "missing.proj").read, DocumentRead::NotRead);
    EXPECT_EQ(session.DialogFolder(), scratch / "site a");
    // A new project has no folder of its own: the last file's is taken.
    ASSERT_TRUE(session.New({}));
    EXPECT_EQ(session.DialogFolder(), scratch / "site a");
    ASSERT_TRUE(session.SaveAs(scratch / "site b" / "mine.proj"));
    // New drops the project's path again, so the folder below can only come from the last SaveAs,
    // which replaced the one remembered from Open.
    ASSERT_TRUE(session.New({}));
    EXPECT_EQ(session.DialogFolder(), scratch / "site b");
}

} // namespace
} // namespace tarvio
