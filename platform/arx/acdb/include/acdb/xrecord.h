#pragma once
// An xrecord: a chain of DXF-group values kept in a dictionary.

#include "acdb/db_object.h"
#include "acrx/resbuf.h"

class AcDbXrecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbXrecord);
    AcDbXrecord();
    ~AcDbXrecord() override;

    // A copy of the chain; the caller releases it with acutRelRb.
    Acad::ErrorStatus rbChain(resbuf** chain, AcDbDatabase* auxDb = nullptr) const;
    // Replaces the chain with a copy of the given one; eInvalidInput when a group
    // code holds no known value type.
    Acad::ErrorStatus setFromRbChain(const resbuf& chain, AcDbDatabase* auxDb = nullptr);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    resbuf* chain_ = nullptr;
};
