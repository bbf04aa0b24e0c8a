#pragma once
// The kinds of the component tree's items and what each kind allows. An item carries
// its kind only through its image: kind k shows image 2k, and 2k + 1 when selected.

namespace memberbrowser {

namespace CTreeNode {

// The codes a node object answers with (63: no kind).
enum Code {
    CFLOOR = 0,
    CBUILD = 1,
    CCOMPONENT = 2,
    CXIAOLEI = 4,
    CPICCOM = 5,
    CDALEI = 6,
    CUSERFLOD = 7,
    CACCPICCOM = 8,
    CEMPTY = 63
};

// One kind: sixteen fixed answers; the base answers no to all.
class CNode {
public:
    explicit CNode(int kind) : m_nKind(kind) {}
    virtual ~CNode() = default;
    virtual bool CanNewComponent() const { return false; }
    virtual bool CanDragMove() const { return false; }
    virtual bool CanDelete() const { return false; }
    virtual bool CanNewFolder() const { return false; }
    virtual bool CanRename() const { return false; }
    virtual bool IsCountEditable() const { return false; }
    virtual bool ShowsCount() const { return false; }
    virtual bool ShowsArea() const { return false; }
    virtual bool ShowsWeight() const { return false; }
    virtual bool CanCopyInPlace() const { return false; }
    virtual bool CanAddMaterial() const { return false; }
    virtual bool IsComponentNode() const { return false; }
    virtual bool IsGroupNode() const { return false; }
    virtual bool CanCopy() const { return false; }
    virtual bool CanCut() const { return false; }
    virtual bool CanMoveUpDown() const { return false; }

    int m_nKind;
};

}  // namespace CTreeNode

// The node object of a kind code; every code outside 0 to 8 (and 3) answers as empty.
const CTreeNode::CNode& GetNodeKind(int kind);

// The kind of a tree item from its image.
inline int KindOfImage(int image) { return image / 2; }

bool CanNewComponent(int kind);
bool CanDragMove(int kind);
bool CanDelete(int kind);
bool CanNewFolder(int kind);
bool CanRename(int kind);
bool IsCountEditable(int kind);
bool ShowsCount(int kind);
bool ShowsArea(int kind);
bool ShowsWeight(int kind);
bool CanCopyInPlace(int kind);
bool CanAddMaterial(int kind);
bool CanCopy(int kind);
bool CanCut(int kind);
bool CanMoveUpDown(int kind);

}  // namespace memberbrowser
