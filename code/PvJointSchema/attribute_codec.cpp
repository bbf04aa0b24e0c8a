/*
 * Converts between the attribute texts of an XML node and integers or integer lists. A list of 3,
 * 5 and 8 is stored as "3,5,8".
 */
#include "attribute_codec.h"

#include <cstdlib>

#include "PvJointSchema/NodeGlobal.h"

namespace pv::jointschema {

int ReadIntAttribute(const CXMLBase& node, const char* name) {
    CString text;
    node.GetAttText(name, text);
    return std::atoi(text);
}

void WriteIntAttribute(CXMLBase& node, const char* name, int value) {
    CString text;
    text.Format("%d", value);
    node.SetAttText(name, text);
}

void ReadIntListAttribute(const CXMLBase& node, const char* name, AcArray<int>& values) {
    CString text;
    node.GetAttText(name, text);
    // Cleared before splitting, so values from an earlier read cannot mix with the new ones.
    values.removeAll();
    CNodeGlobal::SplitStringToIntArray(text, values);
}

void WriteIntListAttribute(CXMLBase& node, const char* name, const AcArray<int>& values) {
    CString text;
    for (int i = 0; i < values.length(); ++i) text.AppendFormat(i == 0 ? "%d" : ",%d", values[i]);
    node.SetAttText(name, text);
}

}  // namespace pv::jointschema
