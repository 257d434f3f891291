#include "core/common/program_folder.h"
#include "core/lang/message_catalogue.h"
#include "core/lang/translate.h"
#include "support/platform.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <cstdlib>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace tarvio {
namespace {

#ifndef _WIN32
// The user who is not root and owns nothing here, to stand for a user of an installed program.
constexpr uid_t kNobody = 65534;

// Runs as a user for whom the folder is read-only: root writes anywhere, so it becomes nobody.
// Ends the process with 0 when the lookup went as it should.
[[noreturn]] void TranslateAsAUserWhoCannotWrite(const std::filesystem::path& languages) {
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
        std::_Exit(10);
    try {
        SetCurrentLanguage(1);
        LoadTranslationTable();
        if (Translate(u"Project saved") == u"Project saved")
            std::_Exit(11); // the translation was not there
        if (Translate(u"No entry for this text") != u"No entry for this text")
            std::_Exit(12);
        // What the program's end writes.
        WriteToDoFiles();
        for (const auto& entry : std::filesystem::directory_iterator(languages))
            if (entry.path().extension() == ".todo")
                std::_Exit(14);
    } catch (...) {
        std::_Exit(13);
    }
    std::_Exit(0);
}
#endif

TEST(ReadOnlyProgramFolder, TranslatesAndSkipsTheToDoFileWithoutAMessage) {
    TARVIO_POSIX_ONLY("fork and setuid");
#ifndef _WIN32
    test::ScratchFolder scratch;
    const auto folder = scratch / "program";
    std::filesystem::create_directories(folder);
    std::filesystem::copy(test::BuiltProgramFolder() / "language", folder / "language",
                          std::filesystem::copy_options::recursive);
    std::filesystem::permissions(scratch.Path(), std::filesystem::perms(0755));
    const auto languages = folder / "language";
    std::filesystem::permissions(languages, std::filesystem::perms(0555));
    test::ScopedProgramFolder programFolder(folder / "");
    test::ScopedMessageCatalogue catalogue;
    LoadLanguageIndex();

    // The death test's child, a fork, reports by its exit code.
    EXPECT_EXIT(TranslateAsAUserWhoCannotWrite(languages), testing::ExitedWithCode(0), "");
    std::filesystem::permissions(languages, std::filesystem::perms(0755));
#endif
}

} // namespace
} // namespace tarvio
