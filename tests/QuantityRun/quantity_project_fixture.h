#pragma once
// A project of the template with a drawing: members of the template's attribute items
// and connection nodes joining them.

#include <initializer_list>
#include <string>
#include <utility>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/SteelNode.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProfiles/SteelSecType.h"
#include "PvProjectStore/Project.h"
#include "PvToolbox/DbTools.h"
#include "QuantityRun/CalResultSet.h"
#include "acdb/open_object.h"
#include "bar_project_fixture.h"

// Every row of the result as the component tree gets its strings: items (which name the
// object's handle), bolts, steel.
inline std::string RowStrings(const CCalResultSet& result, bool withItems = true) {
    CStringArray strings;
    if (withItems)
        for (const auto& row : result.ItemRows()) row->AppendStrings(strings);
    for (const auto& row : result.BoltRows()) CCalRowBolt(*row).AppendStrings(strings);
    for (const auto& row : result.SteelRows()) CCalRowSteel(*row).AppendStrings(strings);
    std::string rows;
    for (INT_PTR i = 0; i < strings.GetSize(); ++i) rows += std::string(strings[i].GetString()) + "|";
    return rows + "\n";
}

class QuantityProjectTest : public BarProjectTest {
protected:
    static constexpr const char* kColumn = "钢结构\\柱\\钢柱\\GZ-1";

    // The fresh drawing is the project's, as the project commands open it: a run saves it
    // as the project's drawing file.
    void SetUp() override {
        BarProjectTest::SetUp();
        CIProject::NoteDrawingOpen(CIProject::GetDwgNameByFloor(CIProject::GetCurFloor()));
    }

    // A member of the attribute item and kind along the line, in the drawing.
    AcDbObjectId AddMember(const char* attName, Object::Kind kind, const AcGePoint3d& from, const AcGePoint3d& to) {
        auto bar = NewMember(attName, from, to);
        bar->SetKind(kind);
        AcDbObjectId id;
        EXPECT_EQ(addToModelSpace(id, bar.release()), Acad::eOk);
        return id;
    }

    // A node of the attribute name at the point, joining the members in this order.
    AcDbObjectId AddNode(const char* attName, const AcGePoint3d& at, std::initializer_list<AcDbObjectId> members) {
        auto* record = new CNodeLocalize(static_cast<int>(members.size()), 0, 0, 0, 0);
        int index = 0;
        for (const AcDbObjectId& id : members) {
            PvProfiledBar* bar = nullptr;
            EXPECT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
            record->GetMember(index++)->SetRealMember(bar);
            bar->close();
        }
        auto* node = new PvSteelNode();
        node->SetAttName(attName);
        node->SetKind(Object::kSteelNode);
        node->SetNodePoint(at);
        node->SetNodeLocalize(record);
        AcDbObjectId nodeId;
        EXPECT_EQ(addToModelSpace(nodeId, node), Acad::eOk);
        for (const AcDbObjectId& id : members) {
            PvProfiledBar* bar = nullptr;
            EXPECT_EQ(acdbOpenObject(bar, id, AcDb::kForWrite), Acad::eOk);
            bar->AddMemberLocalize(nodeId);
            bar->close();
        }
        return nodeId;
    }

    // A size of a new section type of the kind in the project's catalogue.
    static const PvSteelSec* AddSize(secTypeAttdId kind, const char* typeName, const char* sizeName,
                                     std::initializer_list<std::pair<const char*, double>> params) {
        char node = 0;
        EXPECT_TRUE(PvSteelSecMgr::AddTypeNode(PvSecTypeID(), node));
        PvSecTypeID nodeId;
        nodeId.SetSecTypeId(0, node);
        PvSteelSecType* type = nullptr;
        EXPECT_TRUE(PvSteelSecMgr::AddSecType(nodeId, kind, type));
        type->SetSecTypeName(typeName);
        PvSteelSec* size = nullptr;
        PvSteelSecType::NewSteelSec(size);
        size->SetSizeName(sizeName);
        for (const auto& [name, value] : params) size->SetParamValue(name, value);
        type->InsertSecSize(size);
        return size;
    }

    // Sets the value of one node quantity rule of the project.
    static void SetNodeRule(const char* key, const char* value) {
        SetListValue(CIOptions::GetNodeCalInfoList, CIOptions::SetNodeCalInfoList, key, value);
    }
    // Sets the value of one bill-item calculation option ("CAL_Option3", "CAL_Option4").
    static void SetBillOption(const char* key, const char* value) {
        SetListValue(CIOptions::GetQdCalInfoList, CIOptions::SetQdCalInfoList, key, value);
    }

private:
    static void SetListValue(bool (*get)(CStringArray&), bool (*set)(const CStringArray&), const char* key,
                             const char* value) {
        CStringArray rows;
        ASSERT_TRUE(get(rows));
        bool found = false;
        for (INT_PTR i = 3; i < rows.GetSize(); i += 4) {
            if (rows[i] != key) continue;
            rows[i - 1] = value;
            found = true;
        }
        ASSERT_TRUE(found) << key;
        ASSERT_TRUE(set(rows));
    }
};
