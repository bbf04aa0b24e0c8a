/*
 * Adds to AcDbText what attributes need: a tag and an invisible flag, and for the definition a
 * prompt as well. Position, text and height stay with the base class, whose fields the definition
 * writes and reads before its own.
 */
#include "acdbgeom/attribute.h"

#include "acdb/dwg_filer.h"
#include "acdb/filed_checks.h"
#include "acrx/acut.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbAttribute, AcDbText, "ATTRIB")
ACRX_HOST_DEFINE_MEMBERS(AcDbAttributeDefinition, AcDbText, "ATTDEF")

namespace {

// A std::string must not be built from a null pointer, so null text becomes the empty string.
std::string textOf(const ACHAR* text) { return text != nullptr ? text : ""; }

}  // namespace

AcDbAttribute::AcDbAttribute() = default;

AcDbAttribute::AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag, AcDbObjectId style,
                             double height)
    : AcDbText(position, text, style, height), tag_(textOf(tag)) {}

Acad::ErrorStatus AcDbAttribute::setTag(const ACHAR* tag) {
    assertWriteEnabled();
    tag_ = textOf(tag);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setInvisible(bool invisible) {
    assertWriteEnabled();
    invisible_ = invisible;
    return Acad::eOk;
}

AcDbAttributeDefinition::AcDbAttributeDefinition() = default;

AcDbAttributeDefinition::AcDbAttributeDefinition(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag,
                                                 const ACHAR* prompt, AcDbObjectId style)
    : AcDbText(position, text, style), tag_(textOf(tag)), prompt_(textOf(prompt)) {}

Acad::ErrorStatus AcDbAttributeDefinition::setTag(const ACHAR* tag) {
    assertWriteEnabled();
    tag_ = textOf(tag);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::setInvisible(bool invisible) {
    assertWriteEnabled();
    invisible_ = invisible;
    return Acad::eOk;
}

// Draws nothing, so a block reference walking its block shows no definitions, just its own
// attributes. Returning true tells the graphics system that no per-viewport drawing is needed.
Adesk::Boolean AcDbAttributeDefinition::worldDraw(AcGiWorldDraw*) { return true; }

Acad::ErrorStatus AcDbAttributeDefinition::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus status = AcDbText::dwgOutFields(filer); status != Acad::eOk) return status;
    filer->writeString(tag_.c_str());
    filer->writeString(prompt_.c_str());
    filer->writeBool(invisible_);
    return filer->filerStatus();
}

// Reads in the order dwgOutFields() writes: tag, prompt, flag.
Acad::ErrorStatus AcDbAttributeDefinition::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus status = AcDbText::dwgInFields(filer); status != Acad::eOk) return status;
    ACHAR *tag = nullptr, *prompt = nullptr;
    bool invisible = false;
    filer->readString(&tag);
    filer->readString(&prompt);
    filer->readBool(&invisible);
    // The three fields change together, and only after all three reads have gone well.
    if (filer->filerStatus() == Acad::eOk) {
        tag_ = textOf(tag);
        prompt_ = textOf(prompt);
        invisible_ = invisible;
    }
    // The strings read belong to this method and are freed whether or not the reads succeeded.
    acutDelString(tag);
    acutDelString(prompt);
    return filer->filerStatus();
}
