/*
 * Holds the properties an entity carries (layer, colour, line type, visibility), files them, and
 * gives the default answers for drawing, geometry and grips that derived classes override. The
 * layer is kept as an object id, or as a pending name while no database can resolve it, and a
 * pending name takes precedence over the id. dwgInHostData leaves one or the other behind, and
 * adoptLayer settles it when the entity enters a database. The line type is kept by name and
 * looked up on demand. Setters that can refuse a value do so before opening for write, so a
 * refusal changes nothing.
 */
#include "acdb/entity.h"

#include "acdb/database.h"
#include "acdb/dwg_filer.h"
#include "acdb/filed_checks.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acdb/linetype_table.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "database_impl.h"

ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcDbEntity, AcDbObject, "")

const AcDbFullSubentPath AcDbFullSubentPath::kNull;

namespace {

// Null for an invalid id and for an object of another class, which is how setLayer rejects an id
// that is no layer. Erasure is not tested here, unlike in linetypeRecord.
const AcDbLayerTableRecord* layerRecord(AcDbObjectId id) {
    return id.isValid() ? AcDbLayerTableRecord::cast(id.stub()->object.get()) : nullptr;
}

// The layer of that name in the database (erased ones too when asked).
AcDbObjectId findLayer(AcDbDatabase* db, const ACHAR* name, bool getErased = false) {
    // A missing database or table ends in a null id, the same answer as an unknown name, so
    // callers test only the id.
    AcDbObjectId tableId = db != nullptr ? db->layerTableId() : AcDbObjectId();
    const auto* table = tableId.isValid() ? AcDbLayerTable::cast(tableId.stub()->object.get()) : nullptr;
    AcDbObjectId id;
    if (table != nullptr) table->getAt(name, id, getErased);
    return id;
}

// An entity not yet in a database is served by the host's working one. That can be null too, as
// after the last document closes, so the result needs a check.
AcDbDatabase* databaseOrWorking(const AcDbEntity* entity) {
    return entity->database() != nullptr ? entity->database() : acdbHostApplicationServices()->workingDatabase();
}

// A live line-type record (an undone LINETYPE leaves its records erased).
const AcDbLinetypeTableRecord* linetypeRecord(AcDbObjectId id) {
    return id.isValid() && !id.isErased() ? AcDbLinetypeTableRecord::cast(id.stub()->object.get()) : nullptr;
}

AcDbObjectId findLinetype(AcDbDatabase* db, const std::string& name) {
    // The table id may be null, since hasSoundFrame accepts a drawing without a line-type table;
    // the result is then a null id.
    const AcDbObjectId tableId = db != nullptr ? db->linetypeTableId() : AcDbObjectId();
    const auto* table = tableId.isValid() ? AcDbLinetypeTable::cast(tableId.stub()->object.get()) : nullptr;
    AcDbObjectId id;
    if (table != nullptr) table->getAt(name.c_str(), id);
    return id;
}

}  // namespace

AcDbEntity::AcDbEntity() = default;
AcDbEntity::~AcDbEntity() = default;

Adesk::UInt16 AcDbEntity::colorIndex() const {
    assertReadEnabled();
    return colorIndex_;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 color, Adesk::Boolean) {
    // The same upper bound dwgInHostData puts on a filed colour, so an index accepted here also
    // reads back after a save.
    if (color > AcDb::kByLayer) return Acad::eOutOfRange;
    assertWriteEnabled();
    colorIndex_ = color;
    return Acad::eOk;
}

// Returns a new string that the caller frees with acutDelString, as list does.
ACHAR* AcDbEntity::layer() const { return acutNewString(layerName()); }

// Returns a pointer into the entity or its layer record, valid only until that name changes;
// nothing is allocated. The pending name is tried first, then the record, and "0" stands in when
// neither gives a name.
const ACHAR* AcDbEntity::layerName() const {
    assertReadEnabled();
    if (!pendingLayer_.empty()) return pendingLayer_.c_str();
    const AcDbLayerTableRecord* record = layerRecord(layerId_);
    return record != nullptr ? record->name().c_str() : "0";
}

