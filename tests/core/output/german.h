#pragma once

#include "core/lang/message_catalogue.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <filesystem>

namespace tarvio::test {

// German texts for one test, from a copy of the shipped language folder (loading a language
// rewrites its to-do file); the program folder and the catalogue come back when the test ends.
class German {
public:
    German() : folder_(Copied(scratch_)) {
        LoadLanguageIndex();
        SetCurrentLanguage(1);
        LoadTranslationTable();
    }

private:
    static std::filesystem::path Copied(const ScratchFolder& scratch) {
        std::filesystem::copy(BuiltProgramFolder() / "language", scratch / "language");
        return scratch.Path() / "";
    }

    ScratchFolder scratch_;
    ScopedProgramFolder folder_;
    ScopedMessageCatalogue catalogue_;
};

} // namespace tarvio::test
