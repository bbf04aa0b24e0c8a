#pragma once
// Cone_log: one entry of the code list. Its run-time class name "Cone_log" and
// schema 0 are written into Debh.alq, so neither may change.

#include "mfc/archive.h"
#include "mfc/cstring.h"
#include "mfc/object.h"

class Cone_log : public CObject {
    DECLARE_SERIAL(Cone_log)
public:
    Cone_log() = default;
    Cone_log(const CString& code, const CString& name, const CString& path)
        : m_code(code), m_name(name), m_path(path) {}

    // Code, name, path: three archive strings in this order.
    void Serialize(CArchive& ar) override;

    CString m_code;
    CString m_name;
    CString m_path;
};
