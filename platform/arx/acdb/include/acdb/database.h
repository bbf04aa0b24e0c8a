#pragma once
// A drawing database: its objects by id and handle, the symbol tables and the
// named-object dictionary, database reactors, drawing files, cloning, and the
// command bracket the host program puts around each command (undo recording and
// regeneration of what the command touched).

#include <memory>
#include <string>

#include "acdb/acdb_enums.h"
#include "acdb/id_mapping.h"
#include "acdb/object_id.h"
#include "acge/point3d.h"
#include "acrx/rx_object.h"

class AcDbBlockTable;
class AcDbDatabaseReactor;
class AcDbDictionary;
class AcDbEntity;
class AcDbLayerTable;
class AcDbLinetypeTable;
class AcDbObject;
class AcDbUCSTable;
class AcDbViewTable;
class AcDbViewportTable;
class AcGiRecordingWorldDraw;

// File sharing modes of readDwgFile; accepted and not enforced.
#ifndef _SH_DENYWR
#define _SH_DENYWR 0x20
#endif

class AcDbDatabase : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDatabase);

    // A default drawing has model and paper space, layer "0", viewport "*Active"
    // and the named-object dictionary (the line-type table, with "ByBlock", "ByLayer"
    // and "Continuous", and the UCS table come when first asked for); an empty one is meant for readDwgFile.
    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    ~AcDbDatabase() override;

    // Tables and dictionaries.
    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getUCSTable(AcDbUCSTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    // The named views. A drawing without one (every drawing before its first view was
    // saved) gains the table at the first open for write; an open for read answers
    // eNullObjectId until then: there is no view to list.
    Acad::ErrorStatus getViewTable(AcDbViewTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode = AcDb::kForRead);
    AcDbObjectId layerTableId() const;
    AcDbObjectId linetypeTableId() const;
    AcDbObjectId UCSTableId() const;
    AcDbObjectId namedObjectsDictionaryId() const;
    AcDbObjectId modelSpaceId() const;
    AcDbObjectId currentSpaceId() const { return modelSpaceId(); }
    // The current layer, given to entities appended without one ("0" at first).
    AcDbObjectId clayer() const;
    Acad::ErrorStatus setClayer(AcDbObjectId layerId);
    // The current line type, which the host's drawing commands give new entities
    // ("ByLayer" at first; null, also meaning "ByLayer", while the drawing has no
    // line-type table).
    AcDbObjectId celtype() const;
    Acad::ErrorStatus setCeltype(AcDbObjectId linetypeId);

    // Adds a non-entity object that is in no database, owned by ownerId; the object
    // stays open for write.
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& objectId, AcDbObject* object, AcDbObjectId ownerId = AcDbObjectId());
    // The id of the object with this handle; eUnknownHandle when there is none
    // (createIfNotFound is accepted for the caller's sake; no id is ever made up).
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& objectId, bool createIfNotFound, const AcDbHandle& handle,
                                      Adesk::UInt32 xRefId = 0) const;
    // The next handle to be given out.
    AcDbHandle handseed() const;

    void addReactor(AcDbDatabaseReactor* reactor) const;
    void removeReactor(AcDbDatabaseReactor* reactor) const;

    // Drawing files (our own container; see drawing_file.h). Reading replaces the
    // drawing held so far only when the whole file reads; on failure the database
    // is left as it was. Database reactors stay either way.
    Acad::ErrorStatus readDwgFile(const ACHAR* fileName, int shareMode = _SH_DENYWR, bool allowCPConversion = false,
                                  const ACHAR* password = nullptr);
    Acad::ErrorStatus saveAs(const ACHAR* fileName);
    Acad::ErrorStatus getFilename(const ACHAR*& fileName) const;

    // COPY: clones the objects into owner (of this database), sends copied() to the
    // sources' persistent reactors, then translates references among the clones.
    Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                       AcDbIdMapping& idMap, bool deferXlation = false);
    // Clones the objects into owner of another database with the wblock-clone filer.
    Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                         AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning drc,
                                         bool deferXlation = false);

    // Blocks between drawings (block_transfer.cpp). insert makes the source's model
    // space the block of that name here, redefining an existing one in place (its
    // references stay); the blocks the entities refer to come along under their names
    // where this drawing lacks them. The source is never changed.
    Acad::ErrorStatus insert(AcDbObjectId& blockId, const ACHAR* blockName, AcDbDatabase* source,
                             bool preserveSourceDatabase = true);
    // A new drawing (the caller owns it) whose model space holds the block's entities,
    // or the entities given, moved so that the base point becomes the origin.
    Acad::ErrorStatus wblock(AcDbDatabase*& output, AcDbObjectId blockId);
    Acad::ErrorStatus wblock(AcDbDatabase*& output, const AcDbObjectIdArray& ids, const AcGePoint3d& basePoint);

    // The command bracket. While a command runs, the first write open of each object
    // records its state for undo; when it ends, every entity it appended or modified
    // is drawn (worldDraw), unless a flush drew it since its last change, and the
    // records become one undo step.
    void beginCommand(const ACHAR* commandName);
    void endCommand();
    bool isCommandActive() const;
    // Draws now what the running command has appended or modified so far, so that a
    // window can show it while the command waits. An entity is drawn once for each
    // change: a later flush and the command's end draw again only what was appended,
    // modified or marked (recordGraphicsModified) after the flush that drew it.
    void flushGraphics();

    // While undo recording is off, the changes a command makes are not recorded (they
    // will not be undone); on by default.
    void disableUndoRecording(bool disable);
    bool undoRecording() const;
    // Undoes the last ended command; eNotApplicable when there is none. While an
    // object the command changed is open, the undo is refused (eWasOpenForWrite,
    // eWasOpenForRead) and the step stays.
    Acad::ErrorStatus undo();
    int undoStepCount() const;
    // A number that changes whenever an object of the drawing is appended, opened for
    // write, modified, erased or unerased (undo included), or the drawing is read anew;
    // never the same for two drawings of one process. What a reader derived from the
    // drawing holds while the number stays.
    Adesk::UInt64 changeSerial() const;
    // Draws every entity of model space (after opening a drawing, and on REGEN). An
    // entity that fails to draw (its worldDraw throws) is reported on the command line
    // and left without a drawing; the others are drawn all the same.
    void regenerateAll();
    // What the entity drew at its last regeneration; null when it was never drawn or
    // its last drawing failed.
    const AcGiRecordingWorldDraw* lastDrawing(AcDbObjectId entityId) const;

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};
