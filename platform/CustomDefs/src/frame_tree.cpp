// The frame tree of the frame wizard: folders, frames and their spans, with names unique
// among frames and spans.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "CustomDefs/CustomDefs.h"
#include "frame_tree.h"

namespace customdefs {

// The one tree that the CFaceUserDef methods and Serialize share, built on the first call.
FrameTree& HeldFrames() {
    static FrameTree tree;
    return tree;
}

// The pointer leads into the vector, so adding or removing nodes can invalidate it. Ids start at
// 1, so looking up 0, the root, gives null.
FrameNode* FrameTree::Find(long id) {
    for (FrameNode& node : nodes)
        if (node.id == id) return &node;
    return nullptr;
}

// Folders do not count. The default for except is 0, an id no node has, so then no node is left
// out.
bool FrameTree::NameUsed(const CString& name, long except) const {
    return std::any_of(nodes.begin(), nodes.end(), [&](const FrameNode& node) {
        return node.id != except && (node.kind == CFaceUserDef::kFrame || node.kind == CFaceUserDef::kSpan) &&
               node.name == name;
    });
}

}  // namespace customdefs

namespace {

using customdefs::FrameNode;
using customdefs::FrameTree;
using customdefs::HeldFrames;

// "GJ12" -> ("GJ", 12); a name without trailing digits counts as number 0.
std::pair<std::string, long> SplitTrailingNumber(const std::string& name) {
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    const std::string number = name.substr(digits);
    // More than nine digits count as 0, which keeps std::stol within a 32-bit long. The digits are
    // still cut from the prefix: "GJ1234567890" gives ("GJ", 0).
    return {name.substr(0, digits), number.empty() || number.size() > 9 ? 0 : std::stol(number)};
}

// With "GJ1" and "GJ2" used, asking for "GJ1" gives "GJ3"; a used "Hall" gives "Hall1". Leading
// zeros are lost, so a used "GJ07" leads to "GJ8".
CString FreeFrameName(const FrameTree& tree, const CString& wanted) {
    if (!tree.NameUsed(wanted)) return wanted;
    auto [prefix, number] = SplitTrailingNumber(wanted.str());
    for (;;) {
        const CString candidate((prefix + std::to_string(++number)).c_str());
        if (!tree.NameUsed(candidate)) return candidate;
    }
}

// Starts one past the number of spans the frame has and counts up while the name is used. If
// "GJ1-1" was deleted and "GJ1-2" and "GJ1-3" remain, the count is 2, "GJ1-3" is used, and the new
// span becomes "GJ1-4".
CString FreeSpanName(const FrameTree& tree, const FrameNode& frame) {
    long position = 0;
    for (const FrameNode& node : tree.nodes)
        if (node.parent == frame.id) ++position;
    for (;;) {
        const CString candidate = frame.name + "-" + CString(std::to_string(++position).c_str());
        if (!tree.NameUsed(candidate)) return candidate;
    }
}

// Checks nothing; the callers have already validated parent, kind and name. Appending keeps
// parents before children, and nextId only rises here, so the id of a deleted node is not given
// out again. The push_back may move the nodes, so FrameNode pointers taken earlier must not be
// used after it.
long Add(FrameTree& tree, long parent, int kind, const CString& name) {
    FrameNode node;
    node.id = tree.nextId++;
    node.parent = static_cast<int32_t>(parent);
    node.kind = kind;
    node.name = name;
    tree.nodes.push_back(node);
    return node.id;
}

// The id of a folder or frame gives null just like an unknown id, so the span methods need only
// one test.
FrameNode* SpanOf(long id) {
    FrameNode* node = HeldFrames().Find(id);
    return node && node->kind == CFaceUserDef::kSpan ? node : nullptr;
}

}  // namespace

// Only folders sit directly under the root, so asking for the frame or span kind gives -1.
long CFaceUserDef::getFoldProp(int kind) {
    for (const FrameNode& node : HeldFrames().nodes)
        if (node.kind == kind && node.parent == 0) return node.id;
    return -1;
}

// Folders cannot be nested, and two may bear the same name, as no uniqueness check is made.
long CFaceUserDef::FoldNew(long parent, int kind, const CString& name) {
    if (parent != 0 || kind != kFrameFolder || name.IsEmpty()) return -1;
    return Add(HeldFrames(), 0, kind, name);
}

