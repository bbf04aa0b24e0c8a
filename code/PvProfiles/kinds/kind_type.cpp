// What the section kinds share: the outline request (drawn by the kind, kept per
// size), the size-name rules and the reading of a size's dimensions.
#include "kinds/kind_type.h"

#include "acdbgeom/polyline.h"

namespace pv::profiles {

namespace {

// Coordinates are compared exactly, without a tolerance, because the same parameters put through
// the same arithmetic give the same doubles. Loop order and starting vertex count as well: the
// same rectangle begun at another corner is taken as a different outline.
bool SameLoops(const OutlineLoops& a, const OutlineLoops& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (size_t k = 0; k < a[i].size(); ++k) {
            const PvOutlineVertex &u = a[i][k], &v = b[i][k];
            if (u.x != v.x || u.y != v.y || u.bulge != v.bulge) return false;
        }
    }
    return true;
}

}  // namespace

double SizeParams::operator()(const char* name) {
    double value = 0.0;
    // One missing name clears the flag for good; later reads that succeed do not set it again, so
    // Complete() speaks for the whole series of reads.
    if (!size_.GetParamValue(name, value)) {
        complete_ = false;
        return 0.0;
    }
    return value;
}

void SizeParams::Require(std::initializer_list<const char*> names) {
    // The values are dropped: the reads are made only for their effect on complete_.
    for (const char* name : names) (*this)(name);
}

OutlineLoop Rectangle(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}; }

bool BoxCentre(const PvSteelSec& size, AcGePoint2d& centre) {
    SizeParams p(size);
    const double B = p("B"), H = p("H");
    if (!p.Complete()) return false;
    centre.set(B / 2, H / 2);
    return true;
}

bool BoxExtent(const PvSteelSec& size, double& height, double& width) {
    SizeParams p(size);
    const double B = p("B"), H = p("H");
    if (!p.Complete()) return false;
    height = H;
    width = B;
    return true;
}

bool SquareCentre(const PvSteelSec& size, const char* side, AcGePoint2d& centre) {
    SizeParams p(size);
    const double s = p(side);
    if (!p.Complete()) return false;
    centre.set(s / 2, s / 2);
    return true;
}

bool SquareExtent(const PvSteelSec& size, const char* side, double& height, double& width) {
    SizeParams p(size);
    const double s = p(side);
    if (!p.Complete()) return false;
    height = width = s;
    return true;
}

bool KindType::GetClosedArea(short sizeId, const PvPolylineArray*& outlines, bool whole) const {
    // The base class answers first, and an outline it has is returned without touching kept_.
    if (PvSteelSecType::GetClosedArea(sizeId, outlines, whole)) return true;
    PvSteelSec* size = nullptr;
    if (!GetSecSize(sizeId, size)) return false;
    // The form is part of the key, so the complete and the split outline of one size are kept side
    // by side and do not replace each other.
    const auto key = std::make_pair(sizeId, whole);
    auto found = kept_.find(key);
    // The size unchanged since it was drawn (the outline is of its parameters alone):
    // the same loops. A calculation asks this of every bar, several times.
    if (found != kept_.end() && found->second.revision == size->Revision()) {
        // The address stays good while other sizes are added, since std::map does not move its
        // entries. Redrawing this size with other loops replaces the list's contents and deletes
        // the old polylines, so pointers taken out of the list must not outlive that.
        outlines = &found->second.polylines;
        return true;
    }
    OutlineLoops loops;
    if (!DrawOutline(sizeId, *size, whole, loops)) return false;
    // The revision moved but the loops did not, as after an edit to a value the outline does not
    // use. Only the revision is brought up to date, and the polylines already filled go on
    // serving.
    if (found != kept_.end() && SameLoops(found->second.loops, loops)) {
        found->second.revision = size->Revision();
        outlines = &found->second.polylines;
        return true;
    }
    KeptOutline fresh;
    // Taken after DrawOutline on purpose: a revision read before a drawing that stores the centre
    // could be stale at once, and the next request would draw again for nothing.
    fresh.revision = size->Revision();
    for (size_t i = 0; i < loops.size(); ++i) {
        // A polyline that cannot be given yields no outline rather than a half-built
        // one handed out to be dereferenced.
        const bool filled = FillOutline(&fresh.polylines, static_cast<int>(i), loops[i]);
        // Ownership is taken before the result is tested, so polylines added by a failed call are
        // deleted with fresh. The loop catches up by count and so copes with a call that added
        // none.
        while (fresh.owned.size() < fresh.polylines.size())
            fresh.owned.emplace_back(fresh.polylines[fresh.owned.size()]);
        if (!filled) return false;
    }
    fresh.loops = std::move(loops);
    // Reached only when each loop has its polyline, so a failure above leaves the earlier entry as
    // it was.
    KeptOutline& kept = kept_[key];
    kept = std::move(fresh);
    outlines = &kept.polylines;
    return true;
}

bool KindType::DrawOutline(short, const PvSteelSec&, bool, OutlineLoops&) const { return false; }

CString KindType::Prefix() const {
    const char* prefix = GetTypePreName();
    return prefix ? CString(prefix) : CString();
}

bool KindType::NameFromParams(PvSteelSec& size, const char* format, std::initializer_list<const char*> names) const {
    std::vector<CString> texts;
    texts.reserve(names.size());
    for (const char* name : names) {
        CString text;
        // The texts are all fetched before the name is built, which is what keeps the old name
        // when one is missing.
        if (!size.GetParamValue(name, text)) return false;
        texts.push_back(text);
    }
    CString result = Prefix();
    auto next = texts.begin();
    for (const char* p = format; *p != '\0'; ++p) {
        // With the format "%s*%s" and the values 200 and 100 the prefix is followed by "200*100".
        // The extra step of p passes over the "s"; a "%s" left over once the texts run out is
        // copied as it stands.
        if (p[0] == '%' && p[1] == 's' && next != texts.end()) {
            result += *next++;
            ++p;
        } else {
            result += *p;
        }
    }
    return size.SetSizeName(result);
}

bool KindType::NameFromParamTable(PvSteelSec& size, ParamTableLen which) const {
    const int count = GetParamTableCount(which);
    CString result = Prefix();
    for (int i = 0; i < count; ++i) {
        CString name;
        CString text;
        if (GetParamName(i, name)) size.GetParamValue(name, text);
        // The separator is added even after an empty field, so later values keep their place: 100,
        // a missing value and 8 give "100**8".
        if (i > 0) result += '*';
        result += text;
    }
    return size.SetSizeName(result);
}

bool KindType::NameByPrefixOnly(PvSteelSec& size) const {
    // A default-constructed size shows which name stands for "unnamed"; it is read once, on the
    // first call. An empty name counts as unnamed too.
    static const CString unnamed = PvSteelSec().SizeName();
    const CString& current = size.SizeName();
    if (!current.IsEmpty() && current != unnamed) return true;
    return size.SetSizeName(Prefix());
}

}  // namespace pv::profiles
