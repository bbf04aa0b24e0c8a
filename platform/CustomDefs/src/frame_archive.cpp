// The frame section of "userdef.dat" (layout in CustomDefs.h).

#include <cmath>
#include <cstring>
#include <set>

#include "CustomDefs/CustomDefs.h"
#include "frame_tree.h"
#include "mfc/exceptions.h"

namespace customdefs {

namespace {

// Listed as single characters so that there is no closing zero and sizeof gives the four bytes
// written.
constexpr char kTag[4] = {'P', 'V', 'F', 'R'};
constexpr WORD kVersion = 1;

// Being noreturn, it lets ParentKind end its default case without a value.
[[noreturn]] void Refuse() { AfxThrowArchiveException(CArchiveException::badSchema); }

// The kind the parent of a node of that kind must have; 0 for the root.
int ParentKind(int kind) {
    switch (kind) {
        case CFaceUserDef::kFrameFolder: return 0;
        case CFaceUserDef::kFrame: return CFaceUserDef::kFrameFolder;
        case CFaceUserDef::kSpan: return CFaceUserDef::kFrame;
        default: Refuse();
    }
}

// Reads the fields in exactly the order StoreFrames writes them; the two must change together. The
// LONG and WORD locals fix the widths in the archive whatever types FrameNode uses.
FrameNode ReadNode(CArchive& archive) {
    FrameNode node;
    LONG id = 0;
    LONG parent = 0;
    WORD kind = 0;
    WORD type = 0;
    archive >> id >> parent >> kind;
    node.id = id;
    node.parent = parent;
    node.kind = kind;
    node.name = archive.ReadCString();
    node.points = archive.ReadCString();
    archive >> type >> node.h >> node.h1;
    node.mezzanineType = type;
    node.list1 = archive.ReadCString();
    node.list2 = archive.ReadCString();
    return node;
}

}  // namespace

void StoreFrames(CArchive& archive, const FrameTree& tree) {
    // The next id is not stored for an empty tree, so ids start at 1 again after such a file is
    // loaded.
    if (tree.nodes.empty()) return;
    archive.Write(kTag, sizeof kTag);
    archive << kVersion << static_cast<LONG>(tree.nextId);
    archive.WriteCount(tree.nodes.size());
    // The nodes go out in vector order, parents first, which LoadFrames depends on.
    for (const FrameNode& node : tree.nodes) {
        archive << static_cast<LONG>(node.id) << static_cast<LONG>(node.parent) << static_cast<WORD>(node.kind);
        archive.WriteString(node.name);
        archive.WriteString(node.points);
        archive << static_cast<WORD>(node.mezzanineType) << node.h << node.h1;
        archive.WriteString(node.list1);
        archive.WriteString(node.list2);
    }
}

// Builds the tree in a local, so a refusal part way through throws and the caller never receives
// half a tree.
FrameTree LoadFrames(CArchive& archive) {
    FrameTree tree;
    char tag[sizeof kTag] = {};
    const UINT got = archive.Read(tag, sizeof tag);
    if (got == 0) return tree;  // named texts alone
    // One to three bytes are a damaged tag, not the older form, which ends right after the named
    // texts.
    if (got != sizeof tag || std::memcmp(tag, kTag, sizeof tag) != 0) Refuse();
    WORD version = 0;
    LONG nextId = 0;
    archive >> version >> nextId;
    if (version != kVersion || nextId < 1) Refuse();
    tree.nextId = nextId;
    const DWORD_PTR count = archive.ReadCount();
    std::set<int32_t> ids;
    for (DWORD_PTR at = 0; at < count; ++at) {
        FrameNode node = ReadNode(archive);
        // Find sees only the nodes accepted so far, which is what forces a parent to come before
        // its children. The pointer is used before push_back, which may move the nodes.
        const FrameNode* parent = tree.Find(node.parent);
        const int wanted = ParentKind(node.kind);
        const bool parentFits = wanted == 0 ? node.parent == 0 : parent != nullptr && parent->kind == wanted;
        const bool named = node.kind == CFaceUserDef::kFrameFolder || !tree.NameUsed(node.name);
        // An id at or above nextId would be handed out a second time by Add: with nextId 4, only
        // ids 1 to 3 are accepted. The mezzanine type was read as an unsigned WORD, so only its
        // upper limit needs a test.
        if (node.id < 1 || node.id >= tree.nextId || !ids.insert(node.id).second || !parentFits || !named ||
            node.mezzanineType > 4 || !std::isfinite(node.h) || !std::isfinite(node.h1))
            Refuse();
        tree.nodes.push_back(std::move(node));
    }
    return tree;
}

}  // namespace customdefs
