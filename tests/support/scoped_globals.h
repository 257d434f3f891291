#pragma once

#include "core/common/program_folder.h"
#include "core/common/user_locale.h"
#include "core/lang/message_catalogue.h"
#include "core/records/record_header.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "core/valves/process_valves.h"
#include "core/valves/valve.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace tarvio::test {

// Guards for the values the whole program shares. A test changes such a value only through one
// of them: the value is saved when the guard is made and put back when it goes, also when an
// assertion has failed half way.

// CurrentPressure, whole (its unit and its scratch value).
class ScopedPressureUnit {
public:
    ScopedPressureUnit() : saved_(CurrentPressure) {}
    explicit ScopedPressureUnit(PressureUnit unit) : ScopedPressureUnit() {
        CurrentPressure.unit = unit;
    }
    ~ScopedPressureUnit() { CurrentPressure = saved_; }
    ScopedPressureUnit(const ScopedPressureUnit&) = delete;
    ScopedPressureUnit& operator=(const ScopedPressureUnit&) = delete;

private:
    PressureValue saved_;
};

// CurrentFlow, whole (its unit and its scratch value).
class ScopedFlowUnit {
public:
    ScopedFlowUnit() : saved_(CurrentFlow) {}
    explicit ScopedFlowUnit(FlowUnit unit) : ScopedFlowUnit() { CurrentFlow.unit = unit; }
    ~ScopedFlowUnit() { CurrentFlow = saved_; }
    ScopedFlowUnit(const ScopedFlowUnit&) = delete;
    ScopedFlowUnit& operator=(const ScopedFlowUnit&) = delete;

private:
    FlowValue saved_;
};

// The user's number and date settings; made with a locale, that one holds until the guard goes.
class ScopedLocale {
public:
    ScopedLocale() : saved_(CurrentLocale()) {}
    explicit ScopedLocale(const UserLocale& locale) : ScopedLocale() { SetCurrentLocale(locale); }
    ~ScopedLocale() { SetCurrentLocale(saved_); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    UserLocale saved_;
};

// The program folder, or the running program's own folder when none was set.
class ScopedProgramFolder {
public:
    ScopedProgramFolder() : saved_(ProgramFolderOverride()) {}
    explicit ScopedProgramFolder(const std::filesystem::path& folder) : ScopedProgramFolder() {
        SetProgramFolder(folder);
    }
    ~ScopedProgramFolder() {
        if (saved_)
            SetProgramFolder(*saved_);
        else
            ResetProgramFolder();
    }
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

private:
    std::optional<std::filesystem::path> saved_;
};

// The message catalogue, whole: its language index, the current language and its table.
class ScopedMessageCatalogue {
public:
    ScopedMessageCatalogue() : saved_(CopyOfCatalogue()) {}
    explicit ScopedMessageCatalogue(int language) : ScopedMessageCatalogue() {
        SetCurrentLanguage(language);
    }
    ~ScopedMessageCatalogue() { RestoreCatalogue(std::move(saved_)); }
    ScopedMessageCatalogue(const ScopedMessageCatalogue&) = delete;
    ScopedMessageCatalogue& operator=(const ScopedMessageCatalogue&) = delete;

private:
    CatalogueState saved_;
};

// One of the shared valves (ProjectValve, CurrentValve, RecordValve2), whole.
class ScopedValve {
public:
    explicit ScopedValve(TValve& valve) : valve_(valve), saved_(valve) {}
    ~ScopedValve() { valve_ = saved_; }
    ScopedValve(const ScopedValve&) = delete;
    ScopedValve& operator=(const ScopedValve&) = delete;

private:
    TValve& valve_;
    TValve saved_;
};

// The record header of the run, whole.
class ScopedRecordHeader {
public:
    ScopedRecordHeader() : saved_(RecordHeader) {}
    ~ScopedRecordHeader() { RecordHeader = saved_; }
    ScopedRecordHeader(const ScopedRecordHeader&) = delete;
    ScopedRecordHeader& operator=(const ScopedRecordHeader&) = delete;

private:
    TRecordHeader saved_;
};

} // namespace tarvio::test
