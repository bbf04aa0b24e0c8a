/*
 * Stores a material's name, diffuse colour and factor, files them, and finds or makes materials by
 * name in a database. The lookup goes from the named objects dictionary to the material
 * dictionary, made there if absent, and then to the entry. It closes each dictionary it opened
 * before returning, and gives a null id on failure.
 */
#include "acdb/material.h"

#include "acdb/database.h"
#include "acdb/dictionary.h"
#include "acdb/dwg_filer.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbMaterial, AcDbObject, "MATERIAL")

AcDbMaterial::AcDbMaterial() = default;

Acad::ErrorStatus AcDbMaterial::setName(const ACHAR* name) {
    if (name == nullptr || *name == '\0') return Acad::eInvalidInput;
    assertWriteEnabled();
    name_ = name;
    return Acad::eOk;
}

AcCmEntityColor AcDbMaterial::diffuseColor() const {
    assertReadEnabled();
    return color_;
}
double AcDbMaterial::diffuseFactor() const {
    assertReadEnabled();
    return factor_;
}

void AcDbMaterial::setDiffuse(const AcCmEntityColor& color, double factor) {
    assertWriteEnabled();
    color_ = color;
    factor_ = factor;
}

Acad::ErrorStatus AcDbMaterial::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeString(name_.c_str());
    // Method, index and all three components are written whatever the method is, so the layout
    // stays the same and the reader chooses afterwards.
    filer->writeUInt8(static_cast<Adesk::UInt8>(color_.colorMethod()));
    filer->writeUInt16(color_.colorIndex());
    filer->writeUInt8(color_.red());
    filer->writeUInt8(color_.green());
    filer->writeUInt8(color_.blue());
    filer->writeDouble(factor_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMaterial::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    ACHAR* name = nullptr;
    Adesk::UInt8 method = 0, red = 0, green = 0, blue = 0;
    Adesk::UInt16 index = 256;
    filer->readString(&name);
    filer->readUInt8(&method);
    filer->readUInt16(&index);
    filer->readUInt8(&red);
    filer->readUInt8(&green);
    filer->readUInt8(&blue);
    filer->readDouble(&factor_);
    if (filer->filerStatus() == Acad::eOk) {
        name_ = name != nullptr ? name : "";
        // Only one form is applied: kByColor takes the three components and ignores the index, and
        // other methods take the index and ignore the components.
        if (method == AcCmEntityColor::kByColor)
            color_.setRGB(red, green, blue);
        else
            color_.setColorIndex(index);
    }
    // name_ holds its own copy by now, so the text is released whether or not the read succeeded.
    acutDelString(name);
    return filer->filerStatus();
}

// A material already filed under the name is returned as it stands; color and factor serve only a
// new one. A second call with the same name and another colour gives the first call's id and
// changes nothing.
AcDbObjectId acdbGetOrCreateMaterial(AcDbDatabase* database, const ACHAR* name, const AcCmEntityColor& color,
                                     double factor) {
    if (database == nullptr || name == nullptr || *name == '\0') return AcDbObjectId();
    AcDbDictionary* named = nullptr;
    if (database->getNamedObjectsDictionary(named, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId materialsId;
    if (named->getAt(ACDB_MATERIAL_DICTIONARY, materialsId) != Acad::eOk) {
        auto* materials = new AcDbDictionary();
        // Until setAt succeeds the new dictionary belongs to this function and is deleted on
        // failure; afterwards it is only closed. The material below follows the same rule.
        if (named->setAt(ACDB_MATERIAL_DICTIONARY, materials, materialsId) != Acad::eOk) {
            delete materials;
            named->close();
            return AcDbObjectId();
        }
        materials->close();
    }
    // materialsId is enough from here on, so the outer dictionary is not held open for write
    // during the second step.
    named->close();

    AcDbDictionary* materials = nullptr;
    if (acdbOpenObject(materials, materialsId, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId materialId;
    if (materials->getAt(name, materialId) != Acad::eOk) {
        auto* material = new AcDbMaterial();
        material->setName(name);
        material->setDiffuse(color, factor);
        if (materials->setAt(name, material, materialId) == Acad::eOk) {
            material->close();
        } else {
            delete material;
            // The caller tests only the id, so it must be null when no material was added.
            materialId.setNull();
        }
    }
    materials->close();
    return materialId;
}
