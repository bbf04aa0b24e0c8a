/*
 * Keeps one pointer to the installed project view and looks it up on each access, falling back to
 * a static closed project, so callers always get a reference and need no null check.
 */
#include "PvAttribDefCmd/BarProject.h"

#include <utility>

namespace pv::attbar {

namespace {

// No project: nothing to offer, nothing to store.
class ClosedProject : public BarProject {
public:
    bool IsOpen() const override { return false; }
    CString Speciality() const override { return CString(); }
    void SubNodeNames(const CString&, CStringArray& names) const override { names.RemoveAll(); }
    bool IsComponent(const CString&) const override { return false; }
    bool IsSystemCode(const CString&) const override { return false; }
    void GetAttList(const CString&, CStringArray& attributes) const override { attributes.RemoveAll(); }
    bool SetAttList(const CString&, const CStringArray&) override { return false; }
};

BarProject*& Installed() {
    static BarProject* project = nullptr;
    return project;
}

}  // namespace

BarProject& CurrentBarProjectForWrite() {
    static ClosedProject closed;
    return Installed() ? *Installed() : closed;
}

const BarProject& CurrentBarProject() { return CurrentBarProjectForWrite(); }

// The replaced view is handed back, possibly null, and not deleted; an installed view must outlive
// its stay here.
BarProject* SetBarProject(BarProject* project) { return std::exchange(Installed(), project); }

}  // namespace pv::attbar
