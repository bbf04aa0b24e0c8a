#pragma once
// CEquipTypeFiles: the files of one holder of the gallery (a sub-category or type that
// holds equipment): its drawing of block definitions and its 2D and 3D slide
// libraries. The two libraries always hold the same number of slides, slide i of both
// belonging to equipment i of the holder's list; every operation that adds, replaces
// or deletes keeps them in step.

#include "PvDetailDesk_export.h"
#include "PvWidgets/SldFileData.h"
#include "acge/point3d.h"
#include "acdb/object_id.h"
#include "mfc/cstring.h"

class AcDbDatabase;

class PVDETAILDESK_EXPORT CEquipTypeFiles {
public:
    CEquipTypeFiles() = default;
    CEquipTypeFiles(const CEquipTypeFiles&) = delete;
    CEquipTypeFiles& operator=(const CEquipTypeFiles&) = delete;
    virtual ~CEquipTypeFiles() = default;

    // --- slides ---
    // Both take the holder's file key and its folder (ending with a separator); an
    // empty key leaves the object as it was. LoadType reads the libraries, SetType
    // does not (a holder whose files are about to be made).
    void LoadType(const CString& key, const CString& folder);
    void SetType(const CString& key, const CString& folder);
    // Reads both libraries afresh (a library that cannot be read is empty).
    void ReadLibs();
    // Writes both libraries; false when one could not be written.
    bool SaveLibs();
    void Clear();

    // Appends a slide read from a file, or a copy of a slide, named, to one library.
    void Add2dSlide(const CString& name, const CString& slideFile);
    void Add3dSlide(const CString& name, const CString& slideFile);
    void Add2dSlideCopy(const CString& name, const CSldFileData& slide);
    void Add3dSlideCopy(const CString& name, const CSldFileData& slide);
    // Puts the slide (owned from then on) at the index of one library under the name
    // and writes that library alone; false when the index holds no slide or the
    // library cannot be written.
    bool Replace2dSlide(const CString& name, int index, CSldFileData* slide);
    bool Replace3dSlide(const CString& name, int index, CSldFileData* slide);
    // The index of the first slide of the 2D library with exactly that name; -1 when
    // none.
    int FindSlide(const CString& name) const;
    // Deletes the named slide from both libraries, then writes both (unchanged when
    // the name is unknown).
    bool DeleteSlide(const CString& name);

    // --- block definitions ---
    // SetType, then a new, empty drawing at the type drawing's path.
    bool CreateType(const CString& key, const CString& folder);
    // A new drawing of default contents saved at the path, which becomes the type
    // drawing; false (nothing changed) for an empty path or a failed save.
    bool CreateTypeDrawing(const CString& path);
    // The template drawing's model space as the blocks "<index>@0" and "<index>@1"
    // of the type drawing; 0, or -1 with a warning when a drawing cannot be read.
    int CreateTempBlkDef(const CString& templatePath, const CString& nodeIndex);
    // Copies the equipment's blocks into the target as "<key>$<index>@0" and "@1".
    void InsertBlock(const CString& nodeIndex, const CString& key, AcDbDatabase* target);
    // InsertBlock, then saves the target: the current drawing through "qsave",
    // another at the path.
    void InsertBlockAndSave(const CString& nodeIndex, const CString& key, AcDbDatabase* target, const CString& path);
    // The entities of the working database, flattened and moved so that the point is
    // the origin, as the block of that name in the type database; 1, or -1.
    int ReplaceBlockFromIds(const AcGePoint3d& point, const AcDbObjectIdArray& ids, const CString& blockName,
                            AcDbDatabase* typeDb);
    // Redefines the equipment's 2D (kind 0) or 3D (kind 1) block from the user's
    // selection, with a new slide the user accepts in a preview; 1 when saved, else 0.
    int ReDefBlk(const CString& nodeIndex, int kind, int mode);
    // Deletes the equipment's two blocks and its slides; 1, or -1 (nothing saved)
    // when a block is missing or the drawing cannot be read.
    int DeleteBlkDef(const CString& nodeIndex);

    // The files and libraries.
    const CString& TypeKey() const { return m_strKey; }
    const CString& DrawingPath() const { return m_strDwgPath; }
    const CString& Slides2dPath() const { return m_str2dPath; }
    const CString& Slides3dPath() const { return m_str3dPath; }
    const CString& TempSlideBase() const { return m_strTempSld; }
    const CSlbFileData& Slides2d() const { return m_Slb2d; }
    const CSlbFileData& Slides3d() const { return m_Slb3d; }

private:
    void FormPaths(const CString& key, const CString& folder);
    static bool ReplaceSlide(CSlbFileData& library, const CString& path, const CString& name, int index,
                             CSldFileData* slide);

    CSlbFileData m_Slb2d;
    CSlbFileData m_Slb3d;
    CString m_str2dPath;
    CString m_str3dPath;
    CString m_strDwgPath;
    CString m_strKey;
    CString m_strFolder;
    CString m_strTempSld;
};
