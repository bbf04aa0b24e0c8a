/*
 * Answers what may be done with a tree item, judged by its kind. Each class overrides just the
 * questions its kind says yes to, GetNodeKind turns a code into one shared object, and the free
 * functions at the end put one question each to that object. An item showing image 5, for example,
 * has kind 5 / 2 = 2 and is answered by CCOMPONENTNode. The objects are const and hold nothing but
 * their code.
 */
#include "tree_nodes.h"

#include <array>

namespace memberbrowser {

namespace CTreeNode {
namespace {

class CFLOORNode : public CNode {
public:
    CFLOORNode() : CNode(CFLOOR) {}
};

class CBUILDNode : public CNode {
public:
    CBUILDNode() : CNode(CBUILD) {}
};

// Keeps every answer at no, which makes it the fallback for codes without a kind: an unknown item
// allows nothing.
class CEMPTYNode : public CNode {
public:
    CEMPTYNode() : CNode(CEMPTY) {}
};

class CDALEINode : public CNode {
public:
    CDALEINode() : CNode(CDALEI) {}
    bool IsGroupNode() const override { return true; }
};

// Takes new components and folders and can be copied, but not cut, renamed, deleted or dragged, so
// the item itself stays where it is.
class CXIAOLEINode : public CNode {
public:
    CXIAOLEINode() : CNode(CXIAOLEI) {}
    bool CanNewComponent() const override { return true; }
    bool CanNewFolder() const override { return true; }
    bool IsGroupNode() const override { return true; }
    bool CanCopy() const override { return true; }
};

// Unlike CXIAOLEINode, this group can itself be renamed, dragged, cut and deleted, and it has an
// editable count. It shows no weight or area.
class CUSERFLODNode : public CNode {
public:
    CUSERFLODNode() : CNode(CUSERFLOD) {}
    bool CanNewComponent() const override { return true; }
    bool CanDragMove() const override { return true; }
    bool CanDelete() const override { return true; }
    bool CanNewFolder() const override { return true; }
    bool CanRename() const override { return true; }
    bool IsCountEditable() const override { return true; }
    bool ShowsCount() const override { return true; }
    bool CanCopyInPlace() const override { return true; }
    bool IsGroupNode() const override { return true; }
    bool CanCopy() const override { return true; }
    bool CanCut() const override { return true; }
};

class CCOMPONENTNode : public CNode {
public:
    CCOMPONENTNode() : CNode(CCOMPONENT) {}
    bool CanDragMove() const override { return true; }
    bool CanDelete() const override { return true; }
    bool CanRename() const override { return true; }
    bool IsCountEditable() const override { return true; }
    bool ShowsCount() const override { return true; }
    bool ShowsArea() const override { return true; }
    bool ShowsWeight() const override { return true; }
    bool CanCopyInPlace() const override { return true; }
    bool CanAddMaterial() const override { return true; }
    bool IsComponentNode() const override { return true; }
    bool CanCopy() const override { return true; }
    bool CanCut() const override { return true; }
    bool CanMoveUpDown() const override { return true; }
};

// Shows the same figures as CCOMPONENTNode, but its count is read-only and it cannot be renamed,
// dragged, copied or cut. Deleting, adding material and moving up or down remain.
class CPICCOMNode : public CNode {
public:
    CPICCOMNode() : CNode(CPICCOM) {}
    bool CanDelete() const override { return true; }
    bool ShowsCount() const override { return true; }
    bool ShowsArea() const override { return true; }
    bool ShowsWeight() const override { return true; }
    bool CanAddMaterial() const override { return true; }
    bool IsComponentNode() const override { return true; }
    bool CanMoveUpDown() const override { return true; }
};

// Display only: it shows count, area and weight, and no command is allowed on it.
class CACCPICCOMNode : public CNode {
public:
    CACCPICCOMNode() : CNode(CACCPICCOM) {}
    bool ShowsCount() const override { return true; }
    bool ShowsArea() const override { return true; }
    bool ShowsWeight() const override { return true; }
};

}  // namespace
}  // namespace CTreeNode

const CTreeNode::CNode& GetNodeKind(int kind) {
    using namespace CTreeNode;
    // Made once, indexed by code; static objects, so the module's unload frees them.
    static const CFLOORNode floorNode;
    static const CBUILDNode buildNode;
    static const CCOMPONENTNode componentNode;
    static const CEMPTYNode emptyNode;
    static const CXIAOLEINode xiaoleiNode;
    static const CPICCOMNode piccomNode;
    static const CDALEINode daleiNode;
    static const CUSERFLODNode userFolderNode;
    static const CACCPICCOMNode accPiccomNode;
    // The position in the table is the code, so a new kind must be placed at its own number; a
    // wrong order still compiles and gives items another kind's permissions. Slot 3, which Code
    // leaves out, holds the empty node to keep 4 to 8 in place.
    static const std::array<const CNode*, 9> table = {&floorNode, &buildNode,      &componentNode,
                                                      &emptyNode, &xiaoleiNode,    &piccomNode,
                                                      &daleiNode, &userFolderNode, &accPiccomNode};
    // Codes such as -1, 9 and CEMPTY (63) end here. The object returned reports 63 in m_nKind, not
    // the code that was asked for.
    if (kind < 0 || kind >= static_cast<int>(table.size())) return emptyNode;
    return *table[static_cast<std::size_t>(kind)];
}

// These take a kind, not an image: pass an image through KindOfImage first. IsGroupNode and
// IsComponentNode have no such shortcut and are asked of the node object.
bool CanNewComponent(int kind) { return GetNodeKind(kind).CanNewComponent(); }
bool CanDragMove(int kind) { return GetNodeKind(kind).CanDragMove(); }
bool CanDelete(int kind) { return GetNodeKind(kind).CanDelete(); }
bool CanNewFolder(int kind) { return GetNodeKind(kind).CanNewFolder(); }
bool CanRename(int kind) { return GetNodeKind(kind).CanRename(); }
bool IsCountEditable(int kind) { return GetNodeKind(kind).IsCountEditable(); }
bool ShowsCount(int kind) { return GetNodeKind(kind).ShowsCount(); }
bool ShowsArea(int kind) { return GetNodeKind(kind).ShowsArea(); }
bool ShowsWeight(int kind) { return GetNodeKind(kind).ShowsWeight(); }
bool CanCopyInPlace(int kind) { return GetNodeKind(kind).CanCopyInPlace(); }
bool CanAddMaterial(int kind) { return GetNodeKind(kind).CanAddMaterial(); }
bool CanCopy(int kind) { return GetNodeKind(kind).CanCopy(); }
bool CanCut(int kind) { return GetNodeKind(kind).CanCut(); }
bool CanMoveUpDown(int kind) { return GetNodeKind(kind).CanMoveUpDown(); }

}  // namespace memberbrowser
