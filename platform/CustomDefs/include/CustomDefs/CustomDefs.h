#pragma once
// The project's user-defined data ("userdef.dat"): named texts the user adds, and the
// portal frames of the frame wizard: a folder of frames, each an ordered row of spans,
// each span with its outline (a point list) and its mezzanine. All of it is kept in one
// archive.
//
// Archive layout:
//   - a count (the class library's count form), then per entry the name and the value
//     as archive texts;
//   - only when frames are held: the tag "PVFR" (four bytes), a WORD version (1), a
//     LONG next id, a count of nodes, then per node in creation order (a parent before
//     its children, children in their order): LONG id, LONG parent id (0: the root),
//     WORD kind (7 folder, 5 frame, 6 span), the name, the point list, WORD mezzanine
//     type (0 to 4), double H, double H1, the two bay-length lists (all texts in the
//     archive's text form).
// A file of named texts alone (the older form) still reads, with no frames. A node that
// breaks the tree (an id used twice or not below the next id, a parent not read before
// it or of the wrong kind, a name used twice among frames and spans, a mezzanine type
// outside 0 to 4 or a height that is not finite) makes the file unreadable.

#include "mfc/archive.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CFaceUserDef {
public:
    CFaceUserDef() = delete;

    // The node kinds of the frame tree; names are looked up in category 7 for frames
    // and spans alike, so they are unique among both.
    enum : int { kFrame = 5, kSpan = 6, kFrameFolder = 7 };

    // Loads (replacing what is held) or stores the definitions and frames. Archive
    // exceptions of a damaged file reach the caller; what was held then stays.
    static void Serialize(CArchive& archive);
    // Forgets the definitions and frames (a project without user data).
    static void Clear();

    // The definitions held, as alternating names and values.
    static void GetDefinitions(CStringArray& namesAndValues);
    static void SetDefinitions(const CStringArray& namesAndValues);

    // ---- the frame tree ----

    // The id of the first folder of that kind; negative when there is none.
    static long getFoldProp(int kind);
    // A new folder under the root (parent 0); its id, negative when refused.
    static long FoldNew(long parent, int kind, const CString& name);
    // A new frame under a folder or span under a frame; its id, negative when refused.
    // A frame takes the name asked for, or when that is used the first free one with a
    // higher trailing number ("GJ1", "GJ2", ...); a span is named after its frame, "-"
    // and its position.
    static long TreeNew(long parent, int kind, const CString& name);
    // Removes the node with everything below it; false when there is no such node.
    static bool TreeDel(long id);
    // False when there is no such node or the name is empty or another's.
    static bool ReName(long id, const CString& name);
    // The frame or span of that name (category 7); negative when none.
    static long getIdByName_ForFrame(int category, const CString& name);
    // Empty when none.
    static CString getNameById_ForFrame(int category, long id);
    // Four texts per node: kind, an empty text, id and name; the node itself, then each
    // child in order. False (and no texts) when there is no such node.
    static bool getTreeData(long id, CStringArray& data);

    // The span's drawing: the third text is its point list ("x1", TAB, "y1", TAB, ...,
    // picture y pointing down); the others are empty and the numbers 0. Any out-argument
    // may be null. False when there is no such span.
    static bool GetUserPicData(long id, CString* t1, CString* t2, CString* points, CString* t4, CString* t5,
                               CString* t6, double* d1, double* d2);
    // Keeps the point list as the span's drawing; false when there is no such span.
    static bool SetUserPicData(long id, const CString& points);

    // The span's mezzanine (type 0: none); false when there is no such span.
    static bool GetKuaData(long id, int& type, double& h, double& h1, CString& list1, CString& list2);
    // False, keeping what was held, when there is no such span, the type is outside 0
    // to 4 or a height is not finite.
    static bool SetKuaData(long id, int type, double h, double h1, const CString& list1, const CString& list2);
};
