/*
 * Supplies members that answer a matcher's questions from stored values, and role descriptors
 * filled from attribute pairs. Roles gathers what Role builds into the vector that Definition
 * takes over and lends to its matcher. Definition and CommandLine share one command line
 * transcript: constructing a Definition clears it, so build that first and read messages after the
 * matching.
 */
#pragma once
// Members made of plain values, and node definitions' member roles, for the
// matching tests.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PvJointLayout/MatchMember.h"
#include "PvJointLayout/MemberMatcher.h"
#include "PvJointLayout/NodeVariables.h"
#include "PvJointSchema/NodeMemberDesc.h"
#include "acrx/acut.h"

namespace jointtest {

constexpr int kColumn = 300;
constexpr int kMainBeam = 301;
constexpr int kSecondaryBeam = 302;

class FakeMember : public CMatchMember {
public:
    FakeMember(int kind, AcGePoint3d start, AcGePoint3d end, double height = 300)
        : kind_(kind), axis_(start, end), height_(height) {}

    bool IsProfiledBar() const override { return true; }
    int GetKind() const override { return kind_; }
    int GetSecType() const override { return 0; }
    bool GetSecMidAxis(AcGeLineSeg3d& axis) const override {
        axis = axis_;
        return true;
    }
    // Fails for a side that was not set through Side. The offset moves the plane along its normal:
    // a side 150 out along +X from an axis start at the origin, with offset 10, gives the plane x
    // = 160.
    bool GetPlaneOfSecSide(int side, int offset, AcGePlane& plane) const override {
        const auto found = sides_.find(side);
        if (found == sides_.end()) return false;
        plane = AcGePlane(found->second.pointOnPlane() + found->second.normal() * offset, found->second.normal());
        return true;
    }
    // Appends a name and then its value: role 1 with height 300 adds "_1m_H" and "300". The cast
    // drops a fraction, so 300.7 also gives "300".
    bool GetVariableArray(int role, CStringArray& pairs) const override {
        pairs.Add(CString("_") + std::to_string(role).c_str() + "m_H");
        pairs.Add(std::to_string(static_cast<int>(height_)).c_str());
        return true;
    }
    AcArray<int> GetNodeDirectFlags() const override { return nodeFlags_; }

    // Side `side` faces `normal` at `distance` from the axis start.
    FakeMember& Side(int side, AcGeVector3d normal, double distance) {
        // Both uses normalise the vector, so its length does not scale the distance. A second call
        // for the same side replaces the first plane.
        sides_[side] = AcGePlane(axis_.startPoint() + normal.normal() * distance, normal.normal());
        return *this;
    }
    FakeMember& NodeFlags(AcArray<int> flags) {
        nodeFlags_ = flags;
        return *this;
    }

private:
    int kind_;
    AcGeLineSeg3d axis_;
    double height_;
    std::map<int, AcGePlane> sides_;
    AcArray<int> nodeFlags_;
};

using Attributes = std::vector<std::pair<std::string, std::string>>;

// A descriptor read from attributes, as a document read fills it.
template <class Desc>
std::unique_ptr<Desc> Described(const Attributes& attributes) {
    auto desc = std::make_unique<Desc>();
    // A flat list, each name directly followed by its value.
    CStringArray nameValues;
    for (const auto& [name, value] : attributes) {
        nameValues.Add(name.c_str());
        nameValues.Add(value.c_str());
    }
    desc->SetDataList(nameValues);
    desc->RefreshMemberWithAttList();
    return desc;
}

// A member role: kinds allowed, link planes ("0" end connection, else sides),
// rotation angles, section kinds allowed.
inline std::unique_ptr<CNodeMemberDesc> Role(const std::string& kinds, const std::string& linkPlanes,
                                             const std::string& rotateAngles = "", const std::string& name = "",
                                             const std::string& secTypes = "0") {
    return Described<CNodeMemberDesc>({{"name", name},
                                       {"kind", kinds},
                                       {"sectype", secTypes},
                                       {"linkplanes", linkPlanes},
                                       {"rotangles", rotateAngles}});
}

// A matcher over roles it owns.
struct Definition {
    explicit Definition(std::vector<std::unique_ptr<CNodeMemberDesc>> descs) : roles(std::move(descs)) {
        // The matcher gets plain pointers, so the descriptors must stay owned by roles for as long
        // as it is used.
        std::vector<const CNodeMemberDesc*> borrowed;
        for (const auto& role : roles) borrowed.push_back(role.get());
        matcher = std::make_unique<CMemberMatcher>(borrowed, variables);
        AcCommandLineTranscript::instance().clear();
    }
    std::vector<std::unique_ptr<CNodeMemberDesc>> roles;
    CNodeVariables variables;
    // Declared last so that it is destroyed first, before the roles and variables it was built
    // from.
    std::unique_ptr<CMemberMatcher> matcher;
};

inline std::vector<std::unique_ptr<CNodeMemberDesc>> Roles(std::unique_ptr<CNodeMemberDesc> a,
                                                           std::unique_ptr<CNodeMemberDesc> b = nullptr,
                                                           std::unique_ptr<CNodeMemberDesc> c = nullptr) {
    std::vector<std::unique_ptr<CNodeMemberDesc>> roles;
    // Goes through pointers because a unique_ptr cannot be copied into the braced list. Null
    // arguments are skipped, so a null b puts c at index 1.
    for (auto* role : {&a, &b, &c}) {
        if (*role) roles.push_back(std::move(*role));
    }
    return roles;
}

// Taking the text also empties the transcript, so a second call returns only what was printed
// since.
inline std::string CommandLine() { return AcCommandLineTranscript::instance().take(); }

}  // namespace jointtest
