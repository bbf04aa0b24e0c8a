/*
 * Makes the model's objects on the heap and hands them back as raw pointers. The factory has no
 * fields and keeps no record of what it made, so the calls need no order. The caller has to pass
 * each object to an owner or delete it.
 */
#include "factory.h"

#include "pic_component.h"
#include "rows.h"
#include "structure.h"

CPicCom2* CFaceCreate1::CreatePicCom(const CString& name, const CString& componentKey, const CString& floorGUID,
                                     const CString& attPath, const CString& handle, const CString& position,
                                     const CString& mainHandle, const CStringArray* keyTexts) const {
    return new CPicCom2(name, componentKey, floorGUID, attPath, handle, position, mainHandle, keyTexts);
}

CComponentType* CFaceCreate1::CreateUserCom(const CString& name, const CStringArray* picTexts,
                                            const CStringArray* wizardTexts2) const {
    return new CComponentType(name, picTexts, wizardTexts2);
}

CFloor* CFaceCreate1::CreateFloor(const CString& name) const { return new CFloor(name); }
CComType* CFaceCreate1::CreateComType(const CString& name, int kind) const { return new CComType(name, kind); }
CUserFlod* CFaceCreate1::CreateFolder(const CString& name) const { return new CUserFlod(name); }
CSteelMaterial* CFaceCreate1::CreateSteel() const { return new CSteelMaterial; }
// Not made with new here: CSteelMaterial builds its own preset, so a change to the sheet's values
// belongs there.
CSteelMaterial* CFaceCreate1::CreateSheetSteel() const { return CSteelMaterial::NewSheetPreset(); }
CBoltMaterial* CFaceCreate1::CreateBolt() const { return new CBoltMaterial; }
CCalItemRes* CFaceCreate1::CreateCalItem() const { return new CCalItemRes; }
