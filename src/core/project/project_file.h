#pragma once

#include "core/documents/document_read.h"
#include "core/documents/document_source.h"
#include "core/documents/xml_save.h"
#include "core/project/project.h"

#include <filesystem>

namespace tarvio {

// Reads a project file into the project. NotRead when the file cannot be opened, its first line
// does not name "xml", or its root element never opened or is not a Project. Elements missing
// from the file keep the project's values. A file that ends before the root's closing tag is
// Incomplete, and taken only when asked for. On NotRead, on a refused incomplete file, and when
// the document raises its error (a value that is not an integer, a Branch_Count below 0, each
// placed at its element), the project is left exactly as it was.
DocumentRead ReadProject(const DocumentSource& document, TProject& project,
                         IncompleteFile incomplete = IncompleteFile::Refuse);
// As ReadProject, into a copy for the caller to take or throw away: once the file opens as a
// document, read is made a copy of the project (in the room it already has) and the file is read
// over it; Incomplete never refuses. The project itself is never changed. What read holds on
// NotRead, and when the document raises, is of no use.
DocumentRead ReadProjectCopy(const DocumentSource& document, const TProject& project,
                             TProject& read);

// Writes the project in the fixed element order. True only when the whole file was written and
// replaced the previous one (which otherwise stays untouched); clearing Modified is the caller's.
bool WriteProject(const std::filesystem::path& path, const TProject& project);
// As WriteProject, through the writer given (tests inject failing streams).
bool WriteProject(CXmlSave& xml, const std::filesystem::path& path, const TProject& project);

// New project from the template "new.proj" of the program folder, with slots 0 and 1 freshly
// initialised with the valve. False, with the project as it was, when the template cannot be
// read whole.
bool NewProject(TProject& project, const ValveSelection& valve);

} // namespace tarvio
