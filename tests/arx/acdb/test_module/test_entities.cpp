/*
 * An application module with two small entity classes, a beam and a node, that the tests use to
 * see how the database treats custom objects. The node's reactor callbacks, the beam's partial
 * undo and the document messages each add a line to one shared log, which the tests compare as
 * text. The plain functions taking AcDbEntity let callers set and tag beams without knowing the
 * class. acrxEntryPoint() must have handled the init message before either class is used by name,
 * and the unload message takes both away again.
 */
#include "test_entities.h"

#include "acdb/dwg_filer.h"
#include "acdb/gi_world_draw.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "acrx/rx_class.h"
#include "acrx/rx_dictionary.h"

// These macros supply the class functions used below, such as desc(), cast() and rxInit().
ACRX_DXF_DEFINE_MEMBERS(ArxTestBeam, AcDbEntity, 25, 76, 0, ARXTESTBEAM, ArxTestModule)
ACRX_DXF_DEFINE_MEMBERS(ArxTestNode, AcDbEntity, 25, 76, 0, ArxTestNODE, ArxTestModule)

std::string* ArxTestModuleLog() {
    // Built on first use and kept until the program ends, so callers may hold the pointer but must
    // not delete it.
    static std::string log;
    return &log;
}

namespace {

void note(const std::string& line) { *ArxTestModuleLog() += line + "\n"; }

std::string handleOf(const AcDbObject* object) { return object->objectId().handle().asciiText(); }

constexpr Adesk::UInt16 kFieldsVersion = 1;

// Both classes open their fields alike: the owner for a wblock clone, then the version.
void writeFieldsHeader(const AcDbObject* object, AcDbDwgFiler* filer) {
    if (filer->filerType() == AcDb::kWblockCloneFiler) filer->writeHardPointerId(object->ownerId());
    filer->writeUInt16(kFieldsVersion);
}

// Mirrors writeFieldsHeader(): the same filer test and the same order. If one side changed alone,
// every field after the header would be read from the wrong place. The values are read only to
// move the filer past them.
void readFieldsHeader(AcDbDwgFiler* filer) {
    if (filer->filerType() == AcDb::kWblockCloneFiler) {
        AcDbHardPointerId owner;
        filer->readHardPointerId(&owner);
    }
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
}

}  // namespace

// The entity must be an ArxTestBeam, since the result of the cast is used unchecked. The beam
// starts at the origin and runs along x.
void ArxTestBeamSet(AcDbEntity* beam, double length, const char* name, AcDbHandle partner) {
    ArxTestBeam::cast(beam)->set(AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0), name, partner);
}

bool ArxTestBeamRetag(AcDbEntity* beam, const char* tag) { return ArxTestBeam::cast(beam)->retag(tag); }

// Points into the beam's own string, so it must not be kept across a retag or an undo of one.
const char* ArxTestBeamTag(const AcDbEntity* beam) { return ArxTestBeam::cast(beam)->tag().c_str(); }

// Changes the tag and records only that change for undo. Returns true if a record was written and
// false if there was no undo filer; the tag changes either way.
bool ArxTestBeam::retag(const char* tag) {
    // The first argument turns off the automatic undo record of the whole object; the second still
    // marks the object as modified.
    assertWriteEnabled(false, true);
    AcDbDwgFiler* filer = undoFiler();
    if (filer != nullptr) {
        // The class name goes first so that undo can tell whose record it is, followed by the old
        // tag. Going from "A" to "B" files "A". dwgOutFields() does not write tag_, so this record
        // is what can bring it back.
        filer->writeString(desc()->name());
        filer->writeString(tag_.c_str());
    }
    tag_ = tag;
    return filer != nullptr;
}

Acad::ErrorStatus ArxTestBeam::applyPartialUndo(AcDbDwgFiler* filer, AcRxClass* classObj) {
    // Records written by other classes have another layout and go to the base class. For the
    // beam's own, the class name has already been read, so only the old tag is left.
    if (classObj != desc()) return AcDbEntity::applyPartialUndo(filer, classObj);
    std::string earlier;
    // On a failed read the tag stays as it is and nothing is logged.
    if (filer->readText(&earlier) != Acad::eOk) return filer->filerStatus();
    note("partial undo " + handleOf(this) + " " + tag_ + " -> " + earlier);
    tag_ = earlier;
    return Acad::eOk;
}

void ArxTestBeam::set(const AcGePoint3d& start, const AcGePoint3d& end, const char* name, const AcDbHandle& partner) {
    // Comes before the assignments because it may save the object's state for undo, which must be
    // the old state.
    assertWriteEnabled();
    start_ = start;
    end_ = end;
    name_ = name;
    partner_ = partner;
}

void ArxTestBeam::bumpCounter() {
    assertWriteEnabled();
    ++counter_;
}

