#pragma once
// The frame tree the user-defined data holds, and its part of the archive.

#include <cstdint>
#include <vector>

#include "mfc/archive.h"
#include "mfc/cstring.h"

namespace customdefs {

struct FrameNode {
    int32_t id = 0;
    int32_t parent = 0;  // 0: the root
    int kind = 0;
    CString name;
    CString points;  // TAB-separated x and y values
    int mezzanineType = 0;
    double h = 0;
    double h1 = 0;
    CString list1;
    CString list2;
};

struct FrameTree {
    std::vector<FrameNode> nodes;  // creation order: parents first, children in order
    int32_t nextId = 1;

    FrameNode* Find(long id);
    // Whether a frame or span other than `except` has the name.
    bool NameUsed(const CString& name, long except = 0) const;
};

FrameTree& HeldFrames();

// The frame section after the named texts: nothing when the tree is empty.
void StoreFrames(CArchive& archive, const FrameTree& tree);
// Reads the section when the archive holds one; an empty tree when it ends here.
FrameTree LoadFrames(CArchive& archive);

}  // namespace customdefs
