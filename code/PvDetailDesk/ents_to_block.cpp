/*
 * Replaces block references in a drawing with plain entities. ChangeTempDb selects the INSERTs of
 * the given database and puts in place of each one transformed copies of its block's contents,
 * plus texts made from its visible attributes. Until AddOnLayerZero takes them, these copies
 * belong to no database and travel as raw pointers in arrays, so each step has to pass them on or
 * delete them. ReFreshDbBlkDef stands apart: it inserts a whole database into another as a named
 * block.
 */
#include <memory>

#include "PvDetailDesk/EntsToblock.h"
#include "PvToolbox/DbTools.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/auto_set_db.h"
#include "acdb/block_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/attribute.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/text.h"
#include "drawing_access.h"

namespace {

bool ExpandBlockRef(const AcDbBlockReference* reference, AcDbVoidPtrArray& entities);

// Copies of the block's entities in block coordinates; nested references expanded.
void CollectBlockEntities(AcDbObjectId blockId, AcDbVoidPtrArray& entities) {
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, blockId, AcDb::kForRead) != Acad::eOk) return;
    // The ids are copied out so that the record can be closed before its entities are opened and
    // nested blocks are followed.
    const std::vector<AcDbObjectId> ids = record->entityIds();
    record->close();
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;  // erased ones too
        if (const auto* nested = AcDbBlockReference::cast(entity)) {
            AcDbVoidPtrArray inner;
            // The nested reference's own transform brings its pieces into this block's
            // coordinates, and the caller's transform then takes them one level further out. With
            // a nested insert at x = 5 inside a block placed at x = 10, a point at the nested
            // origin goes to 5 and then to 15.
            ExpandBlockRef(nested, inner);
            for (void* piece : inner) entities.append(piece);
        } else if (auto* copy = AcDbEntity::cast(entity->clone())) {
            entities.append(copy);
        }
        entity->close();
    }
}

// The reference's block as plain entities placed by the reference.
bool ExpandBlockRef(const AcDbBlockReference* reference, AcDbVoidPtrArray& entities) {
    if (reference == nullptr) return false;
    const AcGeMatrix3d transform = reference->blockTransform();
    AcDbVoidPtrArray collected;
    CollectBlockEntities(reference->blockTableRecord(), collected);
    for (void* piece : collected) {
        auto* entity = static_cast<AcDbEntity*>(piece);
        // A piece that cannot be transformed is dropped and must be deleted here, since no list
        // holds it afterwards; the result is still true.
        if (PVToolKit::TransformEntity(entity, transform))
            entities.append(entity);
        else
            delete entity;
    }
    return true;
}

void DeleteAll(AcDbVoidPtrArray& entities) {
    for (void* piece : entities) delete static_cast<AcDbEntity*>(piece);
    entities.setLogicalLength(0);
}

// Layer "0", colour by layer, into model space.
void AddPlain(AcDbEntity* entity) {
    // The colour is set before the call below, because AddOnLayerZero deletes an entity it cannot
    // add.
    entity->setColorIndex(256);
    gallery::detail::AddOnLayerZero(entity);
}

}  // namespace

bool CEntsToblock::ReFreshDbBlkDef(AcDbDatabase* target, AcDbDatabase* source, const CString& name) {
    if (target == nullptr || source == nullptr || name.IsEmpty()) return false;
    AcDbObjectId blockId;
    return target->insert(blockId, name, source, true) == Acad::eOk;
}

bool CEntsToblock::GetTextObjByAtt(const AcDbBlockReference* reference, AcDbVoidPtrArray& texts) {
    if (reference == nullptr) return false;
    for (int i = 0; i < reference->attributeCount(); ++i) {
        const AcDbAttribute* attribute = reference->attributeAt(i);
        if (attribute->isInvisible() || attribute->textStringConst()[0] == '\0') continue;
        // Unlike the block's pieces, these texts get no block transform: an attribute already
        // carries its placed position, height and rotation.
        texts.append(new AcDbText(attribute->position(), attribute->textStringConst(), AcDbObjectId::kNull,
                                  attribute->height(), attribute->rotation()));
    }
    return true;
}

bool CEntsToblock::ChangeTempDb(AcDbDatabase* database) {
    if (database == nullptr) return false;
    // The selection and AddOnLayerZero take no database argument, so the database has to be the
    // working one for the whole loop.
    const CAutoSetDb scope(database);
    AcDbObjectIdArray references;
    PVToolKit::SelectEntity(references, "", "INSERT");
    for (const AcDbObjectId& id : references) {
        AcDbBlockReference* reference = nullptr;
        if (acdbOpenObject(reference, id, AcDb::kForWrite) != Acad::eOk) continue;
        AcDbVoidPtrArray exploded;
        // The explode is only a test: its pieces are deleted, and a reference that yields none is
        // kept and moved to layer "0".
        reference->explode(exploded);
        const bool empty = exploded.isEmpty();
        DeleteAll(exploded);
        if (empty) {
            reference->setLayer("0");
            reference->close();
            continue;
        }
        AcDbVoidPtrArray texts, entities;
        // Both lists are gathered before the erase, while the reference can still be read.
        GetTextObjByAtt(reference, texts);
        ExpandBlockRef(reference, entities);
        reference->erase();
        reference->close();
        for (void* piece : entities) {
            auto* entity = static_cast<AcDbEntity*>(piece);
            // Attribute definitions would show their tags; the texts built from the attributes
            // carry the values instead.
            if (AcDbAttributeDefinition::cast(entity) != nullptr)
                delete entity;
            else
                AddPlain(entity);
        }
        for (void* piece : texts) AddPlain(static_cast<AcDbEntity*>(piece));
    }
    return true;
}
