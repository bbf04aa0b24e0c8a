// The catalogue file: node records in depth-first pre-order from the root. A node
// record holds its id byte and name, its type slots from the last to the first (an
// empty slot as 0xFFFFFFFF, a type as its kind code and its record), and its child
// slots from the last to the first as presence flags; the subtrees of its children
// follow, the lowest slot first.
#include <algorithm>
#include <cstring>
#include <string>

#include "PvProfiles/SectionKinds.h"
#include "ShareFacts/ComData.h"
#include "catalogue_tree.h"
#include "mfc/archive.h"
#include "mfc/exceptions.h"
#include "mfc/file.h"
#include "win32/file_io.h"
#include "win32/paths.h"

namespace pv::profiles {
namespace {

constexpr DWORD kEmptyTypeSlot = 0xFFFFFFFF;
constexpr DWORD kChildPresent = 1;
// Reading never creates the file: a catalogue missing from a folder stays missing.
constexpr UINT kOpenForReading = CFile::modeRead;

// The type slots of one node record, rebuilt in slot order.
void ReadTypeSlots(CArchive& ar, Node& node) {
    DWORD count = 0;
    ar >> count;
    // Slots are collected as read (last slot first), so a damaged count ends at the
    // archive's end of file rather than reserving room for it.
    TypeList readOrder;
    for (DWORD read = 0; read < count; ++read) {
        DWORD kind = 0;
        ar >> kind;
        PvSteelSecType* created = nullptr;
        if (!NewSecTypeFromEnum(static_cast<secTypeAttdId>(kind), created)) {
            readOrder.emplace_back();  // an empty slot, or a kind without a class
            continue;
        }
        std::unique_ptr<PvSteelSecType> type(created);
        TypeRecord::Load(*type, ar);
        readOrder.push_back(std::move(type));
    }
    if (count == 0) return;
    std::reverse(readOrder.begin(), readOrder.end());
    node.pSecTypes = std::make_unique<TypeList>(std::move(readOrder));
}

// The child flags of one node record; present children are created and pushed in
// file order (last slot first), so the lowest slot is filled next.
void ReadChildSlots(CArchive& ar, Node& node, std::vector<Node*>& pending) {
    DWORD count = 0;
    ar >> count;
    NodeList readOrder;
    std::vector<Node*> pushed;
    for (DWORD read = 0; read < count; ++read) {
        DWORD flag = 0;
        ar >> flag;
        if (flag != kChildPresent) {
            readOrder.emplace_back();
            continue;
        }
        readOrder.push_back(std::make_unique<Node>());
        pushed.push_back(readOrder.back().get());
    }
    if (count == 0) return;
    std::reverse(readOrder.begin(), readOrder.end());
    node.pChildNodes = std::make_unique<NodeList>(std::move(readOrder));
    pending.insert(pending.end(), pushed.begin(), pushed.end());
}

}  // namespace

CString CatalogueFile(const CString& folder) { return folder + "\\SectionFile.sf"; }

void ReadNodes(CArchive& ar, Node& target) {
    std::vector<Node*> pending{&target};
    while (!pending.empty()) {
        Node& node = *pending.back();
        pending.pop_back();
        BYTE id = 0;
        ar >> id;
        node.nodeId = id;
        ar >> node.strName;
        // Whatever the node held before is replaced by its record.
        node.pSecTypes.reset();
        node.pChildNodes.reset();
        ReadTypeSlots(ar, node);
        ReadChildSlots(ar, node, pending);
    }
}

void WriteNodes(CArchive& ar, const Node& root) {
    std::vector<const Node*> pending{&root};
    while (!pending.empty()) {
        const Node& node = *pending.back();
        pending.pop_back();
        ar << static_cast<BYTE>(node.nodeId) << node.strName;
        const TypeList* types = node.pSecTypes.get();
        ar << static_cast<DWORD>(types ? types->size() : 0);
        if (types) {
            for (auto slot = types->rbegin(); slot != types->rend(); ++slot) {
                if (!*slot) {
                    ar << kEmptyTypeSlot;
                    continue;
                }
                secTypeAttdId kind = kSecKindError;
                (*slot)->GetTypeAttID(kind);
                ar << static_cast<DWORD>(kind);
                TypeRecord::Save(**slot, ar);
            }
        }
        const NodeList* children = node.pChildNodes.get();
        ar << static_cast<DWORD>(children ? children->size() : 0);
        if (children) {
            for (auto slot = children->rbegin(); slot != children->rend(); ++slot) {
                ar << static_cast<DWORD>(*slot ? kChildPresent : 0);
                if (*slot) pending.push_back(slot->get());
            }
        }
    }
}

bool ReadCatalogueFile(const CString& path, Node& node) {
    node.strName = "ROOT";
    node.nodeId = PvSteelSecMgr::kRootLoaded;
    CFile file;
    if (!file.Open(path, kOpenForReading)) return false;
    if (file.GetLength() == 0) {
        file.Close();
        return false;
    }
    CArchive ar(&file, CArchive::load);
    ReadNodes(ar, node);
    ar.Close();
    file.Close();
    return true;
}

}  // namespace pv::profiles