AcDbObjectId AcDbEntity::layerId() const {
    assertReadEnabled();
    // While a name is pending this may be null or the layer held before the read, because
    // dwgInHostData does not touch the id in that case; layerName gives the name that counts.
    return layerId_;
}

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* newLayer, Adesk::Boolean) {
    AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return Acad::eNoDatabase;
    const AcDbObjectId id = findLayer(db, newLayer);
    if (id.isNull()) return Acad::eKeyNotFound;
    assertWriteEnabled();
    layerId_ = id;
    // Has to go along with the new id: a name left here would still win in layerName and in
    // adoptLayer.
    pendingLayer_.clear();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId newLayer, Adesk::Boolean) {
    // Checks the object's class, not its database. If the entity later enters another database,
    // adoptLayer exchanges the foreign layer for one of the same name there.
    if (layerRecord(newLayer) == nullptr) return Acad::eInvalidInput;
    assertWriteEnabled();
    layerId_ = newLayer;
    pendingLayer_.clear();
    return Acad::eOk;
}

ACHAR* AcDbEntity::linetype() const {
    assertReadEnabled();
    return acutNewString(linetype_.c_str());
}

AcDbObjectId AcDbEntity::linetypeId() const {
    assertReadEnabled();
    // Looked up afresh at each call, so the result depends on the database at hand and is null
    // when its table lacks the name.
    return findLinetype(databaseOrWorking(this), linetype_);
}

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* newVal, Adesk::Boolean) {
    if (newVal == nullptr) return Acad::eInvalidInput;
    AcDbDatabase* db = databaseOrWorking(this);
    if (db == nullptr) return Acad::eNoDatabase;
    const AcDbLinetypeTableRecord* record = linetypeRecord(findLinetype(db, newVal));
    if (record == nullptr) return Acad::eKeyNotFound;
    assertWriteEnabled();
    linetype_ = record->name();  // as the table spells it
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId newVal, Adesk::Boolean) {
    const AcDbLinetypeTableRecord* record = linetypeRecord(newVal);
    if (record == nullptr) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Only the name is kept, no id, so the line type needs no counterpart to adoptLayer when the
    // entity changes database.
    linetype_ = record->name();
    return Acad::eOk;
}

