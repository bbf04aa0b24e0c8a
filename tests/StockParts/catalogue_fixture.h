#pragma once
// A small component catalogue written to the test's folder and loaded as the
// process's catalogue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StockParts/ComponentFacade.h"
#include "StockParts/Factory.h"
#include "temp_dir.h"

namespace pv::test {

// Group G holds components A and B; the root has no "name". A has two compute
// items, B one; "面积" has no "attribute" child.
inline const std::string kCatalogueBody = R"(<系统构件信息>
  <group name="G" Index="1">
    <component name="A" Index="1" typeID="301">
      <item name="重量" typeid="1"><attribute a="单重" b="总重"/></item>
      <!-- compute items carry no Index -->
      <item name="面积" typeid="2x"/>
    </component>
    <component name="B" Index="2" typeID="302">
      <item name="长度" typeid="3"><attribute x="L"/></item>
    </component>
  </group>
</系统构件信息>
)";

inline const std::string kUtf8Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { Load(kUtf8Declaration + kCatalogueBody); }
    void TearDown() override { StockParts::Factory::m_pDoc = nullptr; }

    void Load(const std::string& bytes) {
        StockParts::ComponentFacade::InitTemplateFile(dir.Write("stockparts.xml", bytes).c_str());
    }

    static std::vector<std::string> Texts(const CStringArray& texts) {
        std::vector<std::string> out;
        for (const CString& text : texts) out.push_back(text.str());
        return out;
    }

    // The rows getComponentDir gives for the path, in an array that held a text before.
    static std::vector<std::string> Dir(const char* path) {
        CStringArray rows;
        rows.Add("stale");
        StockParts::ComponentFacade::getComponentDir(rows, path);
        return Texts(rows);
    }

    static std::vector<std::string> ComputeItems(const char* path) {
        CStringArray names;
        names.Add("stale");
        StockParts::ComponentFacade::getComputeItems(path, names);
        return Texts(names);
    }

    static std::vector<std::string> Attributes(int typeId, const char* name) {
        CStringArray texts;
        texts.Add("stale");
        StockParts::ComponentFacade::getAttributes(typeId, name, texts);
        return Texts(texts);
    }

    TempDir dir;
};

using Rows = std::vector<std::string>;

}  // namespace pv::test
