// Blocks between drawings: insert (a drawing as a block) and wblock (a block, or some
// entities, as a new drawing). Both clone with the wblock-clone filer; the blocks the
// cloned entities refer to are looked up by name in the destination, or copied there
// first, and the references are translated to them.

#include <algorithm>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/entity.h"
#include "acdb/filed_checks.h"
#include "acdb/memory_filer.h"
#include "acdb/open_object.h"
#include "acge/matrix3d.h"
#include "acrx/rx_class.h"

namespace {

AcDbObjectIdArray asArray(const std::vector<AcDbObjectId>& ids) {
    AcDbObjectIdArray array;
    for (const AcDbObjectId& id : ids) array.append(id);
    return array;
}

bool isLayoutBlock(const std::string& name) { return name == ACDB_MODEL_SPACE || name == ACDB_PAPER_SPACE; }

// The block records of the source that the object refers to, found by filing the
// object into a scratch copy and noting every id on the way.
std::vector<AcDbObjectId> referencedBlocks(AcDbObject* object) {
    std::vector<AcDbObjectId> blocks;
    AcDbObject* scratch = AcDbObject::cast(object->isA()->create());
    if (scratch == nullptr) return blocks;
    AcDbMemoryFiler filer(AcDb::kIdXlateFiler, object->database());
    object->dwgOut(&filer);
    filer.rewind();
    filer.setIdTranslation([&](const AcDbObjectId& id) {
        AcDbBlockTableRecord* record = nullptr;
        if (!id.isNull() && id.database() == object->database() &&
            std::find(blocks.begin(), blocks.end(), id) == blocks.end() &&
            acdbOpenObject(record, id, AcDb::kForRead) == Acad::eOk) {
            if (!isLayoutBlock(record->name())) blocks.push_back(id);
            record->close();
        }
        return id;
    });
    scratch->dwgIn(&filer);
    delete scratch;
    return blocks;
}

class BlockCopier {
public:
    BlockCopier(AcDbDatabase* source, AcDbDatabase* destination) : source_(source), destination_(destination) {
        map_.setDestDb(destination);
    }

    // Clones the entities into the destination record, the blocks they use first.
    Acad::ErrorStatus copyEntities(const AcDbObjectIdArray& ids, AcDbObjectId owner) {
        AcDbObjectIdArray live;
        for (const AcDbObjectId& id : ids) {
            AcDbObject* object = nullptr;
            const Acad::ErrorStatus opened = acdbOpenAcDbObject(object, id, AcDb::kForRead);
            if (opened == Acad::eWasErased) continue;
            if (opened != Acad::eOk) return opened;
            const std::vector<AcDbObjectId> blocks = referencedBlocks(object);
            object->close();
            for (const AcDbObjectId& block : blocks) {
                if (const Acad::ErrorStatus es = bringBlock(block); es != Acad::eOk) return es;
            }
            live.append(id);
        }
        return source_->wblockCloneObjects(live, owner, map_, AcDb::kDrcIgnore);
    }

    const AcDbIdMapping& map() const { return map_; }

private:
    // The destination's block of the source block's name, copied there when missing.
    Acad::ErrorStatus bringBlock(AcDbObjectId sourceBlock) {
        AcDbIdPair known(sourceBlock, AcDbObjectId(), false);
        if (map_.compute(known)) return Acad::eOk;
        AcDbBlockTableRecord* record = nullptr;
        Acad::ErrorStatus es = acdbOpenObject(record, sourceBlock, AcDb::kForRead);
        if (es != Acad::eOk) return es;
        const std::string name = record->name();
        const AcDbObjectIdArray entities = asArray(record->entityIds());
        record->close();

        AcDbBlockTable* table = nullptr;
        if ((es = destination_->getBlockTable(table, AcDb::kForWrite)) != Acad::eOk) return es;
        AcDbObjectId target;
        if (table->getAt(name.c_str(), target) == Acad::eOk) {
            table->close();
            map_.assign(AcDbIdPair(sourceBlock, target, false));
            return Acad::eOk;
        }
        auto* copy = new AcDbBlockTableRecord;
        es = copy->setName(name.c_str());
        if (es == Acad::eOk) es = table->add(target, copy);
        table->close();
        if (es != Acad::eOk) {
            delete copy;
            return es;
        }
        copy->close();
        // Mapped before its entities are copied, so a block that refers to itself ends.
        map_.assign(AcDbIdPair(sourceBlock, target, false));
        return copyEntities(entities, target);
    }

    AcDbDatabase* source_;
    AcDbDatabase* destination_;
    AcDbIdMapping map_;
};

AcDbObjectIdArray entitiesOf(AcDbObjectId blockId) {
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, blockId, AcDb::kForRead) != Acad::eOk) return {};
    AcDbObjectIdArray ids = asArray(record->entityIds());
    record->close();
    return ids;
}

// Erases the block's entities, so that it can be filled again.
Acad::ErrorStatus emptyBlock(AcDbObjectId blockId) {
    for (const AcDbObjectId& id : entitiesOf(blockId)) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
        if (!entity->isErased()) entity->erase();
        entity->close();
    }
    return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::insert(AcDbObjectId& blockId, const ACHAR* blockName, AcDbDatabase* source,
                                       bool /*preserveSourceDatabase: the source is always kept*/) {
    if (source == nullptr || source == this || blockName == nullptr) return Acad::eInvalidInput;
    AcDbBlockTable* table = nullptr;
    Acad::ErrorStatus es = getBlockTable(table, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    AcDbObjectId target;
    if (table->getAt(blockName, target) == Acad::eOk) {
        table->close();
        emptyBlock(target);
    } else {
        auto* record = new AcDbBlockTableRecord;
        es = record->setName(blockName);
        if (es == Acad::eOk) es = table->add(target, record);
        table->close();
        if (es != Acad::eOk) {
            delete record;
            return es;
        }
        record->close();
    }
    BlockCopier copier(source, this);
    if ((es = copier.copyEntities(entitiesOf(source->modelSpaceId()), target)) != Acad::eOk) return es;
    blockId = target;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& output, AcDbObjectId blockId) {
    output = nullptr;
    if (blockId.database() != this) return Acad::eWrongDatabase;
    auto drawing = std::make_unique<AcDbDatabase>(true, true);
    BlockCopier copier(this, drawing.get());
    if (const Acad::ErrorStatus es = copier.copyEntities(entitiesOf(blockId), drawing->modelSpaceId()); es != Acad::eOk)
        return es;
    output = drawing.release();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& output, const AcDbObjectIdArray& ids,
                                       const AcGePoint3d& basePoint) {
    output = nullptr;
    auto drawing = std::make_unique<AcDbDatabase>(true, true);
    BlockCopier copier(this, drawing.get());
    if (const Acad::ErrorStatus es = copier.copyEntities(ids, drawing->modelSpaceId()); es != Acad::eOk) return es;
    const AcGeMatrix3d toOrigin = AcGeMatrix3d::translation(AcGePoint3d::kOrigin - basePoint);
    for (const AcDbObjectId& id : ids) {
        AcDbIdPair pair(id, AcDbObjectId(), false);
        AcDbEntity* clone = nullptr;
        if (!copier.map().compute(pair) || acdbOpenObject(clone, pair.value(), AcDb::kForWrite) != Acad::eOk) continue;
        acdbTransformChecked(clone, toOrigin);
        clone->close();
    }
    output = drawing.release();
    return Acad::eOk;
}
