/*
 * Derives what the main window shows from the project's flags and the selection: which commands
 * are enabled, the title, and the file name for Save as. Nothing is kept between calls, so the
 * caller asks again after a change.
 */
#include "core/main/command_states.h"

#include "core/lang/translate.h"

namespace tarvio {

CommandStates ProjectCommandStates(const TProject& project, int32_t selectedBranch,
                                   bool pageChanged) {
    // An empty initialiser leaves each state at its default of false.
    if (pageChanged)
        return {};
    CommandStates states;
    states.newProject = true;
    states.openProject = true;
    states.save = project.Modified && !project.IsNew;
    states.saveAs = true;
    states.exportProject = !project.IsNew;
    states.openRecord = true;
    states.openQuickRecord = true;
    states.exit = true;
    states.addBranch = true;
    // With three branches, slot 0 allows none of these three, slot 1 no move up and slot 3 no move
    // down.
    states.deleteBranch = selectedBranch > 0;
    states.moveBranchUp = selectedBranch > 1;
    states.moveBranchDown = selectedBranch > 0 && selectedBranch < project.Branch_Count;
    states.print = true;
    states.units = true;
    states.language = true;
    return states;
}

Text WindowTitle(const TProject& project) {
    const Text title = Text(kProgramTitle) + u" - ";
    if (project.IsNew)
        return title + Translate(u"New project");
    return title + project.FilePath + (project.Modified ? u"*" : u"");
}

Text WithProjectExtension(Text path) {
    // Just these two spellings are recognised: "a.PROJ" stays, while "a.Proj" becomes
    // "a.Proj.proj".
    if (path.find(u".proj") == Text::npos && path.find(u".PROJ") == Text::npos)
        path += u".proj";
    return path;
}

} // namespace tarvio
