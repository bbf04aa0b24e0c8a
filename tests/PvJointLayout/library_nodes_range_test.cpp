// The shipped node definitions on every rolled H size of the shipped size tables,
// on columns standing square and turned: each bolt keeps clear of the flanges and of
// the web's line (but for the shear plate's bolts, which go through the web).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "PvEntities/NodeParts.h"
#include "library_nodes.h"

using namespace jointtest;

namespace {

struct HSize {
    std::string name;
    double h, b, tw, tf;
};

// Every size of one table of the shipped section catalogue's sources
// (designation, model, default, h, b, tw, tf, ...).
std::vector<HSize> SizesOf(const char* table) {
    std::ifstream in(std::string(PV_SECTIONS_SOURCE) + "/" + table);
    std::vector<HSize> sizes;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
        if (cells.size() < 7) continue;
        sizes.push_back({cells[0], std::stod(cells[3]), std::stod(cells[4]), std::stod(cells[5]), std::stod(cells[6])});
    }
    return sizes;
}

// How one bolt hole sits in a section centred at the origin: `across` from the
// web's middle plane, `up` from the section's middle along its depth.
struct HoleInSection {
    double across, up, radius;
};

// Empty when the hole keeps clear of both flanges (through their thickness,
// across their width) and of the web's line, also beyond the section; otherwise
// what it hits.
std::string Clash(const HoleInSection& hole, const HSize& size, bool throughWeb = false) {
    const double across = std::abs(hole.across), up = std::abs(hole.up), r = hole.radius;
    const bool besideFlanges = across - r >= size.b / 2;
    const bool inFlange = !besideFlanges && up + r > size.h / 2 - size.tf && up - r < size.h / 2;
    if (inFlange) return "in a flange";
    if (!throughWeb && across - r < size.tw / 2) return "on the web's line";
    return "";
}

class ShippedNodesOnEverySize : public LibraryNodes {
protected:
    void SetUp() override {
        LibraryNodes::SetUp();
        AddType(kSecRolledHWide, "热轧H型钢（宽翼缘）", "HW", "gb11263_hw.csv");
        AddType(kSecRolledHMedium, "热轧H型钢（中翼缘）", "HM", "gb11263_hm.csv");
        AddType(kSecRolledHNarrow, "热轧H型钢（窄翼缘）", "HN", "gb11263_hn.csv");
    }

    // The fixture's narrow-flange type takes the narrow-flange sizes.
    void AddType(secTypeAttdId kind, const char* typeName, const char* preName, const char* table) {
        PvSteelSecType* type = type_;
        if (kind != kSecRolledHNarrow) {
            ASSERT_TRUE(PvSteelSecMgr::AddSecType(nodeId_, kind, type));
        }
        type->SetSecTypeName(typeName);
        type->SetTypePreName(preName);
        for (const HSize& size : SizesOf(table)) {
            PvSteelSec* sec = nullptr;
            PvSteelSecType::NewSteelSec(sec);
            sec->SetSizeName(size.name.c_str());
            for (const auto& [key, value] : {std::pair{"H", size.h}, {"B", size.b}, {"Tw", size.tw}, {"Tf", size.tf}})
                sec->SetParamValue(key, value);
            type->InsertSecSize(sec);
            sizes_.push_back({typeName, size});
        }
    }

    // A bar of the size along the line, its section turned by the angle (degrees).
    static std::unique_ptr<PvProfiledBar> Bar(const std::pair<std::string, HSize>& size, Object::Kind kind,
                                              const AcGePoint3d& from, const AcGePoint3d& to, double angle = 0) {
        auto bar = std::make_unique<PvProfiledBar>();
        const PvSteelSec* found = nullptr;
        EXPECT_TRUE(PvSteelSecMgr::GetSectionIDFromName(size.first.c_str(), size.second.name.c_str(), found));
        if (found != nullptr) bar->SetSectionID(found->SectionID());
        auto* pos = new ObjXBLIPos();
        const AcDbLine path(from, to);
        pos->SetCurve(&path);
        pos->SetAngle(angle);
        bar->SetObjectPos(pos);
        bar->SetKind(kind);
        return bar;
    }

    // The horizontal outward normal of a column's flange face on side 6.
    static AcGeVector3d FlangeNormal(const PvProfiledBar& column) {
        AcGePlane face;
        EXPECT_TRUE(column.GetPlaneOfSecSide(6, 0, face));
        AcGeVector3d normal = face.normal();
        normal.z = 0;
        normal.normalize();
        return (face.pointOnPlane() - AcGePoint3d(0, 0, face.pointOnPlane().z)).dotProduct(normal) < 0 ? -normal
                                                                                                       : normal;
    }

