#pragma once
// What the attribute bar reads and writes of the open project: its speciality, the kind
// folders and components of its attribute store, its system codes and a component's
// attributes. The bar links nothing of the suite: the suite's modelling module installs
// its view of the project when it loads and takes it back when it unloads. Without one
// no project is open to the bar.

#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace pv::attbar {

class BarProject {
public:
    virtual ~BarProject() = default;
    virtual bool IsOpen() const = 0;
    // The speciality the components live under ("钢结构").
    virtual CString Speciality() const = 0;
    // The names of the folders and components under a path of the attribute store.
    virtual void SubNodeNames(const CString& path, CStringArray& names) const = 0;
    virtual bool IsComponent(const CString& path) const = 0;
    // Whether the path below the speciality ("钢结构\GJ") is a system code.
    virtual bool IsSystemCode(const CString& path) const = 0;
    // A component's attributes in the store's groups of three texts; false when they
    // cannot be stored.
    virtual void GetAttList(const CString& component, CStringArray& attributes) const = 0;
    virtual bool SetAttList(const CString& component, const CStringArray& attributes) = 0;
};

// The project the bar reads: the one installed, else one that is never open.
const BarProject& CurrentBarProject();
BarProject& CurrentBarProjectForWrite();
// Installs the project view and returns the one it replaces; null removes it.
BarProject* SetBarProject(BarProject* project);

}  // namespace pv::attbar
