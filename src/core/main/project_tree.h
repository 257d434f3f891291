#pragma once

#include "core/common/text.h"
#include "core/project/project.h"

#include <cstdint>
#include <vector>

namespace tarvio {

// One node of the project tree. The tree is held as its nodes in tree order, each node before
// its children, so that a node's index is its absolute index in the tree.
struct TreeLine {
    Text text;
    int level = 0; // 0 for the root
    bool hasChildren = false;
};

// The project tree as the window shows it, in the current units and language: the project's
// lines, the common valve group when the project has one, and one group per branch.
std::vector<TreeLine> ProjectTreeLines(const TProject& project);

// The branch that a click on the node at the given index selects; 0 for the project (the root,
// a project line, the common valve group and its lines, or no node at all).
int32_t BranchOfNode(const std::vector<TreeLine>& lines, int index, bool useMainValve);

// The node that shows the selection: the group of the branch given, or the root for the project
// (0, or a branch the tree does not hold). A click on it selects that branch again.
int NodeOfBranch(const std::vector<TreeLine>& lines, int32_t branch, bool useMainValve);

} // namespace tarvio
