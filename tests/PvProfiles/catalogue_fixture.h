#pragma once
// A catalogue of its own per test: a fresh project folder with an empty catalogue
// file, loaded, and helpers that add nodes, types and sizes in code.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"
#include "temp_dir.h"

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        CComData::SetComParPrjDir(project_.path().c_str());
        CComData::SetComParSysDir(system_.path().c_str());
        PvSteelSecMgr::Load();  // no file yet: an empty catalogue that counts as loaded
    }
    void TearDown() override { PvSteelSecMgr::Clear(nullptr); }

public:
    // Building blocks, also for fixtures of their own.
    static PvSecTypeID NodeId(int node) {
        PvSecTypeID id;
        if (node >= 0) id.SetSecTypeId(0, static_cast<char>(node));
        return id;
    }
    static PvSecTypeID TypeId(int node, int type) {
        PvSecTypeID id = NodeId(node);
        id.SetSecTypeId(1, static_cast<char>(type));
        return id;
    }
    static PvSectionID SectionId(const PvSecTypeID& type, short size) {
        PvSectionID id;
        id.SetSecTypeID(type);
        id.SetSecSizeID(size);
        return id;
    }

    // A new child node of the root with that name; gives its index.
    static int AddNode(const char* name) {
        char index = 0;
        EXPECT_TRUE(PvSteelSecMgr::AddTypeNode(PvSecTypeID(), index));
        EXPECT_TRUE(PvSteelSecMgr::SetTypeNodeName(NodeId(index), name));
        return index;
    }

    static PvSteelSecType* AddType(int node, secTypeAttdId kind, const char* name, const char* prefix) {
        PvSteelSecType* type = nullptr;
        EXPECT_TRUE(PvSteelSecMgr::AddSecType(NodeId(node), kind, type));
        if (type == nullptr) return nullptr;
        type->SetSecTypeName(name);
        if (prefix != nullptr) type->SetTypePreName(prefix);
        return type;
    }

    // A new size named as given (not by the kind's rule) with its parameters.
    static PvSteelSec* AddSize(PvSteelSecType& type, const char* name,
                               const std::vector<std::pair<const char*, double>>& params) {
        PvSteelSec* size = nullptr;
        PvSteelSecType::NewSteelSec(size);
        size->SetSizeName(name);
        for (const auto& [key, value] : params) size->SetParamValue(key, value);
        type.InsertSecSize(size);
        return size;
    }

protected:
    std::string ProjectFile() const { return project_.File("SectionFile.sf"); }
    std::string SystemFile() const { return system_.File("SectionFile.sf"); }

    pv::test::TempDir project_;
    pv::test::TempDir system_;
};
