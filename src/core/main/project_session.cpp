/*
 * Carries the open project through New, Open, Recover, Save and Save as, keeping its flags and its
 * path in step with the file. Reading goes into a spare project that is moved over the open one as
 * the last stage, so a failed read leaves the open project alone. Saving changes flags and paths
 * only once the file is written.
 */
#include "core/main/project_session.h"

#include "core/project/project_file.h"

#include <utility>

namespace tarvio {

// The reference is bound to the session's own member, so a copied session would still use the
// catalogue of the first.
ProjectSession::ProjectSession() : valves_(catalogue_) {}

ProjectSession::ProjectSession(SlotValveCheck& valves) : valves_(valves) {}

bool ProjectSession::New(const ValveSelection& valve) {
    const bool made = NewProject(project_, valve);
    if (!made)
        project_ = TProject{};
    project_.IsNew = true;
    project_.Modified = false;
    file_.clear();
    return made;
}

OpenResult ProjectSession::Open(const DocumentSource& document, ValveFlags flags,
                                IncompleteFile incomplete) {
    const std::filesystem::path& file = document.File();
    TProject& read = spare_;
    OpenResult result{ReadProjectCopy(document, project_, read), std::nullopt};
    const bool whole = result.read == DocumentRead::Whole;
    const bool taken =
        result.read == DocumentRead::Incomplete && incomplete == IncompleteFile::Take;
    if (!whole && !taken)
        return result;
    // Done while the open project is still untouched: an error raised here leaves it, its flags
    // and both paths as they were.
    if (flags == ValveFlags::Refresh)
        result.valveFailure = RefreshValveFlags(read, valves_);
    read.FilePath = whole ? FromPath(file) : Text();
    read.IsNew = !whole;
    read.Modified = !whole;
    project_ = std::move(read);
    // A cut file that is taken leaves no file to save to, yet it is remembered below, so the
    // dialogs still start in its folder.
    file_ = whole ? file : std::filesystem::path();
    lastFile_ = file;
    return result;
}

OpenResult ProjectSession::Recover(const std::filesystem::path& kept,
                                   const std::filesystem::path& origin) {
    TProject& read = spare_;
    OpenResult result{ReadProjectCopy(kept, project_, read), std::nullopt};
    // Unlike Open, this turns back for an unread file alone; an incomplete one goes on and is
    // opened.
    if (result.read == DocumentRead::NotRead)
        return result;
    result.valveFailure = RefreshValveFlags(read, valves_);
    read.FilePath = FromPath(origin);
    read.IsNew = origin.empty();
    read.Modified = true;
    project_ = std::move(read);
    file_ = origin;
    if (!origin.empty())
        lastFile_ = origin;
    return result;
}

bool ProjectSession::Save() {
    // Writes to the path as it was given and not to its text in FilePath. It is empty for a new
    // project, which needs SaveAs first.
    if (!WriteProject(file_, project_))
        return false;
    project_.Modified = false;
    return true;
}

bool ProjectSession::SaveAs(const std::filesystem::path& file) {
    if (!WriteProject(file, project_))
        return false;
    file_ = file;
    lastFile_ = file;
    project_.FilePath = FromPath(file);
    project_.IsNew = false;
    project_.Modified = false;
    return true;
}

std::filesystem::path ProjectSession::DialogFolder() const {
    // A new project has no file of its own, so the last one used gives the folder; with neither,
    // the parent of an empty path is empty too.
    const std::filesystem::path& file = file_.empty() ? lastFile_ : file_;
    return file.parent_path();
}

} // namespace tarvio
