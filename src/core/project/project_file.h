#pragma once

#include "documents/xml_save.h"
#include "project/project.h"

#include <filesystem>

namespace tarvio {

// Reads a project file into the project. True when the file could be opened, its first line
// names "xml" and its root element opened. Elements missing from the file keep the project's
// values. On failure, and when a non-integer value raises the conversion error, the project is
// left exactly as it was.
bool ReadProject(const std::filesystem::path& path, TProject& project);

// Writes the project in the fixed element order. True only when the whole file was written and
// replaced the previous one (which otherwise stays untouched); then Modified := false.
bool WriteProject(const std::filesystem::path& path, TProject& project);
// As WriteProject, through the writer given (tests inject failing streams).
bool WriteProject(CXmlSave& xml, const std::filesystem::path& path, TProject& project);

// New project from the template "new.proj" of the program folder, with slots 0 and 1 freshly
// initialised with the valve. False, with the project as it was, when the template cannot be
// read.
bool NewProject(TProject& project, const ValveSelection& valve);

} // namespace tarvio
