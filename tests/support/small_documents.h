#pragma once

#include "core/project/project_file.h"
#include "core/records/record_file.h"
#include "support/quick_record_writer.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tarvio::test {

// Written by the program's own writers into the folder: "school.proj", a project of one branch;
// "night.reco", a record of one sample; "risers.qrec", one quick record. For commands that need
// a document of each kind, whatever it holds.
inline void WriteSmallDocuments(const std::filesystem::path& folder) {
    TProject project;
    project.Branch_Count = 1;
    project.Branches[1].Name = u"Riser 1";
    ASSERT_TRUE(WriteProject(folder / "school.proj", project));
    RecordModel record;
    record.RecordCount = 1;
    record.RecordSet[0] = {u"7.3.2014", u"10:00:00", u"10000", u"300", u"20"};
    ASSERT_TRUE(WriteRecordFile(folder / "night.reco", record));
    TQRecords reading;
    reading.Description = u"Riser 1";
    ASSERT_TRUE(WriteQuickRecords(folder / "risers.qrec", {reading}));
}

} // namespace tarvio::test
