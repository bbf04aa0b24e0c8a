// The system gallery's graphics and the slide templates, made from a readable list of
// equipment sizes (see sysdata/project/gallery_graphics.txt): for every holder of the
// library in the output folder (each type, and each sub-category holding equipment),
// its drawing with a plan outline ("<index>@0") and a box ("<index>@1") per equipment,
// and its 2D and 3D slide libraries in list order; a type without equipment yet gets
// its (empty) drawing, as a new type does, so equipment can be added to every holder.

#include "gallery.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "PvDetailData/ReadEqu.h"
#include "PvWidgets/SldFileData.h"
#include "SlideFile/Slide.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/open_object.h"
#include "acdbgeom/polyline.h"
#include "acgs/gs_view.h"
#include "acgs/stroke_collector.h"
#include "acsolid/solid3d.h"
#include "failure.h"

namespace pvsysdata {

namespace {

// Turns the width, depth and height of each equipment into a rectangle and a box, then projects
// both to flat vectors for slides. Gallery reads the sizes, lists the library's holders, checks
// that the sizes name known ones, and lets WriteHolder write one holder at a time. Templates sends
// the single entry SldTemp through the same shapes and projection. Graphics makes the entities,
// SlideOf draws them and AddBlock hands them to a database. The slides must be made before the
// handover, because AddBlock closes the entities.
struct Size {
    double width = 0, depth = 0, height = 0;
};

constexpr int kSlideWidth = 1024;
constexpr int kSlideHeight = 768;
constexpr double kMargin = 0.9;  // share of the slide the picture may fill

// Name path -> size, from tab-separated lines; "#" starts a comment line.
bool ReadSizes(const std::string& path, std::map<std::string, Size>& sizes, std::string& error) {
    std::ifstream in(path);
    // The comma expression stores the message first and then returns false; the other error
    // returns here use the same form.
    if (!in) return error = "cannot read " + path, false;
    std::string line;
    // The count includes skipped lines, so the number in an error message matches the line in a
    // text editor.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        Size size;
        // The name ends at the first tab, so it may contain spaces and backslashes. The sizes may
        // be separated by any white space and must all be above zero.
        if (!std::getline(fields, name, '\t') || !(fields >> size.width >> size.depth >> size.height) ||
            size.width <= 0 || size.depth <= 0 || size.height <= 0)
            return error = path + ":" + std::to_string(number) + ": expected a name path and three sizes", false;
        // When a name path occurs twice, the later line wins.
        sizes[name] = size;
    }
    return true;
}

// Makes new entities centred on the origin in plan; the caller owns them until they are appended
// to a database.
std::vector<AcDbEntity*> Graphics(const Size& size, bool plan) {
    if (plan) {
        auto* outline = new AcDbPolyline;
        // Half sizes put the middle at the origin: 800 by 600 gives corners from (-400, -300) to
        // (400, 300).
        const double x = size.width / 2, y = size.depth / 2;
        const AcGePoint2d corners[] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
        for (unsigned int i = 0; i < 4; ++i) outline->addVertexAt(i, corners[i]);
        outline->setClosed(true);
        return {outline};
    }
    auto* box = new AcDb3dSolid;
    box->createBox(size.width, size.depth, size.height);
    // createBox centres the solid on the origin, so raising it by half its height stands its base
    // on z = 0.
    box->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, size.height / 2)));
    return {box};
}

// Makes one named block of the entities. After success they belong to the drawing and are closed,
// so the caller must neither use nor delete them.
bool AddBlock(AcDbDatabase& drawing, const std::string& name, const std::vector<AcDbEntity*>& entities) {
    AcDbBlockTable* table = nullptr;
    if (drawing.getBlockTable(table, AcDb::kForWrite) != Acad::eOk) return false;
    auto* record = new AcDbBlockTableRecord;
    record->setName(name.c_str());
    const bool added = table->add(record) == Acad::eOk;
    table->close();
    if (!added) {
        // A record the table did not take has no owner but this function.
        delete record;
        return false;
    }
    for (AcDbEntity* entity : entities) {
        record->appendAcDbEntity(entity);
        entity->close();
    }
    record->close();
    return true;
}

