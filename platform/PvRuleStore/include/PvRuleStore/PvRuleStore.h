#pragma once
// The calculation rules of a project ("SysDefRule.xml"), held as one XML object
// document. Only what the project life cycle needs: reading the rules file.

#include "XmlNodeStore/XmlNodeStore.h"

class CFaceSysRule {
public:
    CFaceSysRule() = delete;

    // Reads the rules file, replacing the rules held; false when it is missing or
    // cannot be read (the rules are then empty).
    static bool InitXMLData(const CString& path);
    // The root of the rules read last.
    static CXMLComposite& GetRoot();
};