    std::vector<std::pair<std::string, HSize>> sizes_;
};

constexpr double kTurns[] = {0, 90, 30};

TEST_F(ShippedNodesOnEverySize, EndPlateBoltsBetweenTheBeamFlangesBesideItsWeb) {
    ASSERT_GT(sizes_.size(), 90u);
    for (const auto& size : sizes_) {
        for (double turn : kTurns) {
            SCOPED_TRACE(size.second.name + " column turned " + std::to_string(static_cast<int>(turn)));
            const auto column = Bar(size, Object::kSteelColumn, {0, 0, 0}, {0, 0, 3600}, turn);
            const AcGeVector3d out = FlangeNormal(*column);
            const AcGePoint3d node(0, 0, 3000);
            const auto beam = Bar(size, Object::kSteelMainBeam, node, node + out * 6000);
            const auto record = Place(kBeamColumn, {column.get(), beam.get()});
            const std::string messages = CommandLine();
            ASSERT_TRUE(record) << messages;
            EXPECT_EQ(messages.find("板尺寸太小"), std::string::npos);
            const PvBoltGroup* bolts = record->GetBoltGroup(0)->GetRealBoltGroup();
            ASSERT_NE(bolts, nullptr);
            ASSERT_GE(bolts->GetBoltNum(), 2);
            EXPECT_EQ(bolts->GetBoltNum() % 2, 0);
            const AcGeVector3d across = out.crossProduct(AcGeVector3d::kZAxis);
            for (int i = 0; i < bolts->GetBoltNum(); ++i) {
                const AcGeVector3d at = bolts->GetBoltDef(i).start - node;
                const HoleInSection hole{at.dotProduct(across), at.z, (bolts->GetDiam() + 2) / 2};
                EXPECT_EQ(Clash(hole, size.second), "") << "bolt " << i << " at " << hole.across << "," << hole.up;
            }
        }
    }
}

TEST_F(ShippedNodesOnEverySize, ShearPlateBoltsBetweenTheFlangesOfBothBeams) {
    for (const auto& size : sizes_) {
        SCOPED_TRACE(size.second.name);
        const auto main = Bar(size, Object::kSteelMainBeam, {0, 0, 3000}, {0, 6000, 3000});
        const auto secondary = Bar(size, Object::kSteelSecondaryBeam, {0, 3000, 3000}, {4000, 3000, 3000});
        const auto record = Place(kBeamBeam, {secondary.get(), main.get()});
        ASSERT_TRUE(record) << CommandLine();
        const PvBoltGroup* bolts = record->GetBoltGroup(0)->GetRealBoltGroup();
        ASSERT_NE(bolts, nullptr);
        ASSERT_GE(bolts->GetBoltNum(), 1);
        for (int i = 0; i < bolts->GetBoltNum(); ++i) {
            const AcGePoint3d at = bolts->GetBoltDef(i).start;
            const HoleInSection hole{at.y - 3000, at.z - 3000, (bolts->GetDiam() + 2) / 2};
            EXPECT_EQ(Clash(hole, size.second, true), "") << "bolt " << i << " at " << hole.across << "," << hole.up;
        }
    }
}

TEST_F(ShippedNodesOnEverySize, AnchorBoltsOutsideTheFlangesOffTheWebLine) {
    for (const auto& size : sizes_) {
        for (double turn : kTurns) {
            SCOPED_TRACE(size.second.name + " column turned " + std::to_string(static_cast<int>(turn)));
            const auto column = Bar(size, Object::kSteelColumn, {0, 0, 0}, {0, 0, 3600}, turn);
            const AcGeVector3d depth = FlangeNormal(*column);
            const AcGeVector3d across = depth.crossProduct(AcGeVector3d::kZAxis);
            const auto record = Place(kColumnBase, {column.get()});
            ASSERT_TRUE(record) << CommandLine();
            ASSERT_EQ(record->GetBoltNum(), 4);
            for (int i = 0; i < 4; ++i) {
                const PvBolt* anchor = record->GetBolt(i)->GetRealBolt();
                ASSERT_NE(anchor, nullptr);
                const AcGeVector3d at = anchor->GetPoint().asVector();
                const HoleInSection hole{at.dotProduct(across), at.dotProduct(depth), (anchor->GetDiam() + 2) / 2};
                EXPECT_EQ(Clash(hole, size.second), "") << "anchor " << i << " at " << hole.across << "," << hole.up;
            }
        }
    }
}

}  // namespace
