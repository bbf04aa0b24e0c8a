/*
 * Answers and changes the editor's system variables by name. Names are folded to upper case and
 * looked up in two maps: one of functions that work the value out from the view, its settings, the
 * drawing or the running commands, and one of plain stored values. Reading tries the computed map
 * first; writing reaches the stored map, with CLAYER as the one computed variable that can be set.
 * Values travel inside as a tagged Value and are turned into a resbuf on the way out.
 */
#include "aced/system_variables.h"

#include <cstring>
#include <functional>
#include <map>

#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "aced/command_runner.h"
#include "aced/view.h"
#include "aced/view_settings.h"
#include "acrx/acut.h"
#include "commands/command_support.h"
#include "text_util.h"
#include "win32/codepage.h"

namespace {

// Compared with the GbkLength of the text, not with its size as a std::string.
constexpr std::size_t kModeMacroMaxBytes = 255;

// The kind tells which of the other fields counts: integer for RTSHORT, real for RTREAL, text for
// RTSTR, and point for the point kinds.
struct Value {
    short kind = RTSHORT;
    double real = 0.0;
    double point[3] = {0, 0, 0};
    short integer = 0;
    std::string text;
};

Value shortValue(short v) {
    Value value;
    value.kind = RTSHORT;
    value.integer = v;
    return value;
}
Value realValue(double v) {
    Value value;
    value.kind = RTREAL;
    value.real = v;
    return value;
}
Value textValue(std::string v) {
    Value value;
    value.kind = RTSTR;
    value.text = std::move(v);
    return value;
}
Value pointValue(const AcGePoint3d& p, short kind = RT3DPOINT) {
    Value value;
    value.kind = kind;
    value.point[0] = p.x;
    value.point[1] = p.y;
    value.point[2] = p.z;
    return value;
}

// The full set of stored variables and their types: acedSetVar adds no names and does not change a
// kind, so a new settable variable has to be entered here.
std::map<std::string, Value> defaults() {
    return {
        {"MODEMACRO", textValue("")},
        {"OSMODE", shortValue(0)},
        {"PICKBOX", shortValue(3)},
        {"CMDECHO", shortValue(1)},
        {"LASTPOINT", pointValue(AcGePoint3d::kOrigin)},
        {"FILEDIA", shortValue(1)},
    };
}

// Filled from the defaults at the first call and shared by reading, writing and resetting.
std::map<std::string, Value>& stored() {
    static std::map<std::string, Value> values = defaults();
    return values;
}

// A vector is turned but not shifted. With an unrotated UCS at (5, 0, 0), the world point (7, 0,
// 0) becomes (2, 0, 0), while the same numbers taken as a vector stay (7, 0, 0).
AcGePoint3d worldToUcs(const AcGePoint3d& p, bool isVector) {
    ads_point in = {p.x, p.y, p.z}, out;
    acdbWcs2Ucs(in, out, isVector);
    return AcGePoint3d(out[0], out[1], out[2]);
}

// Falls back to layer "0" when there is no working drawing or its current layer cannot be opened.
// The name is copied before the record is closed.
std::string currentLayerName() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return "0";
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, db->clayer(), AcDb::kForRead) != Acad::eOk) return "0";
    std::string name = layer->name();
    layer->close();
    return name;
}

// A corner of the drawing's extents; an empty drawing gives the empty box's corners
// (1e20 below, -1e20 above), as a new drawing reports them.
AcGePoint3d extentsCorner(bool upper) {
    const AcDbExtents extents = aced::commands::drawingExtents();
    if (extents.isEmpty()) return upper ? AcGePoint3d(-1e20, -1e20, -1e20) : AcGePoint3d(1e20, 1e20, 1e20);
    return upper ? extents.maxPoint() : extents.minPoint();
}

