// A save killed at any point leaves the old file or the new one under the target's name, never
// a mix or a part. POSIX only: the save runs in a child process that is killed with SIGKILL.
#ifndef _WIN32

#include "core/common/number.h"
#include "core/documents/ini_file.h"
#include "core/project/project_file.h"
#include "core/records/record_file.h"
#include "core/settings/settings.h"
#include "support/test_folders.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tarvio {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Fixed, so that CI time is bounded and a failure comes back with the same kill points.
constexpr unsigned kSeed = 20240613;
constexpr int kKillsPerDocument = 25;

TProject LargeProject(const std::u16string& name) {
    TProject project;
    project.Name = name;
    project.Branch_Count = kMaxBranches;
    for (size_t slot = 0; slot < kBranchSlots; ++slot) {
        TBranch& branch = project.Branches[slot];
        branch.Name = name + u" branch " + FormatInt(static_cast<int64_t>(slot)) + Text(200, u'x');
        branch.Manufacturer = u"Brennvik";
        branch.Valve = u"BV-S DN15.xml";
        branch.Request_Flow = 100.0 + static_cast<double>(slot);
        branch.Presetting = 2.5;
    }
    return project;
}

RecordModel LargeRecord(const std::u16string& place) {
    RecordModel record;
    record.RecordTexts.Place = place;
    record.RecordCount = kMaxRecordSamples;
    for (int32_t i = 0; i < kMaxRecordSamples; ++i)
        record.RecordSet[i] = TZaznamData{u"7.3.2014", FormatInt(i), u"12500.5", u"352.1", u"45.2"};
    return record;
}

// Unknown keys the settings keep, so that their file takes a while to write.
void WriteSettingsWithForeignKeys(const fs::path& file, int32_t flowUnit) {
    IniFile ini;
    for (int32_t i = 0; i < 3000; ++i)
        ini.WriteString(u"Foreign", u"Key" + FormatInt(i), Text(40, u'v'));
    ini.WriteInteger(u"Units", u"Flow", flowUnit);
    ASSERT_TRUE(ini.Save(file));
}

// The bytes a save gives when it runs to its end over the old file.
std::string FinishedSave(const fs::path& target, const std::string& oldBytes,
                         const std::function<bool(const fs::path&)>& save) {
    test::WriteBytes(target, oldBytes);
    EXPECT_TRUE(save(target));
    return test::ReadBytes(target);
}

// Runs the save in a child and kills it once the delay has passed since it started.
void KillSaveAfter(const std::function<bool(const fs::path&)>& save, const fs::path& target,
                   std::chrono::microseconds delay) {
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(started[0]);
        const char byte = 1;
        if (::write(started[1], &byte, 1) != 1)
            ::_exit(2);
        save(target);
        ::_exit(0);
    }
    ::close(started[1]);
    char byte = 0;
    EXPECT_EQ(::read(started[0], &byte, 1), 1);
    ::close(started[0]);
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

// Files beside the target are only the saves' temporaries, never under the target's name.
void ExpectOnlyTemporariesBeside(const fs::path& target) {
    const std::string prefix = target.filename().string() + ".";
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name == target.filename().string())
            continue;
        EXPECT_TRUE(name.starts_with(prefix) && name.ends_with(".part")) << name;
    }
}

// Kills the save at pseudo-random points over about the time one save takes.
void ExpectOldOrNewAfterEachKill(const fs::path& target, const std::string& oldBytes,
                                 const std::function<bool(const fs::path&)>& save) {
    const auto begin = Clock::now();
    const std::string newBytes = FinishedSave(target, oldBytes, save);
    const auto saveTime =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begin);
    ASSERT_NE(newBytes, oldBytes);

    std::mt19937 random(kSeed);
    std::uniform_int_distribution<long> delays(0, saveTime.count() * 3 / 2);
    int oldSeen = 0;
    for (int kill = 0; kill < kKillsPerDocument; ++kill) {
        test::WriteBytes(target, oldBytes);
        KillSaveAfter(save, target, std::chrono::microseconds(delays(random)));
        const std::string bytes = test::ReadBytes(target);
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes)
            << "kill " << kill << ": " << bytes.size() << " bytes, neither the old file ("
            << oldBytes.size() << ") nor the new one (" << newBytes.size() << ")";
        oldSeen += bytes == oldBytes;
    }
    ExpectOnlyTemporariesBeside(target);
    // The next save replaces the target whatever the kills left beside it.
    test::WriteBytes(target, oldBytes);
    ASSERT_TRUE(save(target));
    EXPECT_EQ(test::ReadBytes(target), newBytes);
    std::cout << target.filename() << ": " << oldSeen << " of " << kKillsPerDocument
              << " kills left the old file\n";
}

TEST(SaveCrash, KilledProjectSaveLeavesTheOldOrTheNewProject) {
    test::ScratchFolder scratch;
    TProject old = LargeProject(u"old");
    ASSERT_TRUE(WriteProject(scratch / "plant.proj", old));
    const std::string oldBytes = test::ReadBytes(scratch / "plant.proj");
    ExpectOldOrNewAfterEachKill(scratch / "plant.proj", oldBytes, [](const fs::path& target) {
        TProject project = LargeProject(u"new");
        return WriteProject(target, project);
    });
}

TEST(SaveCrash, KilledRecordSaveLeavesTheOldOrTheNewRecord) {
    test::ScratchFolder scratch;
    ASSERT_TRUE(WriteRecordFile(scratch / "night.reco", LargeRecord(u"old")));
    const std::string oldBytes = test::ReadBytes(scratch / "night.reco");
    ExpectOldOrNewAfterEachKill(scratch / "night.reco", oldBytes, [](const fs::path& target) {
        return WriteRecordFile(target, LargeRecord(u"new"));
    });
}

TEST(SaveCrash, KilledSettingsSaveLeavesTheOldOrTheNewSettings) {
    test::ScratchFolder scratch;
    WriteSettingsWithForeignKeys(scratch / "QorbelTarvio.ini", 1);
    const std::string oldBytes = test::ReadBytes(scratch / "QorbelTarvio.ini");
    ExpectOldOrNewAfterEachKill(scratch / "QorbelTarvio.ini", oldBytes, [](const fs::path& target) {
        Settings settings;
        settings.flowUnit = 4;
        settings.records.place = u"Riser 3";
        return SaveSettings(target, settings);
    });
}

} // namespace
} // namespace tarvio

#endif
