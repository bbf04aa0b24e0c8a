// Seeds of crafted_body: a drawing of solids of the kinds bodies are made of (a box, a
// cylinder and a sphere, whose edges run round circles). Steel bars made without a
// project's section catalogue build no body to file.
#include <string>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acsolid/solid3d.h"
#include "fuzz_support.h"

namespace {

void addToModelSpace(AcDbDatabase& db, AcDbEntity* entity) {
    AcDbBlockTableRecord* space = nullptr;
    pv::fuzz::Require(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) == Acad::eOk, "model space opens");
    pv::fuzz::Require(space->appendAcDbEntity(entity) == Acad::eOk, "an entity is added");
    entity->close();
    space->close();
}

void solids(AcDbDatabase& db) {
    auto* box = new AcDb3dSolid;
    pv::fuzz::Require(box->createBox(100, 200, 300) == Acad::eOk, "a box is made");
    addToModelSpace(db, box);
    auto* cylinder = new AcDb3dSolid;
    pv::fuzz::Require(cylinder->createFrustum(500, 40, 40, 40) == Acad::eOk, "a cylinder is made");
    addToModelSpace(db, cylinder);
    auto* sphere = new AcDb3dSolid;
    pv::fuzz::Require(sphere->createSphere(25) == Acad::eOk, "a sphere is made");
    addToModelSpace(db, sphere);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    {
        AcDbDatabase db;
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        solids(db);
        const std::string path = folder + "/solids.dwg";
        pv::fuzz::Require(db.saveAs(path.c_str()) == Acad::eOk, "cannot write " + path);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    return 0;
}
