#pragma once
// A project made from the template (display and snap options, the attribute store
// with its template members and the section catalogue), a fresh drawing as the
// working database and the entity module loaded.

#include <memory>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SteelSec.h"
#include "PvProjectStore/Options.h"
#include "ShareFacts/ComData.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "entities_fixture.h"
#include "project_fixture.h"

class BarProjectTest : public pv::test::ProjectTest {
protected:
    // The template's main beam: 热轧H型钢（窄翼缘） HN300*150, material Q235.
    static constexpr const char* kBeam = "钢结构\\梁\\主梁\\GL-1";

    void SetUp() override {
        ProjectTest::SetUp();
        LoadEntityModule();
        CComData::SetComParSysDir(SystemFolder().c_str());
        NewProject();
        db_ = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db_.get());
        acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kLoadDwgMsg);
        AcCommandLineTranscript::instance().clear();
    }
    void TearDown() override {
        acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kUnloadDwgMsg);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db_.reset();
    }

    static void SetOption(const char* folder, const char* key, const char* value) {
        ASSERT_TRUE(CIOptions::SetOptionValue(folder, key, value));
    }

    // A new bar of the attribute name along the line, not in the drawing.
    static std::unique_ptr<PvProfiledBar> NewMember(const char* attName, const AcGePoint3d& from,
                                                    const AcGePoint3d& to) {
        auto bar = std::make_unique<PvProfiledBar>();
        bar->SetAttName(attName);
        auto* pos = new ObjXBLIPos();
        const AcDbLine path(from, to);
        pos->SetCurve(&path);
        bar->SetObjectPos(pos);
        return bar;
    }

    static CString SizeOf(const PvProfiledBar& bar) {
        const PvSteelSec* sec = bar.GetSteelSec();
        return sec != nullptr ? sec->SizeName() : CString("(none)");
    }

    std::unique_ptr<AcDbDatabase> db_;
};