// Variables read from the state of the host.
std::map<std::string, std::function<Value()>>& computed() {
    // The map is built once, but its functions run at each read, so the values follow the view and
    // the drawing without being refreshed.
    static std::map<std::string, std::function<Value()>> values = {
        {"VIEWDIR",
         [] { return pointValue(worldToUcs(AcGePoint3d::kOrigin + AcEdView::instance().viewDirection(), true)); }},
        {"VIEWCTR", [] { return pointValue(worldToUcs(AcEdView::instance().center(), false)); }},
        {"TARGET", [] { return pointValue(worldToUcs(AcEdView::instance().center(), false)); }},
        {"VIEWSIZE", [] { return realValue(AcEdView::instance().height()); }},
        {"SCREENSIZE",
         [] {
             const AcEdView& view = AcEdView::instance();
             return pointValue(AcGePoint3d(view.screenWidth(), view.screenHeight(), 0), RTPOINT);
         }},
        {"VIEWMODE", [] { return shortValue(AcEdViewSettings::instance().viewMode()); }},
        {"BACKZ", [] { return realValue(AcEdViewSettings::instance().clipping().back); }},
        {"FRONTZ", [] { return realValue(AcEdViewSettings::instance().clipping().front); }},
        {"LENSLENGTH", [] { return realValue(AcEdViewSettings::instance().lensLength()); }},
        {"CVPORT", [] { return shortValue(AcEdViewSettings::instance().currentViewport()); }},
        {"WORLDUCS", [] { return shortValue(AcEdView::instance().isWorldUcs() ? 1 : 0); }},
        {"UCSNAME", [] { return textValue(AcEdView::instance().ucsName()); }},
        {"CLAYER", [] { return textValue(currentLayerName()); }},
        {"DWGNAME",
         [] {
             // The tests run left to right: the database is checked before it is asked, and the
             // name before it is read. A drawing without a file name gets the default one.
             AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
             const ACHAR* name = nullptr;
             if (db == nullptr || db->getFilename(name) != Acad::eOk || name == nullptr || *name == '\0')
                 return textValue("Drawing1.dwg");
             std::string path(name);
             // Either kind of slash ends the folder part, so both "jobs/plan.dwg" and
             // "jobs\plan.dwg" give "plan.dwg".
             const std::size_t slash = path.find_last_of("/\\");
             return textValue(slash == std::string::npos ? path : path.substr(slash + 1));
         }},
        {"VSMIN", [] { return pointValue(worldToUcs(AcEdView::instance().shownCorner(false), false)); }},
        {"VSMAX", [] { return pointValue(worldToUcs(AcEdView::instance().shownCorner(true), false)); }},
        {"EXTMIN", [] { return pointValue(extentsCorner(false)); }},
        {"EXTMAX", [] { return pointValue(extentsCorner(true)); }},
        {"CMDNAMES",
         [] {
             // Names are joined by an apostrophe in the order activeCommands gives them: "line"
             // and "zoom" become LINE'ZOOM. With no command active the text is empty.
             std::string names;
             for (const std::string& name : AcEdCommandRunner::instance().activeCommands())
                 names += (names.empty() ? "" : "'") + aced::upper(name);
             return textValue(names);
         }},
    };
    return values;
}

void fill(const Value& value, resbuf* result) {
    result->restype = value.kind;
    result->rbnext = nullptr;
    switch (value.kind) {
        case RTSHORT: result->resval.rint = value.integer; break;
        case RTREAL: result->resval.rreal = value.real; break;
        // The text is a new copy that belongs to the caller, who has to free it; it does not point
        // into the stored value.
        case RTSTR: result->resval.rstring = acutNewString(value.text.c_str()); break;
        default:
            for (int i = 0; i < 3; ++i) result->resval.rpoint[i] = value.point[i];
            break;
    }
}

// The table is closed whether or not the name was found, and before the database is changed. The
// id is used only after a successful lookup.
bool setCurrentLayer(const char* name) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (db == nullptr || name == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
    AcDbObjectId id;
    const bool found = table->getAt(name, id) == Acad::eOk;
    table->close();
    return found && db->setClayer(id) == Acad::eOk;
}

}  // namespace

// Returns RTERROR for a null argument or an unknown name and leaves the result untouched then.
int acedGetVar(const ACHAR* name, resbuf* result) {
    if (name == nullptr || result == nullptr) return RTERROR;
    const std::string key = aced::upper(name);
    if (auto it = computed().find(key); it != computed().end()) {
        fill(it->second(), result);
        return RTNORM;
    }
    if (auto it = stored().find(key); it != stored().end()) {
        fill(it->second, result);
        return RTNORM;
    }
    return RTERROR;
}

// The checks come before the assignment, so a refused value leaves the old one in place. Computed
// variables other than CLAYER are missing from the stored map and therefore end in RTERROR.
int acedSetVar(const ACHAR* name, const resbuf* value) {
    if (name == nullptr || value == nullptr) return RTERROR;
    const std::string key = aced::upper(name);
    if (key == "CLAYER") return value->restype == RTSTR && setCurrentLayer(value->resval.rstring) ? RTNORM : RTERROR;
    auto it = stored().find(key);
    if (it == stored().end()) return RTERROR;
    Value& target = it->second;
    // 2D and 3D points may stand in for each other; for other kinds the type must match exactly,
    // so a real is not accepted for a short.
    const bool pointKinds = (target.kind == RT3DPOINT || target.kind == RTPOINT) &&
                            (value->restype == RT3DPOINT || value->restype == RTPOINT);
    if (value->restype != target.kind && !pointKinds) return RTERROR;
    switch (target.kind) {
        case RTSHORT:
            if (key == "FILEDIA" && value->resval.rint != 0 && value->resval.rint != 1) return RTERROR;
            target.integer = value->resval.rint;
            break;
        case RTREAL: target.real = value->resval.rreal; break;
        case RTSTR: {
            // A null string is stored as empty text.
            const std::string text = value->resval.rstring != nullptr ? value->resval.rstring : "";
            if (key == "MODEMACRO" && pv::codepage::GbkLength(text) > kModeMacroMaxBytes) return RTERROR;
            target.text = text;
            break;
        }
        default:
            // The third coordinate of a 2D point is not read: (1, 2) is stored as (1, 2, 0).
            for (int i = 0; i < 3; ++i)
                target.point[i] = value->restype == RTPOINT && i == 2 ? 0.0 : value->resval.rpoint[i];
            break;
    }
    return RTNORM;
}

namespace aced {

// Only stored values go back to their defaults; computed ones follow the state they are read from.
void resetSystemVariables() { stored() = defaults(); }

// An unknown name or a variable of another type also gives 0, so a caller cannot tell these from a
// stored 0.
short shortVariable(const ACHAR* name) {
    resbuf value;
    return acedGetVar(name, &value) == RTNORM && value.restype == RTSHORT ? value.resval.rint : 0;
}

}  // namespace aced
