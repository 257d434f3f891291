/*
 * Checks how a program folder's text is corrected and how the folder in use is set, reset and
 * restored. CorrectProgramFolder works on its arguments alone, so tables of input and result cover
 * it. The other tests change one shared setting that ProgramFolder, ProgramFile and
 * ProgramFolderOverride read, so each begins with a ScopedProgramFolder that puts the earlier
 * state back at the end of its scope.
 */
#include "core/common/executable_path.h"
#include "core/common/program_folder.h"
#include "core/common/text.h"
#include "support/scoped_globals.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace tarvio {
namespace {

TEST(CorrectProgramFolder, AppliesTheCorrectionsInOrder) {
    struct Case {
        std::u16string folder;
        std::u16string corrected;
    };
    // The build folder is cut out as plain text and by exact case: "C:\X\Win32\Debugger\" without
    // "\Win32\Debug" is "C:\Xger\", while "win32\debug" stays. Of the "." folders, the first goes
    // and so does one at the very end, so "C:\a\.\b\.\c\" keeps its second.
    const Case cases[] = {
        {u"C:\\Tarvio\\", u"C:\\Tarvio\\"},
        {u"C:\\Tarvio\\Win32\\Debug\\", u"C:\\Tarvio\\"},
        {u"C:\\Tarvio\\Win32\\Release\\", u"C:\\Tarvio\\"},
        {u"C:\\Tarvio\\.\\", u"C:\\Tarvio\\"},
        {u"C:\\Tarvio\\.\\bin\\", u"C:\\Tarvio\\bin\\"},
        // A folder whose own name ends in "." is a name, not the "." folder.
        {u"C:\\Tarvio\\bin.\\", u"C:\\Tarvio\\bin.\\"},
        {u"C:\\Tarvio\\bin..\\", u"C:\\Tarvio\\bin..\\"},
        {u"C:\\Tarvio\\bin.\\Win32\\Debug\\", u"C:\\Tarvio\\bin.\\"},
        {u"C:\\a\\.\\b\\.\\", u"C:\\a\\b\\"},
        {u"C:\\a\\.\\b\\.\\c\\", u"C:\\a\\b\\.\\c\\"},
        {u"C:\\X\\Win32\\Debug\\Win32\\Release\\", u"C:\\X\\"},
        {u"C:\\X\\Win32\\Debugger\\", u"C:\\Xger\\"},
        {u"C:\\X\\win32\\debug\\", u"C:\\X\\win32\\debug\\"},
        {u"\\.\\", u"\\"},
        {u"\\", u"\\"},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CorrectProgramFolder(c.folder, u'\\'), c.corrected) << ToUtf8(c.folder);
}

TEST(CorrectProgramFolder, UsesTheGivenSeparator) {
    struct Case {
        std::u16string folder;
        std::u16string corrected;
    };
    // With "/" as the separator a backslash is an ordinary unit, so the last case has no "."
    // folder to remove.
    const Case cases[] = {
        {u"/opt/tarvio/Win32/Debug/", u"/opt/tarvio/"},
        {u"/opt/app./", u"/opt/app./"},
        {u"/opt/app/./", u"/opt/app/"},
        {u"/opt/./app/", u"/opt/app/"},
        {u"/opt/app\\.\\", u"/opt/app\\.\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CorrectProgramFolder(c.folder, u'/'), c.corrected) << ToUtf8(c.folder);
}

TEST(ProgramFolder, DataFilesAreFoundBesideIt) {
    const test::ScopedProgramFolder folder("/opt/tarvio/");
    EXPECT_EQ(ProgramFile(u"Valves/manflist.xml"),
              std::filesystem::path("/opt/tarvio/Valves/manflist.xml"));
    EXPECT_EQ(ProgramFile(u"new.proj"), std::filesystem::path("/opt/tarvio/new.proj"));
}

TEST(ProgramFolder, ResetGoesBackToTheRunningProgramsFolder) {
    const test::ScopedProgramFolder guard("/opt/tarvio/");
    ResetProgramFolder();
    EXPECT_FALSE(ProgramFolderOverride());
    // Appending an empty name makes the path end in a separator, as "/opt/tarvio/" does.
    EXPECT_EQ(ProgramFolder(), ExecutablePath().parent_path() / "");
    EXPECT_EQ(ProgramFile(u"new.proj"), ExecutablePath().parent_path() / "new.proj");
}

TEST(ProgramFolder, AnEmptyPathIsRefusedAndChangesNothing) {
    const test::ScopedProgramFolder guard("/opt/tarvio/");
    EXPECT_THROW(SetProgramFolder({}), std::invalid_argument);
    EXPECT_EQ(ProgramFile(u"new.proj"), std::filesystem::path("/opt/tarvio/new.proj"));
}

TEST(ProgramFolder, AGuardPutsBackTheFolderItFound) {
    // Takes no folder of its own; it undoes the reset below when the test ends.
    const test::ScopedProgramFolder start;
    ResetProgramFolder();
    {
        const test::ScopedProgramFolder outer("/opt/a/");
        {
            const test::ScopedProgramFolder inner("/opt/b/");
            EXPECT_EQ(ProgramFolder(), std::filesystem::path("/opt/b/"));
        }
        EXPECT_EQ(ProgramFolder(), std::filesystem::path("/opt/a/"));
    }
    // The outer guard found no override, so it has to bring back that absence and not merely an
    // equal path.
    EXPECT_FALSE(ProgramFolderOverride());
}

} // namespace
} // namespace tarvio
