/*
 * Makes a slide file of a set of entities with a marker at a given point. PickEntsToSld stops undo
 * recording, adds the temporary marker and calls MakeSlide, which sets the view, hides the other
 * visible entities, runs the slide command and shows them again. While this runs, m_Ents holds the
 * marker too, so that it counts in the extents and is not hidden; afterwards the original list is
 * put back. m_Hidden carries the ids from HideOtherEntity to ShowEntity.
 */
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "PvDetailDesk/EntsToSld.h"
#include "PvToolbox/DbTools.h"
#include "PvToolbox/MakeViewport.h"
#include "PvToolbox/PVToolKit.h"
#include "TaskMeter/PvProInterface.h"
#include "acdb/database.h"
#include "acdb/dictionary.h"
#include "acdb/entity.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "aced/command_runner.h"
#include "aced/system_variables.h"
#include "drawing_access.h"
#include "acsolid/solid3d.h"
#include "win32/paths.h"

namespace {

constexpr double kMarkerShare = 0.03333333333333333;  // one thirtieth

bool Contains(const AcDbObjectIdArray& ids, const AcDbObjectId& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// "filedia" set to 0 while the object lives.
class FileDialogsOff {
public:
    FileDialogsOff() {
        resbuf value;
        // The old value is put back at the end only if it could be read as a short. With "filedia"
        // at 0, MSLIDE takes its file name from the command input instead of opening a dialog.
        had_ = acedGetVar("filedia", &value) == RTNORM && value.restype == RTSHORT;
        if (had_) saved_ = value.resval.rint;
        Set(0);
    }
    ~FileDialogsOff() {
        if (had_) Set(saved_);
    }
    FileDialogsOff(const FileDialogsOff&) = delete;
    FileDialogsOff& operator=(const FileDialogsOff&) = delete;

private:
    static void Set(short value) {
        resbuf setting;
        setting.restype = RTSHORT;
        setting.resval.rint = value;
        acedSetVar("filedia", &setting);
    }
    bool had_ = false;
    short saved_ = 1;
};

}  // namespace

CEntsToSld::CEntsToSld(const AcDbObjectIdArray& entities) : m_Ents(entities) {}

int CEntsToSld::ObjsPreDeal() {
    for (const AcDbObjectId& id : m_Ents) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        AcDbDictionary* dictionary = nullptr;
        if (!entity->extensionDictionary().isNull() &&
            acdbOpenObject(dictionary, entity->extensionDictionary(), AcDb::kForWrite) == Acad::eOk) {
            // Makes the extension dictionary the hard owner of its elements. Entities that do not
            // open, or have no such dictionary, are passed over, and the result is 1 either way.
            dictionary->setTreatElementsAsHard(true);
            dictionary->close();
        }
        entity->close();
    }
    return 1;
}

// One thirtieth of the shorter side: extents of 300 by 150 give 10 and 5, so the result is 5.
double CEntsToSld::MarkerSize(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint) {
    const double w = (maxPoint.x - minPoint.x) * kMarkerShare;
    const double h = (maxPoint.y - minPoint.y) * kMarkerShare;
    return w < h ? w : h;
}

bool CEntsToSld::PickEntsToSld(const CString& slideFile, double x, double y, double z, int mode, bool is2d) {
    if (ObjsPreDeal() < 0) return false;
    m_b2d = is2d;
    m_nMode = mode;
    m_strSldFile = slideFile;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbExtents extents;
    // These checks come before undo recording is switched off and the progress dialog opens, so
    // returning here leaves nothing to restore.
    if (db == nullptr || !PVToolKit::GetExtents(m_Ents, extents)) return false;

    PvProInterface progress;
    progress.ShowProgressDialog("正在生成SLD缩略文件...", nullptr);
    const bool recorded = db->undoRecording();
    db->disableUndoRecording(true);
    const AcDbObjectIdArray entities = m_Ents;
    AcDbObjectIdArray temporary;
    CreateTempEnts(AcGePoint3d(x, y, z), temporary);
    // HideOtherEntity spares only ids found in m_Ents, so without this the marker would be hidden
    // from its own slide.
    for (const AcDbObjectId& id : temporary) m_Ents.append(id);
    const bool made = MakeSlide();
    // The marker is erased while undo recording is still off, so that neither its creation nor its
    // removal is recorded.
    PVToolKit::EraseObjects(temporary);
    m_Ents = entities;
    // The call takes the opposite sense of the saved flag: if recording was on, it passes false
    // and recording resumes; if it was off, it stays off.
    db->disableUndoRecording(!recorded);
    progress.CloseProgressDialog();
    return made;
}

