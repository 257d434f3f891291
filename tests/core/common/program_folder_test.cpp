#include "common/program_folder.h"
#include "common/text.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(CorrectProgramFolder, AppliesTheCorrectionsInOrder) {
    struct Case {
        std::u16string folder;
        std::u16string corrected;
    };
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
    SetProgramFolder("/opt/tarvio/");
    EXPECT_EQ(ProgramFile(u"Valves/manflist.xml"),
              std::filesystem::path("/opt/tarvio/Valves/manflist.xml"));
    EXPECT_EQ(ProgramFile(u"new.proj"), std::filesystem::path("/opt/tarvio/new.proj"));
}

} // namespace
} // namespace tarvio
