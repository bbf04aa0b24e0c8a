#pragma once
// The node definitions the system folder ships, with the node attributes of the
// shipped attribute store, placed on H bars of the fixture's catalogue.

#include <filesystem>
#include <memory>
#include <vector>

#include "../PvEntities/bar_fixture.h"
#include "PvAttribStore/AttData.h"
#include "PvAttribStore/InterItem.h"
#include "PvDetailData/EquipmentData.h"
#include "PvEntities/NodeLocalize.h"
#include "PvJointLayout/BarMember.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "match_fixture.h"

namespace jointtest {

constexpr char kBeamColumn[] = "钢结构\\框架节点\\梁柱节点\\JD-1";
constexpr char kBeamBeam[] = "钢结构\\框架节点\\梁梁节点\\LJD-1";
constexpr char kColumnBase[] = "钢结构\\框架节点\\柱脚节点\\ZJ-1";

// Copies of the shipped attribute store and equipment library, opened.
class LibraryNodes : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        const std::filesystem::path folder(project_.path());
        const std::filesystem::path source(PV_SYSDATA_SOURCE);
        std::filesystem::copy_file(source / "PvAttribStore.xml", folder / "PvAttribStore.xml");
        std::filesystem::copy_file(source / "equipment" / "PvSteelEquipment.equ", folder / "PvSteelEquipment.equ");
        ASSERT_TRUE(CIAttDataFile::Open((folder / "PvAttribStore.xml").c_str()));
        ASSERT_TRUE(CIEquipmentData::Open((folder / "PvSteelEquipment.equ").c_str()));
        jointtest::CommandLine();
    }

    std::unique_ptr<PvProfiledBar> Member(Object::Kind kind, const AcGePoint3d& from, const AcGePoint3d& to) const {
        auto bar = NewBar(from, to);
        bar->SetKind(kind);
        return bar;
    }

    // The record of the node placed by the attribute on the members, in the order given.
    std::unique_ptr<CNodeLocalize> Place(const char* attName, const std::vector<const PvProfiledBar*>& bars) {
        placer_ = CNodeTypePlace::CreateNodeTypePlace(attName);
        if (!placer_) return nullptr;
        members_.clear();
        for (const PvProfiledBar* bar : bars) members_.push_back(std::make_unique<CBarMember>(bar));
        CMemberOrdering ordering;
        for (const auto& member : members_) ordering.push_back(member.get());
        varItems_.setLogicalLength(0);
        CInterItem::GetVarItemDescArray(attName, varItems_);
        if (!placer_->ResolveOnMembers(ordering, varItems_)) return nullptr;
        placer_->AfterPlace();
        return placer_->MakeRecord(varItems_);
    }

    std::unique_ptr<CNodeTypePlace> placer_;
    std::vector<std::unique_ptr<CBarMember>> members_;
    AcArray<CVarItemDesc*> varItems_;
};

}  // namespace jointtest
