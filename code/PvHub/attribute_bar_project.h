#pragma once
// The open project as the attribute bar sees it: the speciality and system codes of the
// project store, the kind folders, components and attributes of the attribute store.
// The modelling module installs it in the bar while it is loaded (attribute_bar_link.cpp).

#include "PvAttribDefCmd/BarProject.h"
#include "PvAttribStore/AttData.h"
#include "PvAttribStore/InterItem.h"
#include "PvProjectStore/Project.h"
#include "PvProjectStore/SysCode.h"

namespace pvhub {

class StoreBarProject : public pv::attbar::BarProject {
public:
    bool IsOpen() const override { return !CIProject::GetPrjPath().IsEmpty(); }
    CString Speciality() const override { return CIProject::GetCurSpec(); }
    void SubNodeNames(const CString& path, CStringArray& names) const override {
        CIAttData::GetSubNodeNames(path, names);
    }
    bool IsComponent(const CString& path) const override { return CInterItem::GetDataItem(path) != nullptr; }
    bool IsSystemCode(const CString& path) const override { return !CISysCode::GetIndexPath(path).IsEmpty(); }
    void GetAttList(const CString& component, CStringArray& attributes) const override {
        CInterItem::GetAttList(component, attributes);
    }
    bool SetAttList(const CString& component, const CStringArray& attributes) override {
        return CInterItem::SetAttList(component, attributes);
    }
};

}  // namespace pvhub