long CFaceUserDef::TreeNew(long parent, int kind, const CString& name) {
    FrameTree& tree = HeldFrames();
    const FrameNode* owner = tree.Find(parent);
    if (!owner) return -1;
    if (kind == kFrame && owner->kind == kFrameFolder && !name.IsEmpty())
        return Add(tree, parent, kind, FreeFrameName(tree, name));
    // The name asked for is ignored for a span. FreeSpanName reads *owner before Add runs, which
    // matters because Add may move the node that owner points to.
    if (kind == kSpan && owner->kind == kFrame) return Add(tree, parent, kind, FreeSpanName(tree, *owner));
    return -1;
}

bool CFaceUserDef::TreeDel(long id) {
    FrameTree& tree = HeldFrames();
    if (!tree.Find(id)) return false;
    // With folder 1, frame 2 under it and span 3 under that, deleting 1 puts 2 and then 3 into the
    // set.
    std::set<int32_t> gone{static_cast<int32_t>(id)};
    // Parents come before their children, so one pass finds every descendant.
    for (const FrameNode& node : tree.nodes)
        if (gone.count(node.parent)) gone.insert(node.id);
    // The remaining nodes keep their order, so parents still come before their children.
    std::erase_if(tree.nodes, [&](const FrameNode& node) { return gone.count(node.id) > 0; });
    return true;
}

bool CFaceUserDef::ReName(long id, const CString& name) {
    FrameTree& tree = HeldFrames();
    FrameNode* node = tree.Find(id);
    // The node's own id is excepted, so giving it the name it already has succeeds. A folder's new
    // name is also checked against the frames and spans.
    if (!node || name.IsEmpty() || tree.NameUsed(name, id)) return false;
    // Spans keep their names when their frame is renamed.
    node->name = name;
    return true;
}

long CFaceUserDef::getIdByName_ForFrame(int category, const CString& name) {
    if (category != kFrameFolder) return -1;
    for (const FrameNode& node : HeldFrames().nodes)
        if ((node.kind == kFrame || node.kind == kSpan) && node.name == name) return node.id;
    // Names are unique among frames and spans, so the first match above is the only one.
    return -1;
}

CString CFaceUserDef::getNameById_ForFrame(int category, long id) {
    const FrameNode* node = HeldFrames().Find(id);
    // A folder's id gives an empty text too, since only frames and spans are named through this
    // lookup.
    if (category != kFrameFolder || !node || (node->kind != kFrame && node->kind != kSpan)) return CString();
    return node->name;
}

bool CFaceUserDef::getTreeData(long id, CStringArray& data) {
    data.RemoveAll();
    FrameTree& tree = HeldFrames();
    const FrameNode* self = tree.Find(id);
    if (!self) return false;
    const auto addGroup = [&data](const FrameNode& node) {
        data.Add(CString(std::to_string(node.kind).c_str()));
        data.Add(CString());
        data.Add(CString(std::to_string(node.id).c_str()));
        data.Add(node.name);
    };
    addGroup(*self);
    // Only direct children are listed, not their children. For frame 2 "GJ1" with two spans, data
    // holds twelve texts and starts with "5", "", "2", "GJ1".
    for (const FrameNode& node : tree.nodes)
        if (node.parent == id) addGroup(node);
    return true;
}

bool CFaceUserDef::GetUserPicData(long id, CString* t1, CString* t2, CString* points, CString* t4, CString* t5,
                                  CString* t6, double* d1, double* d2) {
    const FrameNode* span = SpanOf(id);
    // On failure the out-arguments keep whatever they held.
    if (!span) return false;
    for (CString* empty : {t1, t2, t4, t5, t6})
        if (empty) empty->Empty();
    if (points) *points = span->points;
    for (double* zero : {d1, d2})
        if (zero) *zero = 0;
    return true;
}

bool CFaceUserDef::SetUserPicData(long id, const CString& points) {
    FrameNode* span = SpanOf(id);
    if (!span) return false;
    // The list is kept as it comes, without being parsed.
    span->points = points;
    return true;
}

bool CFaceUserDef::GetKuaData(long id, int& type, double& h, double& h1, CString& list1, CString& list2) {
    const FrameNode* span = SpanOf(id);
    if (!span) return false;
    type = span->mezzanineType;
    h = span->h;
    h1 = span->h1;
    list1 = span->list1;
    list2 = span->list2;
    return true;
}

bool CFaceUserDef::SetKuaData(long id, int type, double h, double h1, const CString& list1, const CString& list2) {
    FrameNode* span = SpanOf(id);
    // Every test comes before the first assignment, so a refusal leaves the span whole. The limits
    // match those of LoadFrames; a value outside them would be stored and then make the whole file
    // unreadable.
    if (!span || type < 0 || type > 4 || !std::isfinite(h) || !std::isfinite(h1)) return false;
    span->mezzanineType = type;
    span->h = h;
    span->h1 = h1;
    span->list1 = list1;
    span->list2 = list2;
    return true;
}
