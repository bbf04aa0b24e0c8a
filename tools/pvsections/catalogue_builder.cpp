#include "catalogue_builder.h"

#include <map>

#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSecMgr.h"
#include "win32/codepage.h"

namespace pv::sections {
namespace {

// Hidden parameters of every type with a table: the stored table values. The file
// keeps texts in code page 936, which has no superscript digits.
struct StoredParam {
    const char* key;
    const char* shown;
};
constexpr StoredParam kStoredParams[] = {
    {"g", "理论重量(kg/m)"},
    {"s", "表面积(m2/m)"},
    {"a", "截面面积(mm2)"},
};

// A text for the catalogue, which files it in code page 936: one that the code page
// cannot hold would reach the file with "?" in place of its characters.
CString FiledText(const std::string& text, const std::string& what) {
    if (codepage::GbkToUtf8(codepage::Utf8ToGbk(text)) != text) {
        throw SourceError(what + " \"" + text + "\" has a character that code page 936 cannot hold");
    }
    return text.c_str();
}

void InsertParam(PvSteelSecType& type, const TypeSpec& spec, const std::string& key, const std::string& shown,
                 bool visible) {
    const CString filedKey = FiledText(key, "type " + spec.name + ": parameter");
    const CString filedShown = FiledText(shown, "type " + spec.name + ": parameter text");
    if (!type.InsertParam(filedKey, filedShown, visible)) {
        throw SourceError("type " + spec.name + ": the parameter " + key + " is listed twice");
    }
}

PvSecTypeID NodeId(const std::string& node, std::map<std::string, int>& nodes) {
    PvSecTypeID id;
    if (node.empty()) return id;
    auto found = nodes.find(node);
    if (found == nodes.end()) {
        char index = 0;
        if (!PvSteelSecMgr::AddTypeNode(PvSecTypeID(), index)) throw SourceError("cannot add the node " + node);
        found = nodes.emplace(node, index).first;
        id.SetSecTypeId(0, index);
        PvSteelSecMgr::SetTypeNodeName(id, FiledText(node, "node name"));
        return id;
    }
    id.SetSecTypeId(0, static_cast<char>(found->second));
    return id;
}

void AddSize(PvSteelSecType& type, const TypeSpec& spec, const TableRow& row) {
    PvSteelSec* size = nullptr;
    if (!PvSteelSecType::NewSteelSec(size)) throw SourceError("out of memory");
    std::unique_ptr<PvSteelSec> owned(size);
    for (const ParamSpec& param : spec.params) size->SetParamValue(param.key.c_str(), CellNumber(row, param.column));
    for (const auto& [key, value] : StoredValues(row)) size->SetParamValue(key.c_str(), value);
    // Kinds whose rule gives the prefix alone keep a name given beforehand.
    if (!spec.nameColumn.empty()) {
        size->SetSizeName(FiledText(row.at(spec.nameColumn), "type " + spec.name + ": size name"));
    }
    if (!type.GenSecSizeName(*size)) throw SourceError("type " + spec.name + ": a size lacks a parameter of its name");
    PvSectionID existing;
    if (type.GetEqualSecNameSecID(*size, existing)) {
        throw SourceError("type " + spec.name + ": the size name " + std::string(size->SizeName()) + " occurs twice");
    }
    type.InsertSecSize(owned.release());
}

}  // namespace

void BuildCatalogue(const std::vector<TypeSpec>& types) {
    std::map<std::string, int> nodes;
    for (const TypeSpec& spec : types) {
        // Components name their sections by the type's name: one name, one type.
        if (PvSteelSecMgr::FindSecTypeNamed(FiledText(spec.name, "type name")) != nullptr) {
            throw SourceError("type " + spec.name + ": the type name occurs twice");
        }
        PvSteelSecType* type = nullptr;
        if (!PvSteelSecMgr::AddSecType(NodeId(spec.node, nodes), static_cast<secTypeAttdId>(spec.kind), type)) {
            throw SourceError("type " + spec.name + ": no section type of kind " + std::to_string(spec.kind));
        }
        type->SetSecTypeName(FiledText(spec.name, "type name"));
        // Each type shows the picture of its kind, drawn into the system folder's "sect".
        type->SetSecTypePicName(FiledText(GetSecKindPictureName(static_cast<secTypeAttdId>(spec.kind)).str(),
                                          "type " + spec.name + ": picture name"));
        type->SetTypePreName(FiledText(spec.prefix, "type " + spec.name + ": prefix"));
        type->SetAllowAddSecSize(spec.allowAdd);
        for (const ParamSpec& param : spec.params) InsertParam(*type, spec, param.key, param.shown, true);
        if (!spec.rows.empty()) {
            const std::map<std::string, double> stored = StoredValues(spec.rows.front());
            for (const StoredParam& param : kStoredParams) {
                if (stored.count(param.key) != 0) InsertParam(*type, spec, param.key, param.shown, false);
            }
        }
        for (const TableRow& row : spec.rows) AddSize(*type, spec, row);
    }
}

}  // namespace pv::sections