// A slide of what the entities draw, seen along the direction and fitted to the slide.
pv::slide::Slide SlideOf(const std::vector<AcDbEntity*>& entities, const AcGeVector3d& direction) {
    // The collector records the entities' own drawing as strokes in world coordinates, which are
    // then walked twice: once to find the extents and once to emit vectors.
    acgs::StrokeCollector collector;
    for (AcDbEntity* entity : entities) entity->worldDraw(&collector);
    AcGsView camera;
    // The up vector must not be parallel to the line of sight, so a view along Z takes Y as up.
    camera.setView(AcGePoint3d::kOrigin + direction, AcGePoint3d::kOrigin,
                   direction.isParallelTo(AcGeVector3d::kZAxis) ? AcGeVector3d::kYAxis : AcGeVector3d::kZAxis, 1, 1);
    const AcGeMatrix3d toEye = camera.viewingMatrix();
    AcDbExtents seen;
    for (const acgs::Stroke& stroke : collector.strokes())
        for (AcGePoint3d point : stroke.points) seen.addPoint(point.transformBy(toEye));
    pv::slide::Slide slide;
    slide.width = kSlideWidth;
    slide.height = kSlideHeight;
    // Nothing was drawn, so there is no extent to fit; the slide keeps its size but has no
    // vectors.
    if (seen.isEmpty()) return slide;
    const AcGePoint3d low = seen.minPoint(), high = seen.maxPoint();
    // The smaller ratio keeps the proportions and fits both directions. For a 1000 by 500 outline
    // the ratios are 1.024 and 1.536, so the scale is 0.9 * 1.024 = 0.9216 and the picture is
    // 921.6 by 460.8. The 1e-9 floor avoids division by zero when the picture has no width or
    // height.
    const double scale =
        kMargin * std::min(kSlideWidth / std::max(high.x - low.x, 1e-9), kSlideHeight / std::max(high.y - low.y, 1e-9));
    // Maps a world point to slide coordinates, with the middle of the extents at the middle of the
    // slide. The point is taken by value, so the stroke stays unchanged.
    auto dot = [&](AcGePoint3d point) {
        point.transformBy(toEye);
        return AcGePoint2d(kSlideWidth / 2.0 + (point.x - (low.x + high.x) / 2) * scale,
                           kSlideHeight / 2.0 + (point.y - (low.y + high.y) / 2) * scale);
    };
    for (const acgs::Stroke& stroke : collector.strokes()) {
        const std::size_t count = stroke.points.size();
        // A closed stroke of four points has four segments, the last returning to the first point;
        // an open one has three. A closed stroke of two points counts as one segment, so it is not
        // drawn twice, and the test for zero keeps the unsigned count from wrapping.
        const std::size_t segments = stroke.closed && count > 2 ? count : (count > 0 ? count - 1 : 0);
        for (std::size_t i = 0; i < segments; ++i) {
            const AcGePoint2d a = dot(stroke.points[i]), b = dot(stroke.points[(i + 1) % count]);
            if (auto vector = pv::slide::ClippedVector(slide, a.x, a.y, b.x, b.y, 7)) slide.vectors.push_back(*vector);
        }
    }
    return slide;
}

CSldFileData* NamedSlide(const CString& name, const pv::slide::Slide& slide) {
    auto* data = new CSldFileData;
    data->SetName(name);
    data->SetSlide(slide);
    return data;
}

const AcGeVector3d kPlanView(0, 0, 1);
// Equal parts along the three axes show the top, the +X side and the -Y side of a box equally
// foreshortened.
const AcGeVector3d kIsometricView(1, -1, 1);

// The name paths (below the root) of the library's holders: every type, and every
// sub-category that holds equipment of its own.
std::vector<std::string> Holders(CReadEqu& library) {
    CStringArray tree;
    library.GetTreeDir(tree, "");
    std::map<std::string, std::string> paths;  // own number -> name path
    std::vector<std::string> holders;
    // The tree is a flat list in groups of four: fold, own number, parent's number, name. A parent
    // has to come before its children, since their paths are built from its entry.
    for (INT_PTR at = 0; at + 3 < tree.GetSize(); at += 4) {
        const int fold = std::atoi(tree[at].GetString());
        const std::string number = tree[at + 1].GetString(), parent = tree[at + 2].GetString();
        const std::string name = tree[at + 3].GetString();
        // The root gets an empty path, so a child A of the root becomes "A" rather than "\A", and
        // B below it becomes "A\B".
        const auto above = paths.find(parent);
        const std::string path =
            above == paths.end() || above->second.empty() ? (fold == 0 ? "" : name) : above->second + "\\" + name;
        paths[number] = path;
        ObjArrayPtr<EQUIPMENT::InfoStruct> records;
        if (fold == EQUIPMENT::EquItem ||
            (fold == EQUIPMENT::EquFold1 && library.GetAllEquipment(path.c_str(), records) && records.GetSize() > 0))
            holders.push_back(path);
    }
    return holders;
}

