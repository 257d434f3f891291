#pragma once

#include "common/program_folder.h"
#include "lang/message_catalogue.h"
#include "support/test_folders.h"

#include <filesystem>

namespace tarvio::test {

// German texts for one test, from a copy of the shipped language folder (loading a language
// rewrites its to-do file); the program folder comes back when the test ends.
class German {
public:
    German() : folder_(ProgramFolder()) {
        std::filesystem::copy(BuiltProgramFolder() / "language", scratch_ / "language");
        SetProgramFolder(scratch_.Path() / "");
        LoadLanguageIndex();
        SetCurrentLanguage(1);
        LoadTranslationTable();
    }
    ~German() {
        SetCurrentLanguage(0);
        SetProgramFolder(folder_);
        LoadLanguageIndex();
    }
    German(const German&) = delete;
    German& operator=(const German&) = delete;

private:
    std::filesystem::path folder_;
    ScratchFolder scratch_;
};

} // namespace tarvio::test
