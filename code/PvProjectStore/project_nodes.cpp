/*
 * Registers the XML node classes of a project tree and moves the values of four of them between
 * typed fields and the text attributes of their elements. Each Serialize here has two mirrored
 * halves. On load the base class runs first, and the fields are then filled from the node's
 * attributes; on save the attributes are set first, and the base class runs last. Project, floor
 * and view values live in the node itself, while the current floor and ground levels live in the
 * shared ComPar.
 */
#include "project_nodes.h"

#include <cstdlib>

#include "PvSysStore/ComPar.h"

namespace pv::project {

IMPLEMENT_XMLCLASS(CProject, CXMLComposite, "1_0", -1)
IMPLEMENT_XMLCLASS(CFloor, CXMLComposite, "1_1", -1)
IMPLEMENT_XMLCLASS(CFloorItem, CXMLBase, "1_2", -1)
IMPLEMENT_XMLCLASS(CProjectDesc, CXMLBase, "1_3", -1)
IMPLEMENT_XMLCLASS(CProjectRule, CXMLBase, "1_4", -1)
IMPLEMENT_XMLCLASS(CSysCodeNode, CXMLComposite, "1_5", -1)
IMPLEMENT_XMLCLASS(CSysCodeSpec, CXMLComposite, "1_6", -1)
IMPLEMENT_XMLCLASS(CSysCodeItem, CXMLBase, "1_7", -1)
IMPLEMENT_XMLCLASS(COptionsRoot, CXMLComposite, "1_11", -1)
IMPLEMENT_XMLCLASS(COptionsFold, CXMLComposite, "1_12", -1)
IMPLEMENT_XMLCLASS(CVersionRecordNode, CXMLComposite, "1_21", -1)
IMPLEMENT_XMLCLASS(CVersionRecordItem, CXMLBase, "1_22", -1)
IMPLEMENT_XMLCLASS(CViewSet, CXMLBase, "1_30", -1)

CString FormatG(double value) {
    // %g keeps at most six significant digits and drops trailing zeros: 3000.0 becomes "3000",
    // 0.45 stays "0.45" and 12345.678 becomes "12345.7".
    CString text;
    text.Format("%g", value);
    return text;
}

CString FormatInt(long value) {
    CString text;
    text.Format("%ld", value);
    return text;
}

namespace {

// The result of GetAttText is not looked at; value starts out empty, so callers get a string in
// either case.
CString Text(const CXMLBase& node, const char* name) {
    CString value;
    node.GetAttText(name, value);
    return value;
}

// Neither conversion reports an error: empty or non-numeric text gives 0, and "12abc" gives 12.
long Long(const CXMLBase& node, const char* name) { return std::atol(Text(node, name)); }
double Double(const CXMLBase& node, const char* name) { return std::atof(Text(node, name)); }

}  // namespace

bool CProject::Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad, bool bWithChildren) {
    if (bLoad) {
        const bool result = CXMLComposite::Serialize(element, document, bLoad, bWithChildren);
        Version = Text(*this, "Version");
        ProjType = Text(*this, "ProjType");
        NameType = static_cast<std::int32_t>(Long(*this, "NameType"));
        TipStyle = static_cast<std::int32_t>(Long(*this, "TipStyle"));
        NameStyle = static_cast<std::int32_t>(Long(*this, "NameStyle"));
        TextHeight = static_cast<std::int32_t>(Long(*this, "TextHeight"));
        SolidMode = static_cast<std::int32_t>(Long(*this, "SolidMode"));
        return result;
    }
    // The constant is written rather than the Version member, so a file loaded with another
    // version is stamped with kDataVersion when saved, while the member keeps what was loaded.
    SetAttText("Version", kDataVersion);
    SetAttText("ProjType", ProjType);
    SetAttText("NameType", FormatInt(NameType));
    SetAttText("TipStyle", FormatInt(TipStyle));
    SetAttText("NameStyle", FormatInt(NameStyle));
    SetAttText("TextHeight", FormatInt(TextHeight));
    SetAttText("SolidMode", FormatInt(SolidMode));
    return CXMLComposite::Serialize(element, document, bLoad, bWithChildren);
}

// The height of 1000 holds only until SetInfo or a load replaces it; loading an element without 层高
// gives 0, not 1000.
CFloorItem::CFloorItem() {
    SetItemName("楼层");
    record_.m_dFloorHeight = 1000;
}

