#pragma once
// The component-type registry. "ComponentType.xml" lists the component-type
// classes in registry order and maps attribute paths to component keys and keys to
// classes:
//   <ComponentType>
//     <Class name="钢柱" guid="{...}"/>                  a large class
//     <Class name="实腹柱" guid="{...}" large="{...}"/>  a small class of that large one
//     <Key path="钢结构\钢柱" key="GZ" class="{...}"/>
//   </ComponentType>

#include "mfc/arrays.h"
#include "mfc/cstring.h"

class IComponetTypeManger {
public:
    virtual ~IComponetTypeManger() = default;
    // Appends the classes as triples (name, class GUID, large-class GUID, empty for
    // a large class) in registry order.
    virtual void GetComTypeTriples(CStringArray& triples) const = 0;
    // The class GUID of a component key; empty when the key is unknown.
    virtual CString GetComTypeGUIDByKey(const CString& key) const = 0;
    // The component key of an attribute path prefix; empty when the path is unknown.
    virtual CString GetComKeyByAttPath(const CString& pathPrefix) const = 0;
};

class ICompTypeMngFactory {
public:
    // Names the registry file; it is read at the next getPtrComTypeManger (again when
    // the file named is the one that could not be read before).
    static void SetComTypeMangerXmlFile(const char* path);
    // The registry of the named file; null when no file is named or it cannot be read,
    // or when the check set on installation files refuses its bytes
    // (pv::win32::SetInstalledFileCheck).
    static IComponetTypeManger* getPtrComTypeManger();
};
