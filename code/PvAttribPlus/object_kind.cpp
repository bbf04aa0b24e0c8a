/*
 * Answers from the constant tables which layers, entity types and name belong to a kind, and which
 * kind an index path stands for. CObjectKind searches by number and CObjectDirKind by path; the
 * kind found by the second can be handed to the first. A failed search is reported as false.
 */
#include "PvAttribPlus/ObjectKind.h"

#include "PvAttribPlus/ObjectAtt.h"
#include "kind_tables.h"

namespace {

using pv::attribplus::KindPathRow;
using pv::attribplus::KindRow;

const KindRow* FindKindRow(Object::Kind kind) {
    for (const KindRow& row : pv::attribplus::KindRows())
        if (row.kind == kind) return &row;
    return nullptr;
}

// Whole paths are tried before prefixes, both ignoring case. So "2\1\11" gets 70 from its own row,
// but "2\1\11\4" has none and takes the first prefix, "2\1", with 58.
const KindPathRow* FindKindPathRow(const char* indexPath) {
    const CString path(indexPath);
    for (const KindPathRow& row : pv::attribplus::KindPathRows())
        if (path.CompareNoCase(row.indexPath) == 0) return &row;
    for (const KindPathRow& row : pv::attribplus::KindPathRows())
        if (CIObjectAtt::IsSubPath(path, row.indexPath)) return &row;
    return nullptr;
}

}  // namespace

// When the kind has no row, info is left untouched.
bool CObjectKind::GetDefInfo(SYSDEFINFO& info) const {
    const KindRow* row = FindKindRow(m_kind);
    if (!row) return false;
    info.kind = static_cast<Object::Kind>(row->kind);
    info.layerNames = row->layerNames;
    info.entityTypeNames = row->entityTypeNames;
    info.displayName = row->displayName;
    return true;
}

bool CObjectKind::GetObjLayer(CString& layers) const {
    layers.Empty();
    const KindRow* row = FindKindRow(m_kind);
    if (!row) return false;
    layers = row->layerNames;
    return true;
}

bool CObjectKind::GetObjName(CString& entityTypes) const {
    entityTypes.Empty();
    const KindRow* row = FindKindRow(m_kind);
    if (!row) return false;
    entityTypes = row->entityTypeNames;
    return true;
}

// The result of GetObjLayer can be ignored, since it empties the text before searching.
CString CObjectKind::GetLayerByKind(Object::Kind kind) {
    CString layers;
    CObjectKind(kind).GetObjLayer(layers);
    return layers;
}

bool CObjectDirKind::GetObjDirInfo(OBJDIRTYPEINFO& info) const {
    if (!m_indexPath) return false;
    const KindPathRow* row = FindKindPathRow(m_indexPath);
    if (!row) return false;
    info.indexPath = row->indexPath;
    info.kind = static_cast<Object::Kind>(row->kind);
    return true;
}

// The kind is set to kNoKind first, so a caller that ignores the result does not read an old one.
bool CObjectDirKind::GetObjKind(Object::Kind& kind) const {
    kind = Object::kNoKind;
    OBJDIRTYPEINFO info;
    if (!GetObjDirInfo(info)) return false;
    kind = info.kind;
    return true;
}
