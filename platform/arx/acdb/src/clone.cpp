// COPY and WBLOCK cloning.
//
// A clone is filed from its source with the deep-clone (or wblock-clone) filer, so its
// references still name the source's objects; a plain clone() uses the copy filer, so
// a class can tell a copy in memory from a new object of a drawing. The clone is
// appended, and the source's persistent reactors hear copied(source, clone) with the
// clone open for write. Only then are references among the cloned objects translated
// to the clones, by filing each clone out and in again through the translation. An
// entity written to another drawing takes its line type's record along.

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/entity.h"
#include "acdb/linetype_table.h"
#include "acdb/memory_filer.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "database_impl.h"

namespace {

struct CloneJob {
    AcDbDatabase* source;
    AcDbDatabase* destination;
    AcDb::FilerType filerType;
};

AcDbObjectId translate(const AcDbIdMapping& idMap, const AcDbObjectId& id, bool keepUnmapped) {
    AcDbIdPair pair(id, AcDbObjectId(), false);
    if (!id.isNull() && idMap.compute(pair)) return pair.value();
    return keepUnmapped ? id : AcDbObjectId();
}

Acad::ErrorStatus appendClone(AcDbObject* clone, const AcDbObjectId& owner, AcDbObjectId& cloneId) {
    AcDbObject* ownerObject = nullptr;
    Acad::ErrorStatus es = acdbOpenAcDbObject(ownerObject, owner, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    auto* space = AcDbBlockTableRecord::cast(ownerObject);
    auto* entity = AcDbEntity::cast(clone);
    if (space != nullptr && entity != nullptr) {
        es = space->appendAcDbEntity(cloneId, entity);
    } else {
        es = owner.database()->addAcDbObject(cloneId, clone, owner);
    }
    ownerObject->close();
    return es;
}

// Gives the destination a copy of the source entity's line-type record when it has
// none of that name, so the written entity keeps its pattern.
void carryLinetype(const AcDbObject* source, AcDbDatabase* destination) {
    const auto* entity = AcDbEntity::cast(source);
    if (entity == nullptr) return;
    ACHAR* text = entity->linetype();
    const std::string name = text;
    acutDelString(text);
    for (const ACHAR* standing : {kLinetypeByBlock, kLinetypeByLayer, kLinetypeContinuous})
        if (name == standing) return;
    AcDbLinetypeTableRecord* from = nullptr;
    if (acdbOpenObject(from, entity->linetypeId(), AcDb::kForRead) != Acad::eOk) return;
    AcDbLinetypeTable* table = nullptr;
    if (destination->getLinetypeTable(table, AcDb::kForWrite) == Acad::eOk) {
        if (!table->has(name.c_str())) {
            auto* copy = new AcDbLinetypeTableRecord;
            const ACHAR* comments = nullptr;
            from->comments(comments);
            copy->setName(name.c_str());
            copy->setComments(comments);
            copy->setNumDashes(from->numDashes());
            for (int i = 0; i < from->numDashes(); ++i) copy->setDashLengthAt(i, from->dashLengthAt(i));
            if (table->add(copy) == Acad::eOk)
                copy->close();
            else
                delete copy;
        }
        table->close();
    }
    from->close();
}

using MadeClones = std::vector<std::pair<AcDbObject*, AcDbObject*>>;  // source, clone (open for write)

// Every way out of a clone closes what it opened, a failed one included: a source
// left open for read could never be written again.
void closeAll(const MadeClones& made) {
    for (const auto& [source, clone] : made) {
        clone->close();
        source->close();
    }
}

Acad::ErrorStatus cloneObjects(const CloneJob& job, const AcDbObjectIdArray& ids, const AcDbObjectId& owner,
                               AcDbIdMapping& idMap, bool deferXlation) {
    if (owner.database() != job.destination) return Acad::eWrongDatabase;
    idMap.setDestDb(job.destination);
    MadeClones made;
    const auto fail = [&made](Acad::ErrorStatus es) {
        closeAll(made);
        return es;
    };

    for (const AcDbObjectId& id : ids) {
        if (id.database() != job.source) return fail(Acad::eWrongDatabase);
        AcDbObject* source = nullptr;
        Acad::ErrorStatus es = acdbOpenAcDbObject(source, id, AcDb::kForRead);
        if (es != Acad::eOk) return fail(es);
        AcDbObject* clone = AcDbObject::cast(source->isA()->create());
        if (clone == nullptr) {
            source->close();
            return fail(Acad::eNotApplicable);
        }
        AcDbMemoryFiler filer(job.filerType, job.source);
        source->dwgOut(&filer);
        filer.rewind();
        es = clone->dwgIn(&filer);
        AcDbObjectId cloneId;
        if (es == Acad::eOk) es = appendClone(clone, owner, cloneId);
        if (es != Acad::eOk) {
            delete clone;
            source->close();
            return fail(es);
        }
        idMap.assign(AcDbIdPair(id, cloneId, true, true));
        if (job.destination != job.source) carryLinetype(source, job.destination);
        made.emplace_back(source, clone);
    }

    for (const auto& pair : made) {
        forEachPersistentReactor(pair.first, [&](AcDbObject* reactor) { reactor->copied(pair.first, pair.second); });
    }

    if (!deferXlation) {
        // A reference to a cloned object goes to its clone; one into the destination
        // drawing stays; one into another drawing cannot be kept and is dropped.
        for (auto& [source, clone] : made) {
            AcDbMemoryFiler filer(AcDb::kIdXlateFiler, job.destination);
            clone->dwgOut(&filer);
            filer.rewind();
            filer.setIdTranslation(
                [&](const AcDbObjectId& id) { return translate(idMap, id, id.database() == job.destination); });
            clone->dwgIn(&filer);
        }
    }

    closeAll(made);
    return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                                 AcDbIdMapping& idMap, bool deferXlation) {
    return cloneObjects(CloneJob{this, this, AcDb::kDeepCloneFiler}, objectIds, owner, idMap, deferXlation);
}

Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                                   AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning,
                                                   bool deferXlation) {
    return cloneObjects(CloneJob{this, owner.database(), AcDb::kWblockCloneFiler}, objectIds, owner, idMap,
                        deferXlation);
}
