#pragma once
// The one place that makes model objects; callers make a factory on the stack.

#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CBoltMaterial;
class CCalItemRes;
class CComType;
class CComponentType;
class CFloor;
class CPicCom2;
class CSteelMaterial;
class CUserFlod;

class CFaceCreate1 {
public:
    virtual ~CFaceCreate1() = default;

    CPicCom2* CreatePicCom(const CString& name, const CString& componentKey, const CString& floorGUID,
                           const CString& attPath, const CString& handle, const CString& position,
                           const CString& mainHandle, const CStringArray* keyTexts) const;
    CComponentType* CreateUserCom(const CString& name, const CStringArray* picTexts,
                                  const CStringArray* wizardTexts2) const;
    CFloor* CreateFloor(const CString& name) const;
    // kind 4: small class, 6: large class.
    CComType* CreateComType(const CString& name, int kind) const;
    CUserFlod* CreateFolder(const CString& name) const;
    CSteelMaterial* CreateSteel() const;
    // The profiled-sheet preset of the grid.
    CSteelMaterial* CreateSheetSteel() const;
    CBoltMaterial* CreateBolt() const;
    CCalItemRes* CreateCalItem() const;
};