Adesk::Boolean ArxTestBeam::worldDraw(AcGiWorldDraw* draw) {
    const AcGePoint3d points[2] = {start_, end_};
    // Set before the polyline, because traits apply to the geometry drawn after them.
    draw->subEntityTraits().setColor(colorIndex());
    draw->geometry().polyline(2, points);
    return true;
}

Acad::ErrorStatus ArxTestBeam::getGeomExtents(AcDbExtents& extents) const {
    // Starts from an empty box, so whatever the caller passed in does not widen the result.
    extents = AcDbExtents();
    extents.addPoint(start_);
    extents.addPoint(end_);
    return Acad::eOk;
}

Acad::ErrorStatus ArxTestBeam::transformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    start_.transformBy(xform);
    end_.transformBy(xform);
    return Acad::eOk;
}

// The order of the fields is the format: base class, header, then the members. dwgInFields() must
// read them in just this order.
Acad::ErrorStatus ArxTestBeam::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    writeFieldsHeader(this, filer);
    filer->writePoint3d(start_);
    filer->writePoint3d(end_);
    filer->writeString(name_.c_str());
    filer->writeAcDbHandle(partner_);
    filer->writeInt32(counter_);
    return filer->filerStatus();
}

Acad::ErrorStatus ArxTestBeam::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    readFieldsHeader(filer);
    filer->readPoint3d(&start_);
    filer->readPoint3d(&end_);
    ACHAR* name = nullptr;
    filer->readString(&name);
    // Copied before the filer's string is freed on the next line. A null string becomes an empty
    // name, since std::string cannot be assigned from null.
    name_ = name != nullptr ? name : "";
    acutDelString(name);
    filer->readAcDbHandle(&partner_);
    filer->readInt32(&counter_);
    return filer->filerStatus();
}

Adesk::Boolean ArxTestNode::worldDraw(AcGiWorldDraw* draw) {
    draw->geometry().circle(position_, 1.0, AcGeVector3d(0, 0, 1));
    return true;
}

Acad::ErrorStatus ArxTestNode::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    writeFieldsHeader(this, filer);
    filer->writePoint3d(position_);
    return filer->filerStatus();
}

Acad::ErrorStatus ArxTestNode::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    readFieldsHeader(filer);
    filer->readPoint3d(&position_);
    return filer->filerStatus();
}

void ArxTestNode::openedForModify(const AcDbObject* dbObj) {
    // The first flag is about this node, the second about the object that sent the notice.
    note("openedForModify " + handleOf(dbObj) + " node writable=" + (isWriteEnabled() ? "yes" : "no") +
         " notifier writable=" + (dbObj->isWriteEnabled() ? "yes" : "no"));
}

void ArxTestNode::modified(const AcDbObject* dbObj) { note("modified " + handleOf(dbObj)); }

void ArxTestNode::erased(const AcDbObject* dbObj, Adesk::Boolean erasing) {
    note("erased " + handleOf(dbObj) + (erasing ? " erasing" : " unerasing"));
}

void ArxTestNode::copied(const AcDbObject* dbObj, const AcDbObject* newObj) {
    const AcDbVoidPtrArray* reactors = newObj->reactors();
    // A clone without reactors has no array, hence the null test. Otherwise the handle of its
    // first reactor shows whether the link still names the old node or a new one.
    const std::string firstReactor =
        reactors != nullptr ? acdbPersistentReactorObjectId(reactors->first()).handle().asciiText() : "none";
    note("copied " + handleOf(dbObj) + " -> " + handleOf(newObj) +
         " clone writable=" + (newObj->isWriteEnabled() ? "yes" : "no") + " clone reactor=" + firstReactor);
}

void ArxTestNode::modifyUndone(const AcDbObject* dbObj) { note("modifyUndone " + handleOf(dbObj)); }

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            // Unlocking lets the application be unloaded later; a module stays locked otherwise.
            acrxDynamicLinker->unlockApplication(appId);
            acrxDynamicLinker->registerAppMDIAware(appId);
            ArxTestBeam::rxInit();
            ArxTestNode::rxInit();
            acutPrintf("ArxTestModule: kInitAppMsg\n");
            break;
        case AcRx::kUnloadAppMsg:
            // The classes go in the reverse of the order they were set up. They must be gone
            // before the module is, as their descriptors rely on its code.
            deleteAcRxClass(ArxTestNode::desc());
            deleteAcRxClass(ArxTestBeam::desc());
            acutPrintf("ArxTestModule: kUnloadAppMsg\n");
            break;
        case AcRx::kLoadDwgMsg: note("loadDwg"); break;
        case AcRx::kUnloadDwgMsg: note("unloadDwg"); break;
        // Messages not handled here are still answered with kRetOK.
        default: break;
    }
    return AcRx::kRetOK;
}
