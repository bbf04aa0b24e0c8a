// The spine of the store: root, data node, folders and component items.
#include "PvAttribStore/AttDataNodes.h"

#include "PvAttribStore/BillNodes.h"
#include "PvSysStore/ComPar.h"
#include "PvSysStore/SysData.h"
#include "store_text.h"
#include "tree_walk.h"

using pv::attribstore::FirstChildOrNew;
using pv::xmlstore::NodeAs;

namespace {

// The root attributes and the ComPar fields they carry, in the order exchanged.
struct RootSetting {
    const char* attribute;
    // A pointer to member rather than a value: the one table drives both directions, since
    // "ComPar.*field" can be read when saving and assigned when loading.
    CString CComPar::*field;
};

// The text settings stand in two tables because QdDeMode is a number and needs its own conversion;
// Serialize handles it between the two loops, on loading and on saving alike.
constexpr RootSetting kTextSettingsBeforeMode[] = {
    {"清单库文件", &CComPar::QdFile},
    {"清单编号", &CComPar::QdCode},
    {"定额库文件", &CComPar::DeFile},
    {"定额编号", &CComPar::DeCode},
};
constexpr RootSetting kTextSettingsAfterMode[] = {
    {"CreateVer", &CComPar::CreateVer},
    {"DeFile_De", &CComPar::DeFile_De},
    {"DeCode_De", &CComPar::DeCode_De},
};

// A setting the file lacks reads as empty: opening a project never keeps the
// settings of the one opened before.
void LoadSetting(const CXMLBase& root, const RootSetting& setting) {
    CString text;
    root.GetAttText(setting.attribute, text);
    ComPar.*setting.field = text;
}

}  // namespace

IMPLEMENT_XMLCLASS(CAttDataRoot, CXMLComposite, "3_0", -1)

CAttDataRoot::CAttDataRoot() = default;
CAttDataRoot::~CAttDataRoot() = default;

// Carries the library settings between the root's attributes and the global ComPar, which the
// history and the bill features consult for the current library. Loading therefore switches the
// library those lookups work on.
bool CAttDataRoot::Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad, bool bWithChildren) {
    if (bLoad) {
        // The base class has to read the element first: LoadSetting takes its values from the
        // attributes this call fills. Its result is kept and returned at the end, so the settings
        // are taken over even when it is false.
        const bool loaded = CXMLComposite::Serialize(element, document, true, bWithChildren);
        for (const RootSetting& setting : kTextSettingsBeforeMode) LoadSetting(*this, setting);
        CString mode;
        GetAttText("QdDeMode", mode);
        ComPar.QdDeMode = pv::attribstore::DecimalInt(mode);
        for (const RootSetting& setting : kTextSettingsAfterMode) LoadSetting(*this, setting);
        return loaded;
    }
    // Must come before the tables are written: CreateVer is in the second one, so the value loaded
    // from the file is replaced, in ComPar as well as in the attribute.
    ComPar.CreateVer = CISysdata::GetUpVersion();
    for (const RootSetting& setting : kTextSettingsBeforeMode) SetAttText(setting.attribute, ComPar.*setting.field);
    SetAttText("QdDeMode", pv::attribstore::DecimalText(ComPar.QdDeMode));
    for (const RootSetting& setting : kTextSettingsAfterMode) SetAttText(setting.attribute, ComPar.*setting.field);
    // Last when saving, because the base class writes out the attributes set above; one set after
    // this call would miss the file.
    return CXMLComposite::Serialize(element, document, false, bWithChildren);
}

IMPLEMENT_XMLCLASS(CAttDataNode, CXMLComposite, "3_1", -1)

CAttDataNode::CAttDataNode() = default;
CAttDataNode::~CAttDataNode() = default;

namespace pv::attribstore {

IMPLEMENT_XMLCLASS(CMyComposite, CXMLComposite, "", -1)

CMyComposite::CMyComposite() = default;
CMyComposite::~CMyComposite() = default;

// Appends and never clears, which the recursion depends on: the nested calls share one list. With
// the prefix "A", a folder "B" holding the item "C" yields "A\B\C". Children that are neither
// items nor folders are passed over.
bool CMyComposite::GetAllItem(const CString& prefix, CStringArray& paths) {
    return pv::xmlstore::ForEachChild(*this, [&](CXMLBase& child) {
        const CString path = prefix + "\\" + child.GetNodeName();
        // An item ends the descent: its path is listed, but its bills and rates below are not
        // walked.
        if (NodeAs<CAttDataItem>(&child))
            paths.Add(path);
        else if (CMyComposite* folder = NodeAs<CMyComposite>(&child))
            folder->GetAllItem(path, paths);
        return true;
    });
}

}  // namespace pv::attribstore

using pv::attribstore::CMyComposite;

IMPLEMENT_XMLCLASS(CAttDataFold, CMyComposite, "3_1_1", -1)

CAttDataFold::CAttDataFold() = default;
CAttDataFold::~CAttDataFold() = default;

namespace {

int ReadColor(const CXMLBase& folder, const char* name) {
    CString text;
    folder.GetAttText(name, text);
    return pv::attribstore::DecimalInt(text);
}

void WriteColor(CXMLBase& folder, const char* name, int color) {
    CString text;
    text.Format("%d", color);
    folder.SetAttText(name, text);
}

}  // namespace

// CIAttData::GetDetailColorIndex accepts this value only above 0; otherwise it tries the system's
// colour for the path and then 7.
int CAttDataFold::GetColorIndex() const { return ReadColor(*this, "ColorIndex"); }
void CAttDataFold::SetColorIndex(int colorIndex) { WriteColor(*this, "ColorIndex", colorIndex); }
// Kept in an attribute of its own, so changing the one colour leaves the other as it was.
int CAttDataFold::GetColorIndex_Main() const { return ReadColor(*this, "MainColor"); }
void CAttDataFold::SetColorIndex_Main(int colorIndex) { WriteColor(*this, "MainColor", colorIndex); }

IMPLEMENT_XMLCLASS(CAttDataItem, CXMLComposite, "3_1_4", -1)

CAttDataItem::CAttDataItem() { SetItemName("构件"); }
CAttDataItem::~CAttDataItem() = default;

CAttQdNode* CAttDataItem::GetQdNode() { return FirstChildOrNew<CAttQdNode>(*this); }

CAttDeNode* CAttDataItem::GetDeNode() { return FirstChildOrNew<CAttDeNode>(*this); }

// Not a pure lookup: a library code the item does not know yet gets a new, empty code node, so
// asking can change the tree.
CAttQdCode* CAttDataItem::GetQdCodeNode(const CString& qdCode) {
    CAttQdNode* qdNode = GetQdNode();
    return qdNode ? qdNode->GetQdCodeNode(qdCode) : nullptr;
}

// The sign of qdId picks the branch. With -1 the rates hang directly on the item and qdCode is
// ignored; with 3 they are those of bill 3 in the library qdCode, and the result is null when that
// library has no such bill.
CAttDeCode* CAttDataItem::GetDeCodeNode(const CString& qdCode, int qdId, const CString& deCode) {
    if (qdId < 0) {
        CAttDeNode* deNode = GetDeNode();
        return deNode ? deNode->GetDeCodeNode(deCode) : nullptr;
    }
    CAttQdCode* codeNode = GetQdCodeNode(qdCode);
    return codeNode ? codeNode->GetDeCodeNode(qdId, deCode) : nullptr;
}
