#pragma once
// Object kinds: per entity kind code its layers, the entity type names by which
// its objects are selected in the drawing, and its display name; and the kind
// that the index path of a component kind in the system attribute tree stands for.

#include "PvAttribPlus_export.h"
#include "PvAttribStore/ObjectKind.h"
#include "mfc/cstring.h"

// One row of the kind table. The texts are constants of this library and live as
// long as the process.
struct SYSDEFINFO {
    Object::Kind kind = Object::kNoKind;
    const char* layerNames = "";  // several separated by commas
    const char* entityTypeNames = "";  // DXF names separated by commas; empty when none
    const char* displayName = "";
};

// One row of the index-path table. The path is a constant of this library.
struct OBJDIRTYPEINFO {
    const char* indexPath = "";  // components separated by backslashes
    Object::Kind kind = Object::kNoKind;
};

class PVATTRIBPLUS_EXPORT CObjectKind {
public:
    CObjectKind() = default;
    explicit CObjectKind(Object::Kind kind) : m_kind(kind) {}
    CObjectKind(const CObjectKind&) = default;
    CObjectKind& operator=(const CObjectKind&) = default;
    virtual ~CObjectKind() = default;

    void SetKind(Object::Kind kind) { m_kind = kind; }
    Object::Kind GetKind() const { return m_kind; }

    // Copies the kind's row; false (info untouched) when the kind has no row.
    bool GetDefInfo(SYSDEFINFO& info) const;
    // Empties the text, then sets it to the row's layer names; false without a row.
    bool GetObjLayer(CString& layers) const;
    // Empties the text, then sets it to the row's entity type names (not the
    // display name); false without a row.
    bool GetObjName(CString& entityTypes) const;

    // The layer names of the kind; empty when it has no row.
    static CString GetLayerByKind(Object::Kind kind);

private:
    Object::Kind m_kind = Object::kNoKind;
};

// Resolves an index path to a kind: first the row whose path equals it (ASCII
// letters compared without case), else the first row, in table order, whose path
// is a beginning of it, character by character: row "2\1" also begins "2\11".
class PVATTRIBPLUS_EXPORT CObjectDirKind {
public:
    // The text is not copied: the caller keeps it alive while the object is used.
    explicit CObjectDirKind(const char* indexPath) : m_indexPath(indexPath) {}
    CObjectDirKind(const CObjectDirKind&) = default;
    CObjectDirKind& operator=(const CObjectDirKind&) = default;
    virtual ~CObjectDirKind() = default;

    // The row for the path; false (info untouched) when none fits or the path is null.
    bool GetObjDirInfo(OBJDIRTYPEINFO& info) const;
    // Sets the kind to 0, then to the row's kind; false when no row fits.
    bool GetObjKind(Object::Kind& kind) const;

private:
    const char* m_indexPath;
};
