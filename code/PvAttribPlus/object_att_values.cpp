// The value side of the object attributes: item paths, section data, attribute
// values and the upper height, all read through the item facade.
#include <cstdlib>

#include "PvAttribPlus/AttNames.h"
#include "PvAttribPlus/ObjectAtt.h"
#include "PvAttribStore/InterItem.h"
#include "object_att_texts.h"
#include "section_values.h"

namespace {

// The item's section information when it has some and its code is not negative.
bool ReadUsableSection(const CString& attPath, int& code, std::vector<CString>& elements) {
    SectInfoStruct info;
    if (!CInterItem::GetSectInfo(attPath, info)) return false;
    // atol reads leading digits and gives 0 for text without a number, so such a code passes the
    // test below as 0.
    code = static_cast<int>(std::atol(info.code));
    if (code < 0) return false;
    elements = pv::attribplus::SplitSectionValues(info.value);
    return true;
}

}  // namespace

CString CIObjectAtt::getAttIndexPath(const CString& attPath) { return CInterItem::GetIndexPath(attPath); }

CString CIObjectAtt::getAttNamePath(const CString& indexPath) { return CInterItem::GetNamePath(indexPath); }

// Returns a negative code as it stands, where GetMainData returns -1. The result 0 can mean a
// missing section as well as a code of 0.
int CIObjectAtt::getSectCode(const CString& attPath) {
    SectInfoStruct info;
    if (!CInterItem::GetSectInfo(attPath, info)) return 0;
    return static_cast<int>(std::atol(info.code));
}

double CIObjectAtt::getSectParN(const CString& attPath, int n) {
    int code = 0;
    std::vector<CString> elements;
    if (!ReadUsableSection(attPath, code, elements)) return 0.0;
    return pv::attribplus::SectionParameter(elements, n);
}

// The array is cleared first, so it is all zeros when -1 is returned. For "H,300,B,150" the first
// two values are 300 and 150 and the rest stay 0.
int CIObjectAtt::GetMainData(const CString& attPath, std::array<double, kMainDataCount>& values) {
    values.fill(0.0);
    int code = 0;
    std::vector<CString> elements;
    if (!ReadUsableSection(attPath, code, elements)) return -1;
    for (int i = 0; i < kMainDataCount; ++i)
        values[static_cast<std::size_t>(i)] = pv::attribplus::SectionParameter(elements, i);
    return code;
}

// The wall path has its thickness answered from the constant, as "0.010000" because %lf prints six
// decimals. Its other keys are looked up like those of any item.
bool CIObjectAtt::GetAutoAttVal(const CString& attPath, const CString& key, CString& value) {
    if (attPath == pv::attribplus::kWallAttPath && key == pv::attnames::kWallThicknessKey) {
        value.Format("%lf", pv::attribplus::kWallThickness);
        return true;
    }
    return CInterItem::GetAttVal(attPath, key, value);
}

// A failed lookup gives an empty text; callers that must tell it from an empty value need the
// overload returning bool.
CString CIObjectAtt::GetAutoAttVal(const CString& attPath, const CString& key) {
    CString value;
    if (!GetAutoAttVal(attPath, key, value)) value.Empty();
    return value;
}

// The first key that can be read wins, so the order of the keys decides for an item with several
// heights. On false, value holds whatever the last failed lookup left in it.
bool CIObjectAtt::GetSysUpHeight(const CString& attPath, CString& value) {
    for (const char* key : pv::attribplus::kUpHeightKeys)
        if (CInterItem::GetAttVal(attPath, key, value)) return true;
    return false;
}
