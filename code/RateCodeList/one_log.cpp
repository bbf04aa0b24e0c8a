/*
 * Archives one list entry, with the same field order both ways.
 */
#include "one_log.h"

IMPLEMENT_SERIAL(Cone_log, CObject, 0)

void Cone_log::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_code << m_name << m_path;
    else
        ar >> m_code >> m_name >> m_path;
}