void CEntsToSld::CreateTempEnts(const AcGePoint3d& point, AcDbObjectIdArray& temporary) {
    AcDbExtents extents;
    PVToolKit::GetExtents(m_Ents, extents);
    // The marker's size follows from the entities alone, since it is not in m_Ents yet. For a size
    // of 5 the 2D cross is 10 across, and the 3D sphere, with radius 2.5, is 5 across.
    const double r = MarkerSize(extents.minPoint(), extents.maxPoint());
    std::vector<AcDbEntity*> marker;
    if (m_b2d) {
        marker.push_back(new AcDbLine(point - AcGeVector3d(r, 0, 0), point + AcGeVector3d(r, 0, 0)));
        marker.push_back(new AcDbLine(point - AcGeVector3d(0, r, 0), point + AcGeVector3d(0, r, 0)));
    } else {
        auto* sphere = new AcDb3dSolid;
        if (sphere->createSphere(r * 0.5) == Acad::eOk) {
            // The sphere is created around the origin, so it is moved to the point afterwards.
            sphere->transformBy(AcGeMatrix3d::translation(point - AcGePoint3d::kOrigin));
            marker.push_back(sphere);
        } else {
            delete sphere;
        }
    }
    for (AcDbEntity* entity : marker) {
        entity->setColorIndex(7);
        const AcDbObjectId id = gallery::detail::AddOnLayerZero(entity);
        // A null id means that the entity was already deleted, so there is nothing to erase later.
        if (!id.isNull()) temporary.append(id);
    }
}

bool CEntsToSld::MakeSlide() {
    AcDbExtents extents;
    // Measured again with the marker in the list, so that the view also takes in a point outside
    // the entities.
    PVToolKit::GetExtents(m_Ents, extents);
    // The 2D view looks straight down the Z axis; the 3D one looks from positive X, negative Y and
    // positive Z.
    const AcGeVector3d direction = m_b2d ? AcGeVector3d(0, 0, 1) : AcGeVector3d(1, -1, 1);
    CMakeViewport viewport(extents.maxPoint(), extents.minPoint(), direction, 1.0);
    // Hiding comes after the view is set, because it searches the area that VSMAX and VSMIN
    // report. Showing again follows whether or not the slide was written.
    HideOtherEntity();
    const bool written = CreatslideFile();
    ShowEntity();
    return written;
}

void CEntsToSld::HideOtherEntity() {
    resbuf upper, lower;
    // When the screen limits cannot be read, nothing is hidden and the slide is still made.
    if (acedGetVar("VSMAX", &upper) != RTNORM || acedGetVar("VSMIN", &lower) != RTNORM) return;
    AcDbObjectIdArray shown;
    PVToolKit::SelectEntity(shown, AcGePoint3d(upper.resval.rpoint[0], upper.resval.rpoint[1], upper.resval.rpoint[2]),
                            AcGePoint3d(lower.resval.rpoint[0], lower.resval.rpoint[1], lower.resval.rpoint[2]), "", "",
                            0.0);
    for (const AcDbObjectId& id : shown) {
        if (Contains(m_Ents, id)) continue;
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
        // Only what shows is hidden, so that showing again gives back what was there.
        if (entity->visibility() == AcDb::kVisible) {
            entity->setVisibility(AcDb::kInvisible, true);
            m_Hidden.append(id);
        }
        entity->close();
    }
}

bool CEntsToSld::CreatslideFile() {
    const FileDialogsOff dialogsOff;
    std::string file = m_strSldFile.GetString();
    if (pv::path::Extension(file).empty()) file += ".sld";
    // An old slide must not pass for the new one when MSLIDE writes nothing.
    std::error_code error;
    // A file that does not exist is no error here; one that cannot be removed stops the run.
    std::filesystem::remove(pv::path::ToNative(file), error);
    if (error) return false;
    // Both modes run the commands here and now, the file name as one answer, so the
    // slide exists when this returns and a name with blanks stays one name.
    if (acedCommand(RTSTR, "regen", RTNONE) != RTNORM) return false;
    if (acedCommand(RTSTR, "mslide", RTSTR, file.c_str(), RTNONE) != RTNORM) return false;
    // The commands' return codes do not prove that a file was written, so its presence decides the
    // result.
    return std::filesystem::exists(pv::path::ToNative(file), error);
}

void CEntsToSld::ShowEntity() {
    for (const AcDbObjectId& id : m_Hidden) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
        entity->setVisibility(AcDb::kVisible, true);
        entity->close();
    }
    // Emptied so that a later run does not show entities hidden by an earlier one.
    m_Hidden.setLogicalLength(0);
}
