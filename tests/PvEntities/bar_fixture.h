#pragma once
// A drawing with a section catalogue of its own holding HN400*200 (H 400, B 200,
// Tw 8, Tf 13), and bars of it placed along lines.

#include <initializer_list>
#include <memory>
#include <utility>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"
#include "acdbgeom/line.h"
#include "acsolid/solid3d.h"
#include "entities_fixture.h"
#include "temp_dir.h"

class BarFixture : public EntitiesFixture {
protected:
    static constexpr double kH = 400, kB = 200, kTw = 8, kTf = 13;

    void SetUp() override {
        EntitiesFixture::SetUp();
        CComData::SetComParPrjDir(project_.path().c_str());
        CComData::SetComParSysDir(project_.path().c_str());
        PvSteelSecMgr::Load();
        char node = 0;
        ASSERT_TRUE(PvSteelSecMgr::AddTypeNode(PvSecTypeID(), node));
        nodeId_.SetSecTypeId(0, node);
        ASSERT_TRUE(PvSteelSecMgr::AddSecType(nodeId_, kSecRolledHNarrow, type_));
        type_->SetSecTypeName("热轧H型钢（窄翼缘）");
        type_->SetTypePreName("HN");
        PvSteelSec* size = nullptr;
        PvSteelSecType::NewSteelSec(size);
        size->SetSizeName("HN400*200");
        for (const auto& [key, value] : {std::pair{"H", kH}, {"B", kB}, {"Tw", kTw}, {"Tf", kTf}})
            size->SetParamValue(key, value);
        type_->InsertSecSize(size);
        const PvSteelSec* found = nullptr;
        ASSERT_TRUE(PvSteelSecMgr::GetSectionIDFromName("热轧H型钢（窄翼缘）", "HN400*200", found));
        section_ = found->SectionID();
    }
    void TearDown() override {
        PvSteelSecMgr::Clear(nullptr);
        EntitiesFixture::TearDown();
    }

    // A new bar of the section along the line, not in the drawing.
    std::unique_ptr<PvProfiledBar> NewBar(const AcGePoint3d& from, const AcGePoint3d& to) const {
        auto bar = std::make_unique<PvProfiledBar>();
        bar->SetSectionID(section_);
        auto* pos = new ObjXBLIPos();
        AcDbLine path(from, to);
        pos->SetCurve(&path);
        bar->SetObjectPos(pos);
        return bar;
    }

    // A section of the kind named typeName / sizeName with the sizes given; an invalid
    // id when the kind's type cannot be added.
    PvSectionID AddSection(secTypeAttdId kind, const char* typeName, const char* sizeName,
                           std::initializer_list<std::pair<const char*, double>> sizes) {
        PvSteelSecType* type = nullptr;
        if (!PvSteelSecMgr::AddSecType(nodeId_, kind, type)) return PvSectionID();
        type->SetSecTypeName(typeName);
        PvSteelSec* size = nullptr;
        PvSteelSecType::NewSteelSec(size);
        size->SetSizeName(sizeName);
        for (const auto& [key, value] : sizes) size->SetParamValue(key, value);
        type->InsertSecSize(size);
        return size->SectionID();
    }

    // A tapered welded H of the kind in the catalogue: H1 400 to H2 600, B 200, Tw 8, T 10.
    PvSectionID AddTaperedSection(secTypeAttdId kind, const char* name) {
        return AddSection(kind, kind == kSecTaperedHSymmetric ? "变截面等腰" : "变截面直角", name,
                          {{"H1", 400.0}, {"H2", 600.0}, {"B", 200.0}, {"Tw", 8.0}, {"T", 10.0}});
    }

    // Cross-section measures of the outline: area and perimeter.
    static double SectionArea() { return 2 * kB * kTf + (kH - 2 * kTf) * kTw; }
    static double Perimeter() { return 4 * kB + 2 * kH - 2 * kTw; }

    static double AreaOf(const AcDb3dSolid* solid) {
        double area = -1;
        if (solid == nullptr || solid->getArea(area) != Acad::eOk) return -1;
        return area;
    }

    pv::test::TempDir project_;
    PvSecTypeID nodeId_;
    PvSteelSecType* type_ = nullptr;
    PvSectionID section_;
};