// Only SetInfo passes names through here, so a loaded name is kept as the file has it. For
// example, "地下、一层" becomes "地下.一层".
CString CFloorItem::CleanName(const CString& name) {
    CString cleaned = name;
    cleaned.Replace("，", ",");
    cleaned.Replace("、", ".");
    cleaned.Replace("\\", ".");
    return cleaned;
}

void CFloorItem::SetInfo(const FloorItemInfo& info) {
    record_.CopyFrom(info);
    // Must follow CopyFrom, which works from the uncleaned info. The index goes to the node, and
    // GetInfo reads it back from there rather than from record_.
    record_.m_strName = CleanName(info.m_strName);
    SetNodeIndex(info.m_strIndex);
}

void CFloorItem::GetInfo(FloorItemInfo& info) const {
    info.CopyFrom(record_);
    info.m_strIndex = GetNodeIndex();
}

bool CFloorItem::Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad, bool bWithChildren) {
    if (bLoad) {
        const bool result = CXMLBase::Serialize(element, document, bLoad, bWithChildren);
        // These attribute names are spelled out again in the save half; changing one in only one
        // place makes its value read back as empty or 0.
        record_.m_strName = Text(*this, "名称");
        record_.m_dFloorHeight = Double(*this, "层高");
        record_.m_strKind = Text(*this, "性质");
        record_.m_dLevel = Double(*this, "标高");
        record_.m_strConcreteCode = Text(*this, "砼编号");
        record_.m_strMortarCode = Text(*this, "砂浆编号");
        record_.m_strFileName = Text(*this, "文件名");
        record_.m_strRemark = Text(*this, "备注");
        record_.m_nChecked = Text(*this, "checked") == "1" ? 1 : 0;
        return result;
    }
    SetAttText("名称", record_.m_strName);
    SetAttText("层高", FormatG(record_.m_dFloorHeight));
    SetAttText("性质", record_.m_strKind);
    SetAttText("标高", FormatG(record_.m_dLevel));
    SetAttText("砼编号", record_.m_strConcreteCode);
    SetAttText("砂浆编号", record_.m_strMortarCode);
    SetAttText("文件名", record_.m_strFileName);
    SetAttText("备注", record_.m_strRemark);
    // Any number other than 1 is saved as "0", so a 2 comes back as 0.
    SetAttText("checked", record_.m_nChecked == 1 ? "1" : "0");
    return CXMLBase::Serialize(element, document, bLoad, bWithChildren);
}

// Creating a node already resets both levels in ComPar, but leaves CurFloor as it was until a
// load.
CProjectRule::CProjectRule() {
    ComPar.OutLevel = 0;
    ComPar.NaturalLevel = 0;
}

bool CProjectRule::Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad, bool bWithChildren) {
    if (bLoad) {
        const bool result = CXMLBase::Serialize(element, document, bLoad, bWithChildren);
        // A value the file lacks reads as empty or 0, so a project never keeps the
        // floor or levels of the one opened before.
        ComPar.CurFloor = Text(*this, "当前楼层");
        ComPar.OutLevel = Double(*this, "室外地坪");
        ComPar.NaturalLevel = Double(*this, "自然地坪");
        return result;
    }
    SetAttText("当前楼层", ComPar.CurFloor);
    SetAttText("室外地坪", FormatG(ComPar.OutLevel));
    SetAttText("自然地坪", FormatG(ComPar.NaturalLevel));
    return CXMLBase::Serialize(element, document, bLoad, bWithChildren);
}

CSysCodeSpec::CSysCodeSpec() { SetItemName("专业"); }
CSysCodeItem::CSysCodeItem() { SetItemName("编号"); }
CVersionRecordNode::CVersionRecordNode() { SetItemName("版本记录"); }
CVersionRecordItem::CVersionRecordItem() { SetItemName("版本记录项"); }

bool CViewSet::Serialize(XMLElementHandle element, XMLDocumentHandle document, bool bLoad, bool bWithChildren) {
    if (bLoad) {
        const bool result = CXMLBase::Serialize(element, document, bLoad, bWithChildren);
        // Only the exact text "1" switches this on; "true" or a missing attribute reads as false.
        depthenabled = Text(*this, "depthenabled") == "1";
        beforedepth = Double(*this, "beforedepth");
        afterdepth = Double(*this, "afterdepth");
        return result;
    }
    SetAttText("depthenabled", depthenabled ? "1" : "0");
    // Both depths are written even when depthenabled is false, so switching it off does not lose
    // them.
    SetAttText("beforedepth", FormatG(beforedepth));
    SetAttText("afterdepth", FormatG(afterdepth));
    return CXMLBase::Serialize(element, document, bLoad, bWithChildren);
}

}  // namespace pv::project
