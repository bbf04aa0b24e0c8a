/*
 * Identifies a section by a node index, a type index and a size number, where a negative value
 * means unset. PvSecTypeID holds the first two as signed bytes; PvSectionID adds the 16-bit size
 * and passes the type part on to it for comparing, filing and text. The archive form puts the type
 * before the size, while the drawing form puts the size first, so each reader must keep step with
 * its own writer. The text form is node, type, size, separated by commas.
 */
#include "PvProfiles/SectionId.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "acdb/dwg_filer.h"
#include "mfc/archive.h"

namespace {

// The non-empty pieces of a comma-separated text.
std::vector<std::string> CommaPieces(const CString& text) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char* p = text.GetString(); *p != '\0'; ++p) {
        if (*p == ',') {
            // Empty pieces are dropped, so later ones move up: "5,,7" gives 5 and 7.
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
        } else {
            piece += *p;
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// Ids keep the low bits of what atoi reads, as the filed widths allow.
std::int8_t LowByte(int value) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(value & 0xFF)); }
// Values beyond 16 bits wrap round: 65541 is kept as 5.
std::int16_t LowWord(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF)); }

}  // namespace

// ---- PvSecTypeID ----

PvSecTypeID::PvSecTypeID(const PvSecTypeID* other) {
    // A null source copies nothing.
    if (other != nullptr) *this = *other;
}

bool PvSecTypeID::SetSecTypeId(int index, char value) {
    // The cast makes the sign test work even where plain char is unsigned: 200 becomes -56 and is
    // refused, so 0 to 127 can be set.
    const auto signedValue = static_cast<std::int8_t>(value);
    if (signedValue < 0) return false;
    switch (index) {
        case 0: nodeIndex_ = signedValue; return true;
        case 1: typeIndex_ = signedValue; return true;
        default: return false;
    }
}

bool PvSecTypeID::GetSecTypeId(int index, char& value) const {
    std::int8_t stored;
    switch (index) {
        case 0: stored = nodeIndex_; break;
        case 1: stored = typeIndex_; break;
        default: return false;
    }
    // For an unset part the caller's value stays as it was.
    if (stored < 0) return false;
    value = static_cast<char>(stored);
    return true;
}

void PvSecTypeID::Clear() {
    nodeIndex_ = -1;
    typeIndex_ = -1;
}

bool PvSecTypeID::ClearTypeId(int index) {
    if (index < 0) return false;
    // Clearing the node also clears the type index beneath it. Index 1 clears the type alone; a
    // larger index clears nothing, yet returns true.
    if (index == 0) nodeIndex_ = -1;
    if (index <= 1) typeIndex_ = -1;
    return true;
}

int PvSecTypeID::GetTypeNodeCount() const { return nodeIndex_ < 0 ? 0 : 1; }

bool PvSecTypeID::operator<(const PvSecTypeID& other) const {
    if (this == &other) return false;
    // Compared as unsigned bytes, an unset -1 counts as 255 and sorts after the set values 0 to
    // 127.
    const auto node = static_cast<std::uint8_t>(nodeIndex_);
    const auto otherNode = static_cast<std::uint8_t>(other.nodeIndex_);
    if (node != otherNode) return node < otherNode;
    return static_cast<std::uint8_t>(typeIndex_) < static_cast<std::uint8_t>(other.typeIndex_);
}

bool PvSecTypeID::operator==(const PvSecTypeID& other) const {
    return nodeIndex_ == other.nodeIndex_ && typeIndex_ == other.typeIndex_;
}

bool PvSecTypeID::IsValidTypeId() const { return typeIndex_ >= 0; }

bool PvSecTypeID::IsEmpty() const { return nodeIndex_ < 0 && typeIndex_ < 0; }

bool PvSecTypeID::Load(CArchive& ar) {
    BYTE node = 0;
    BYTE type = 0;
    ar >> node >> type;
    // Unset travels as byte 255 and turns back into -1 here.
    nodeIndex_ = static_cast<std::int8_t>(node);
    typeIndex_ = static_cast<std::int8_t>(type);
    return true;
}

