#pragma once
// Addresses into the section catalogue. A type id names a catalogue node (its first
// byte, the position among the root's children; -1 for the root itself) and a type
// in it (its second byte; -1 when the id names the node). A section id adds the
// size's slot in its type (-1 for none). Slots keep their positions, so ids filed
// into drawings stay valid. Both are plain values.

#include <cstdint>

#include "PvProfiles_export.h"
#include "acrx/error_status.h"
#include "mfc/cstring.h"

class AcDbDwgFiler;
class CArchive;

class PVPROFILES_EXPORT PvSecTypeID {
public:
    PvSecTypeID() = default;
    PvSecTypeID(const PvSecTypeID& other) = default;
    // A null pointer gives the empty id (-1, -1).
    explicit PvSecTypeID(const PvSecTypeID* other);
    PvSecTypeID& operator=(const PvSecTypeID& other) = default;

    // index 0 is the node byte, 1 the type byte; negative values and other indexes
    // are refused.
    bool SetSecTypeId(int index, char value);
    bool GetSecTypeId(int index, char& value) const;
    void Clear();
    // Unsets the byte at index and every later one; false only for a negative index.
    bool ClearTypeId(int index);
    // 0 for an id in the root, 1 for an id in a child node.
    int GetTypeNodeCount() const;

    // Unsigned byte order, node first: an unset byte (255) sorts last.
    bool operator<(const PvSecTypeID& other) const;
    bool operator==(const PvSecTypeID& other) const;

    bool IsValidTypeId() const;  // the type byte is set
    bool IsEmpty() const;  // both bytes unset

    // The node index and type index as signed values (-1 when unset).
    int NodeIndex() const { return nodeIndex_; }
    int TypeIndex() const { return typeIndex_; }

    // Archive form: the two bytes, node first.
    bool Load(CArchive& ar);
    bool Save(CArchive& ar) const;
    // DWG form: two 8-bit items, node first.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;

    // Text form "node,type" (for example "2,5"; "-1,-1" when empty), appended.
    bool ToString(CString& text) const;
    // Parses the text form; true when a node index was read.
    bool FromString(const CString& text);

private:
    std::int8_t nodeIndex_ = -1;
    std::int8_t typeIndex_ = -1;
};

class PVPROFILES_EXPORT PvSectionID {
public:
    PvSectionID() = default;
    PvSectionID(const PvSectionID& other) = default;
    PvSectionID& operator=(const PvSectionID& other) = default;

    // Type id first, then the size id (signed).
    bool operator<(const PvSectionID& other) const;
    bool operator==(const PvSectionID& other) const;

    bool GetSecTypeID(PvSecTypeID& typeId) const;
    bool SetSecTypeID(const PvSecTypeID& typeId);
    const PvSecTypeID& TypeID() const { return typeId_; }
    short GetSecSizeID() const { return sizeId_; }
    // Refuses a negative size id; Clear is the way back to none.
    bool SetSecSizeID(short sizeId);
    bool Clear();
    // Only the size id is examined.
    bool IsValidId() const { return sizeId_ >= 0; }

    // Archive form: the type id's two bytes, then the size id as 2 bytes (4 in all).
    bool Load(CArchive& ar);
    bool Save(CArchive& ar) const;
    // DWG form: the size id as a 16-bit item first, then the type id's two 8-bit items.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;

    // Text form "node,type,size" (for example "2,5,12"), appended.
    bool ToString(CString& text) const;
    // Parses the text form; the size is the number after the last comma.
    bool FromString(const CString& text);

private:
    PvSecTypeID typeId_;
    std::int16_t sizeId_ = -1;
};
