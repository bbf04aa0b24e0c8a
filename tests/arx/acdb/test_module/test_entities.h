#pragma once
// Two entity classes of the test module, loaded by the dynamic linker.
//
// ArxTestBeam: a segment with a name, a counter and a partner handle, filed as
//   [HardPointerId owner, wblock cloning only], UInt16 1, Point3d start,
//   Point3d end, String name, Handle partner, Int32 counter.
//   Its tag is held beside the filed state and kept for undo with partial records.
// ArxTestNode: a point that, as a persistent reactor, logs what it is told.

#include <string>

#include "acdb/entity.h"

class ArxTestBeam : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(ArxTestBeam);

    void set(const AcGePoint3d& start, const AcGePoint3d& end, const char* name, const AcDbHandle& partner);
    void bumpCounter();
    // A new tag; the tag it had goes to a partial undo record. False when no command
    // records undo (the tag changes all the same).
    bool retag(const char* tag);
    const std::string& tag() const { return tag_; }

    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* filer, AcRxClass* classObj) override;

private:
    std::string tag_;
    AcGePoint3d start_;
    AcGePoint3d end_;
    std::string name_;
    AcDbHandle partner_;
    Adesk::Int32 counter_ = 0;
};

class ArxTestNode : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(ArxTestNode);

    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

    void openedForModify(const AcDbObject* dbObj) override;
    void modified(const AcDbObject* dbObj) override;
    void erased(const AcDbObject* dbObj, Adesk::Boolean erasing) override;
    void copied(const AcDbObject* dbObj, const AcDbObject* newObj) override;
    void modifyUndone(const AcDbObject* dbObj) override;

private:
    AcGePoint3d position_;
};

// What the module and its reactors were told, one line per event. The messages
// that load and unload the module itself go to the command-line transcript
// instead ("ArxTestModule: kInitAppMsg"), which outlives the module.
extern "C" std::string* ArxTestModuleLog();
// Sets a beam's fields (the test program has no link to this module).
// A beam's tag and its change (as ArxTestBeam::retag).
extern "C" bool ArxTestBeamRetag(AcDbEntity* beam, const char* tag);
extern "C" const char* ArxTestBeamTag(const AcDbEntity* beam);
extern "C" void ArxTestBeamSet(AcDbEntity* beam, double length, const char* name, AcDbHandle partner);
