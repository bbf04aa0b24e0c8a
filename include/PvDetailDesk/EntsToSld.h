#pragma once
// CEntsToSld: a slide of some drawing entities. The insertion point is marked by a
// cross (2D) or a small sphere (3D) of one thirtieth of the entities' smaller extent,
// the view looks at the entities down Z (2D) or from (1, -1, 1) (3D), everything else
// the view shows is hidden, and the host's MSLIDE writes the slide. The slide is made
// before PickEntsToSld returns, in every mode; afterwards the marker is gone, every
// hidden entity shows again, the view and "filedia" are as they were, and none of it
// reached the undo history.

#include "PvDetailDesk_export.h"
#include "acdb/object_id.h"
#include "acge/point3d.h"
#include "mfc/cstring.h"

class PVDETAILDESK_EXPORT CEntsToSld {
public:
    explicit CEntsToSld(const AcDbObjectIdArray& entities);
    CEntsToSld(const CEntsToSld&) = default;
    CEntsToSld& operator=(const CEntsToSld&) = default;
    virtual ~CEntsToSld() = default;

    // Makes the entities' extension dictionaries own their entries as hard references,
    // so that writing the entities out as a block takes those along. Always 1.
    int ObjsPreDeal();
    // Writes the slide file (".sld" added when the name has none). False when the
    // entities have no extents or "regen" or MSLIDE failed (no slide file then).
    bool PickEntsToSld(const CString& slideFile, double x, double y, double z, int mode, bool is2d);

    // The marker's size for entities of these extents: one thirtieth of the smaller of
    // their width and height (the sphere's radius is half of it).
    static double MarkerSize(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint);

private:
    void CreateTempEnts(const AcGePoint3d& point, AcDbObjectIdArray& temporary);
    bool MakeSlide();
    void HideOtherEntity();
    bool CreatslideFile();
    void ShowEntity();

    CString m_strSldFile;
    int m_nMode = 0;
    bool m_b2d = true;
    AcDbObjectIdArray m_Ents;
    AcDbObjectIdArray m_Hidden;
};
