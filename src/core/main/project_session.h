#pragma once

#include "core/common/error.h"
#include "core/documents/document_read.h"
#include "core/documents/document_source.h"
#include "core/project/project.h"
#include "core/project/slot_valve_check.h"
#include "core/valves/catalogue_valve_check.h"
#include "core/valves/valve.h"

#include <filesystem>
#include <optional>

namespace tarvio {

// Whether Open works out the valve flags; a plain copy of a file has no use for them.
enum class ValveFlags { Refresh, Skip };

// What Open gave.
struct OpenResult {
    // NotRead when the file could not be read, and Incomplete for a file that ends before its
    // end: the session is then as it was, unless Open was told to take such a file.
    DocumentRead read = DocumentRead::NotRead;
    // The error of the first valve document that held one (that valve counts as one that cannot
    // be loaded), for the caller to show once, after the opened project.
    std::optional<Error> valveFailure;
};

// The open project with its FilePath, IsNew and Modified, and the rules by which New, Open, Save
// and Save as change them: each either changes the project and its flags together or leaves
// both as they were. The window adds its dialogs and drawing, the command line its arguments.
class ProjectSession {
public:
    // The valve flags come from the catalogue, each slot's valve loaded into one of the
    // session's own.
    ProjectSession();
    // The valve flags come from the check given, which must outlive the session.
    explicit ProjectSession(SlotValveCheck& valves);
    ProjectSession(const ProjectSession&) = delete;
    ProjectSession& operator=(const ProjectSession&) = delete;

    const TProject& Project() const { return project_; }
    // For the branch commands and the pages, which mark the project modified themselves.
    TProject& Project() { return project_; }

    // A new project from the template, its slots 0 and 1 with the valve given; new and not
    // modified. False when the template cannot be read: the project is then an empty one, never
    // the one open before.
    bool New(const ValveSelection& valve);

    // Reads the file into a copy of the open project, works out the copy's valve flags, and only
    // then makes it the open project, with the file's path, neither new nor modified. A file that
    // cannot be read changes nothing, and neither does the error that a document raises. A file
    // that ends before its end changes nothing either, unless it is to be taken: then what it
    // holds is opened without a file, as a new project that is modified, so that no save
    // writes over the cut file unasked.
    OpenResult Open(const DocumentSource& document, ValveFlags flags = ValveFlags::Refresh,
                    IncompleteFile incomplete = IncompleteFile::Refuse);

    // Opens a project kept for a run that did not end by closing, as Open would, as the
    // project of the file it belongs to (a new project for none) that is modified, so that its
    // changes are still to be saved. What a cut file holds is taken. A file that cannot be read
    // changes nothing.
    OpenResult Recover(const std::filesystem::path& kept, const std::filesystem::path& origin);

    // Writes the project to its FilePath; then it is not modified. False, with nothing changed,
    // when the file cannot be written.
    bool Save();

    // Writes the project to the file given (its name settled by the caller); then that is its
    // FilePath and it is neither new nor modified. False, with path and flags as they were, when
    // the file cannot be written.
    bool SaveAs(const std::filesystem::path& file);

    // Where the open and save dialogs start: the open project's folder, else the folder of the
    // last file opened or saved in this session; empty before any.
    std::filesystem::path DialogFolder() const;

private:
    TValve catalogueValve_;
    CatalogueValveCheck catalogue_{catalogueValve_};
    SlotValveCheck& valves_;
    TProject project_;
    // The room the next read makes its copy in, holding whatever the last one left: a read then
    // reuses the texts of its slots instead of making them anew.
    TProject spare_;
    // The file as Open or Save as was given it, byte for byte; FilePath is its text.
    std::filesystem::path file_;
    std::filesystem::path lastFile_;
};

} // namespace tarvio