bool PvSecTypeID::Save(CArchive& ar) const {
    ar << static_cast<BYTE>(nodeIndex_) << static_cast<BYTE>(typeIndex_);
    return true;
}

Acad::ErrorStatus PvSecTypeID::dwgInFields(AcDbDwgFiler* filer) {
    // The filer keeps its own status; a failed read leaves the byte as it was.
    filer->readInt8(&nodeIndex_);
    filer->readInt8(&typeIndex_);
    return Acad::eOk;
}

Acad::ErrorStatus PvSecTypeID::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeInt8(nodeIndex_);
    filer->writeInt8(typeIndex_);
    return Acad::eOk;
}

bool PvSecTypeID::ToString(CString& text) const {
    // The text is appended to, not replaced, which lets PvSectionID add its size after it.
    text.AppendFormat("%d,%d", static_cast<int>(nodeIndex_), static_cast<int>(typeIndex_));
    return true;
}

bool PvSecTypeID::FromString(const CString& text) {
    // Cleared first so that a missing piece reads as unset: "3" gives node 3 and type -1 and still
    // returns true.
    Clear();
    const std::vector<std::string> pieces = CommaPieces(text);
    if (!pieces.empty()) nodeIndex_ = LowByte(std::atoi(pieces[0].c_str()));
    if (pieces.size() > 1) typeIndex_ = LowByte(std::atoi(pieces[1].c_str()));
    return nodeIndex_ >= 0;
}

// ---- PvSectionID ----

bool PvSectionID::operator<(const PvSectionID& other) const {
    if (this == &other) return false;
    // The type decides first; sizes are compared only within the same type.
    if (typeId_ < other.typeId_) return true;
    if (typeId_ == other.typeId_) return sizeId_ < other.sizeId_;
    return false;
}

bool PvSectionID::operator==(const PvSectionID& other) const {
    return this == &other || (typeId_ == other.typeId_ && sizeId_ == other.sizeId_);
}

bool PvSectionID::GetSecTypeID(PvSecTypeID& typeId) const {
    typeId = typeId_;
    return true;
}

bool PvSectionID::SetSecTypeID(const PvSecTypeID& typeId) {
    typeId_ = typeId;
    return true;
}

bool PvSectionID::SetSecSizeID(short sizeId) {
    // A refused number leaves the old size in place; Clear is the way back to unset.
    if (sizeId < 0) return false;
    sizeId_ = sizeId;
    return true;
}

bool PvSectionID::Clear() {
    typeId_.Clear();
    sizeId_ = -1;
    return true;
}

bool PvSectionID::Load(CArchive& ar) {
    typeId_.Load(ar);
    short sizeId = 0;
    ar >> sizeId;
    sizeId_ = sizeId;
    return true;
}

bool PvSectionID::Save(CArchive& ar) const {
    typeId_.Save(ar);
    ar << static_cast<short>(sizeId_);
    return true;
}

Acad::ErrorStatus PvSectionID::dwgInFields(AcDbDwgFiler* filer) {
    // Size before type, the same order as dwgOutFields.
    filer->readInt16(&sizeId_);
    typeId_.dwgInFields(filer);
    return Acad::eOk;
}

Acad::ErrorStatus PvSectionID::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeInt16(sizeId_);
    typeId_.dwgOutFields(filer);
    return Acad::eOk;
}

bool PvSectionID::ToString(CString& text) const {
    typeId_.ToString(text);
    // Node 3, type 7 and size 12 append "3,7,12".
    text.AppendFormat(",%d", static_cast<int>(sizeId_));
    return true;
}

bool PvSectionID::FromString(const CString& text) {
    if (!typeId_.FromString(text)) return false;
    // The type's own reader accepts a text without a type index, so that case is turned away here.
    // By then the type part has already been overwritten, while the size keeps its old value.
    if (!typeId_.IsValidTypeId()) return false;
    const int lastComma = text.ReverseFind(',');
    const CString sizeText = lastComma < 0 ? text : text.Mid(lastComma + 1);
    const int size = std::atoi(sizeText.GetString());
    if (size < 0) return false;
    sizeId_ = LowWord(size);
    return true;
}