AcDb::Visibility AcDbEntity::visibility() const {
    assertReadEnabled();
    return visibility_;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility newVal, Adesk::Boolean) {
    assertWriteEnabled();
    visibility_ = newVal;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* other, Adesk::Boolean) {
    if (other == nullptr) return Acad::eNullEntityPointer;
    assertWriteEnabled();
    layerId_ = other->layerId_;
    // Copied together with the id, since either may be the one that holds the layer; an old
    // pending name left here would hide the copied id.
    pendingLayer_ = other->pendingLayer_;
    colorIndex_ = other->colorIndex_;
    linetype_ = other->linetype_;
    visibility_ = other->visibility_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::highlight(const AcDbFullSubentPath&, Adesk::Boolean) const {
    // The mark can be set through a const entity, so no open for write is needed. The subentity
    // path is ignored: the entity is marked as a whole.
    highlighted_ = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight(const AcDbFullSubentPath&, Adesk::Boolean) const {
    highlighted_ = false;
    return Acad::eOk;
}

// True tells the caller that no drawing per viewport is needed; the base class itself draws
// nothing.
Adesk::Boolean AcDbEntity::worldDraw(AcGiWorldDraw*) { return true; }

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::getTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const {
    // The transform is applied to a clone, so this entity stays as it is whatever the outcome. On
    // success the caller owns the copy.
    ent = AcDbEntity::cast(clone());
    if (ent == nullptr) return Acad::eNotApplicable;
    const Acad::ErrorStatus es = acdbTransformChecked(ent, xform);
    // A copy that could not be transformed is deleted here, so the caller gets either a finished
    // entity or null, with the status saying why.
    if (es != Acad::eOk) {
        delete ent;
        ent = nullptr;
    }
    return es;
}

Acad::ErrorStatus AcDbEntity::explode(AcDbVoidPtrArray&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity*, AcDb::Intersect, AcArray<AcGePoint3d>&, Adesk::IntPtr,
                                            Adesk::IntPtr) const {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::getOsnapPoints(AcDb::OsnapMode, Adesk::IntPtr, const AcGePoint3d&, const AcGePoint3d&,
                                             const AcGeMatrix3d&, AcArray<AcGePoint3d>&, AcDbIntArray&) const {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::getGripPoints(AcArray<AcGePoint3d>&, AcDbIntArray&, AcDbIntArray&) const {
    // Success with no points added: an entity without grips is not an error.
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::getGripPoints(AcDbGripDataPtrArray&, double, int, const AcGeVector3d&, int) const {
    // Differs from the overload above, so a caller can tell a class without grip data from one
    // that simply has no grips.
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbEntity::moveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
    return Acad::eNotApplicable;
}

void AcDbEntity::list() const {
    ACHAR* layerName = layer();
    acutPrintf("\n%s  Layer: \"%s\"\n  Handle = %s\n", isA()->dxfName(), layerName,
               objectId().handle().asciiText().c_str());
    acutDelString(layerName);
}

void AcDbEntity::recordGraphicsModified(Adesk::Boolean setModified) {
    // An entity outside a database has nothing to notify, so the call does nothing for it.
    if (setModified && database() != nullptr) database()->impl().touch(this);
}

// The order of values here is the file format: dwgInHostData reads them back in the same sequence,
// so the two must change together. The layer goes out by name rather than by handle, which lets a
// clone or another database find its own layer of that name.
Acad::ErrorStatus AcDbEntity::dwgOutHostData(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutHostData(filer);
    // Read in place: a save files every entity, and a copy of the name was a block drawn
    // and freed for each.
    filer->writeString(layerName());
    filer->writeUInt16(colorIndex_);
    filer->writeInt8(static_cast<Adesk::Int8>(visibility_));
    filer->writeString(linetype_.c_str());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInHostData(AcDbDwgFiler* filer) {
    AcDbObject::dwgInHostData(filer);
    // Values are read into locals and reach the members only after the check passes, so a bad
    // record leaves these properties as they were.
    std::string layerName;
    filer->readText(&layerName);
    Adesk::UInt16 color = AcDb::kByLayer;
    filer->readUInt16(&color);
    Adesk::Int8 visibility = 0;
    filer->readInt8(&visibility);
    // Format 1 records end before the line type; the default set here then stands, and it goes
    // through the same check as a name that was read.
    std::string linetype = kLinetypeByLayer;
    if (filer->drawingFormatVersion() >= 2) filer->readText(&linetype);
    const Acad::ErrorStatus es =
        acdbCheckedRead(filer, color <= AcDb::kByLayer && acdbIsValidSymbolName(linetype.c_str()));
    if (es == Acad::eOk) {
        colorIndex_ = color;
        linetype_ = std::move(linetype);
        // Any non-zero value counts as invisible, so a filed 1 or 5 both give kInvisible.
        visibility_ = visibility != 0 ? AcDb::kInvisible : AcDb::kVisible;
        // Uses the entity's own database, not the working one, so a clone keeps its name pending
        // instead of binding to whichever drawing is current. Erased layers are accepted, so an
        // entity on one keeps its id.
        const AcDbObjectId found = findLayer(database(), layerName.c_str(), true);
        if (!found.isNull()) {
            layerId_ = found;
            pendingLayer_.clear();
        } else {
            // Not in a database yet (a clone), or a layer the database lacks: the
            // name is resolved when the entity is appended.
            pendingLayer_ = std::move(layerName);
        }
    }
    return es;
}

// Gives an entity entering db a layer of db: its pending or foreign layer by name
// (created when db lacks it), else the current layer.
void AcDbObjectAccess::adoptLayer(AcDbEntity* e, AcDbDatabase* db) {
    // A pending name comes first, then the name of a layer from another database. If both are
    // absent, the name stays empty and a layer already belonging to db is kept.
    std::string name = e->pendingLayer_;
    if (name.empty() && e->layerId_.isValid() && e->layerId_.database() != db) {
        name = layerRecord(e->layerId_)->name();
    }
    e->pendingLayer_.clear();
    if (name.empty()) {
        if (e->layerId_.isNull() || e->layerId_.database() != db) e->layerId_ = db->clayer();
        return;
    }
    // An entity from another drawing on layer "Walls" takes db's own "Walls" if there is one;
    // otherwise a new record is made with that name alone, without the foreign layer's other
    // properties.
    AcDbObjectId id = findLayer(db, name.c_str());
    if (id.isNull()) {
        auto* table = AcDbLayerTable::cast(db->layerTableId().stub()->object.get());
        auto* record = new AcDbLayerTableRecord();
        // setName runs first, so a name it refuses never reaches the table. On either failure the
        // record is still owned here and is deleted, and the entity falls back to the current
        // layer.
        if (record->setName(name.c_str()) != Acad::eOk ||
            AcDbObjectAccess::addReserved(table, id, record) != Acad::eOk) {
            delete record;
            id = db->clayer();
        }
    }
    e->layerId_ = id;
}