using namespace pv::profiles;

namespace {

// A catalogue file path, or empty while the folder is not known: a file is never
// made at the root of the file system for want of a project.
CString FileInFolder(const CString& folder) { return folder.IsEmpty() ? CString() : CatalogueFile(folder); }

// Whether the loaded catalogue may be written over its file, and why not. A file
// read only in part would lose the rest for good if the part were saved over it.
struct FileState {
    bool writable = true;
    CString error;
    CString folder;  // the project folder whose catalogue is held
    CString saveError;  // why the last Save could not write the file
};

FileState& State() {
    static FileState state;
    return state;
}

}  // namespace

bool PvSteelSecMgr::Load() {
    Clear(nullptr);
    Node& root = Root();
    // A root left not loaded by a foreign root record may still hold lists.
    root.pSecTypes.reset();
    root.pChildNodes.reset();
    root.strName = "ROOT";
    root.nodeId = kRootLoaded;
    State() = FileState();
    State().folder = CComData::GetComParPrjDir();
    try {
        return Load2(root);
    } catch (const CException& e) {
        // The records read so far stay for lookups; the file keeps all of them.
        State().writable = false;
        State().error = CString("截面库文件已损坏，只读入了一部分，不能保存：") +
                        FileInFolder(CComData::GetComParPrjDir()) + " (" + e.what() + ")";
        return false;
    }
}

bool PvSteelSecMgr::IsWritable() { return IsLoaded() && State().writable; }

CString PvSteelSecMgr::GetLoadError() { return State().error; }

bool PvSteelSecMgr::IsLoadedFrom(const CString& folder) { return IsLoaded() && State().folder == folder; }

void pv::profiles::MarkCatalogueReplaced() {
    ForgetRenames(nullptr);
    State() = FileState();
    State().folder = CComData::GetComParPrjDir();
}

bool PvSteelSecMgr::Load2(_secTypeNode& node) {
    node.strName = "ROOT";
    node.nodeId = kRootLoaded;
    const CString path = FileInFolder(CComData::GetComParPrjDir());
    return !path.IsEmpty() && ReadCatalogueFile(path, node);
}

bool PvSteelSecMgr::Save() {
    State().saveError.Empty();
    if (!IsWritable()) return false;
    const CString path = FileInFolder(CComData::GetComParPrjDir());
    if (path.IsEmpty()) return false;
    // The whole tree is archived in memory and then replaces the file in one step, so
    // a write that fails half-way leaves the previous catalogue whole.
    CMemFile memory;
    try {
        CArchive ar(&memory, CArchive::store);
        WriteNodes(ar, Root());
        ar.Close();
    } catch (const CException& e) {
        State().saveError = e.what();
        return false;
    }
    const std::vector<BYTE>& bytes = memory.Bytes();
    const int error =
        pv::win32::ReplaceFileAtomically(pv::path::ToNative(path.view()), std::string(bytes.begin(), bytes.end()));
    if (error != 0) State().saveError = std::strerror(error);
    return error == 0;
}

CString PvSteelSecMgr::GetSaveError() { return State().saveError; }
