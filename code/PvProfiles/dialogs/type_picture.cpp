/*
 * Works out which picture stands for a section type, falling back from the type's own name to its
 * kind's, and where that picture's file lies.
 */
#include "type_picture.h"

#include "PvProfiles/SectionKinds.h"
#include "ShareFacts/ComData.h"

namespace pv::profiles {

CString TypePictureName(const PvSteelSecType& type) {
    CString name;
    if (type.GetSecTypePicName(name) && !name.IsEmpty()) return name;
    // Starting from the error kind gives the lookup below a defined value even if GetTypeAttID
    // sets nothing.
    secTypeAttdId kind = kSecKindError;
    type.GetTypeAttID(kind);
    return GetSecKindPictureName(kind);
}

CString TypePictureFile(const CString& pictureName) {
    return CComData::GetComParSysDir() + "\\sect\\" + pictureName + ".GJD";
}

}  // namespace pv::profiles