// The files of one holder; false when one could not be written.
bool WriteHolder(CReadEqu& library, const std::string& holder, const std::map<std::string, Size>& sizes,
                 const std::string& folder, std::string& error) {
    CString key = library.GetIndexPath(holder.c_str());
    // The index path becomes part of a file name, where a backslash would separate folders: 1\2
    // gives 1$2.dwg.
    key.Replace("\\", "$");
    ObjArrayPtr<EQUIPMENT::InfoStruct> records;
    if (key.IsEmpty() || !library.GetAllEquipment(holder.c_str(), records))
        return error = "the library has no holder " + holder, false;
    AcDbDatabase drawing(true, true);
    CSlbFileData plans, boxes;
    for (const EQUIPMENT::InfoStruct* record : records) {
        // Each record needs an entry in the sizes list under its full name path; a missing one
        // stops the run.
        const auto found = sizes.find(holder + "\\" + record->m_strNodeName.GetString());
        if (found == sizes.end())
            return error = "no size for " + holder + "\\" + record->m_strNodeName.GetString(), false;
        const std::string index = record->m_strNodeIndex.GetString();
        const std::vector<AcDbEntity*> plan = Graphics(found->second, true), box = Graphics(found->second, false);
        // Both slides come before AddBlock, while the entities are still open and held here.
        plans.AddSldData(NamedSlide(index.c_str(), SlideOf(plan, kPlanView)));
        boxes.AddSldData(NamedSlide(index.c_str(), SlideOf(box, kIsometricView)));
        if (!AddBlock(drawing, index + "@0", plan) || !AddBlock(drawing, index + "@1", box))
            return error = "cannot make the blocks of " + holder, false;
    }
    const std::string base = folder + "/" + key.GetString();
    const bool slides = records.GetSize() > 0;
    // The drawing is saved first, and the slide libraries only when there are records to show.
    if (drawing.saveAs((base + ".dwg").c_str()) != Acad::eOk ||
        (slides && (!plans.SaveAs((base + "@2d.slb").c_str()) || !boxes.SaveAs((base + "@3d.slb").c_str()))))
        return error = "cannot write the files of " + holder + " in " + folder, false;
    return true;
}

}  // namespace

int Gallery(const std::string& sizesFile, const std::string& folder) {
    std::map<std::string, Size> sizes;
    std::string error;
    if (!ReadSizes(sizesFile, sizes, error)) return Fail(error);
    CReadEqu library;
    if (!library.Open((folder + "/PvSteelEquipment.equ").c_str())) return Fail("cannot read the library in " + folder);
    const std::vector<std::string> holders = Holders(library);
    // Checked before any file is written, so a mistyped holder in the list leaves the folder
    // untouched. A name without a backslash, such as SldTemp, belongs to no holder and is passed
    // over.
    for (const auto& [path, size] : sizes) {
        const std::size_t last = path.rfind('\\');
        if (last != std::string::npos &&
            std::find(holders.begin(), holders.end(), path.substr(0, last)) == holders.end())
            return Fail("the library has no holder of " + path);
    }
    // Stops at the first failure; the files of earlier holders stay written.
    for (const std::string& holder : holders)
        if (!WriteHolder(library, holder, sizes, folder, error)) return Fail(error);
    return 0;
}

int Templates(const std::string& sizesFile, const std::string& systemFolder) {
    std::map<std::string, Size> sizes;
    std::string error;
    if (!ReadSizes(sizesFile, sizes, error)) return Fail(error);
    const auto found = sizes.find("SldTemp");
    if (found == sizes.end()) return Fail(sizesFile + " gives no size for SldTemp");
    AcDbDatabase drawing(true, true);
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, drawing.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return Fail("no model space");
    // This outline goes straight into model space, not into a named block, and belongs to the
    // drawing from then on.
    for (AcDbEntity* entity : Graphics(found->second, true)) {
        space->appendAcDbEntity(entity);
        entity->close();
    }
    space->close();
    // A second set is made for the slides, as the first outline is already closed. It never enters
    // a database, so it is deleted here once both slides are drawn.
    const std::vector<AcDbEntity*> plan = Graphics(found->second, true), box = Graphics(found->second, false);
    CSldFileData planSlide, boxSlide;
    planSlide.SetSlide(SlideOf(plan, kPlanView));
    boxSlide.SetSlide(SlideOf(box, kIsometricView));
    for (AcDbEntity* entity : plan) delete entity;
    for (AcDbEntity* entity : box) delete entity;
    if (drawing.saveAs((systemFolder + "/SldTemp.dwg").c_str()) != Acad::eOk ||
        !planSlide.SaveSldFile((systemFolder + "/SldTemp2d.sld").c_str()) ||
        !boxSlide.SaveSldFile((systemFolder + "/SldTemp3d.sld").c_str()))
        return Fail("cannot write the templates in " + systemFolder);
    return 0;
}

}  // namespace pvsysdata
