/*
 * Builds and checks section catalogues through the static operations of PvSteelSecMgr, so all
 * callers in a process work on one catalogue. Nodes come first, then types under a node, then
 * sizes in a type. A step that is refused ends the process through Require.
 */
#include "fuzz_catalogue.h"

#include <string>

#include "fuzz_support.h"
#include "mfc/exceptions.h"

namespace pv::fuzz {

PvSteelSecType* AddSectionType(const PvSecTypeID& node, secTypeAttdId kind, const char* name, const char* prefix) {
    PvSteelSecType* type = nullptr;
    Require(PvSteelSecMgr::AddSecType(node, kind, type), std::string("cannot add the type ") + name);
    type->SetSecTypeName(name);
    type->SetTypePreName(prefix);
    type->SetAllowAddSecSize(true);
    return type;
}

void AddSectionSize(PvSteelSecType& type, const char* name,
                    std::initializer_list<std::pair<const char*, double>> values) {
    PvSteelSec* size = nullptr;
    Require(PvSteelSecType::NewSteelSec(size), "cannot make a size");
    size->SetSizeName(name);
    for (const auto& [key, value] : values) size->SetParamValue(key, value);
    Require(type.InsertSecSize(size), std::string("cannot add the size ") + name);
}

PvSecTypeID AddSectionNode(const char* name) {
    char index = 0;
    Require(PvSteelSecMgr::AddTypeNode(PvSecTypeID(), index), std::string("cannot add the node ") + name);
    // The slot index that AddTypeNode hands back becomes level 0 of the new id.
    PvSecTypeID node;
    node.SetSecTypeId(0, index);
    PvSteelSecMgr::SetTypeNodeName(node, name);
    return node;
}

void CheckCatalogueRoundTrip(const std::string& file) {
    // The first save gives the form to compare with, since the file that was loaded may be written
    // differently from how the writer writes it.
    Require(PvSteelSecMgr::Save(), "a loaded catalogue saves");
    const std::string first = ReadBytes(file);
    try {
        // Load can fail by returning false or by throwing; both must count as a failed check.
        Require(PvSteelSecMgr::Load(), "a saved catalogue loads");
    } catch (const CException& e) {
        Fail(std::string("a saved catalogue loads: ") + e.what());
    }
    Require(PvSteelSecMgr::Save(), "a catalogue read back saves");
    RequireSame(first, ReadBytes(file), "a saved catalogue saves the same");
    PvSteelSecMgr::Clear(nullptr);
}

}  // namespace pv::fuzz
