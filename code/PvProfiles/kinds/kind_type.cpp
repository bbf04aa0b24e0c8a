#include "kinds/kind_type.h"

namespace pv::profiles {

double SizeParams::operator()(const char* name) {
    double value = 0.0;
    if (!size_.GetParamValue(name, value)) {
        complete_ = false;
        return 0.0;
    }
    return value;
}

void SizeParams::Require(std::initializer_list<const char*> names) {
    for (const char* name : names) (*this)(name);
}

OutlineLoop Rectangle(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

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
    if (PvSteelSecType::GetClosedArea(sizeId, outlines, whole)) return true;
    PvSteelSec* size = nullptr;
    if (!GetSecSize(sizeId, size)) return false;
    OutlineLoops loops;
    if (!DrawOutline(sizeId, *size, whole, loops)) return false;
    PvPolylineArray* cache = OutlineCache(whole);
    for (size_t i = 0; i < loops.size(); ++i) {
        // A cache that cannot give the polyline yields no outline rather than a
        // half-built one handed out to be dereferenced.
        if (!FillOutline(cache, static_cast<int>(i), loops[i])) return false;
    }
    outlines = cache;
    return true;
}

bool KindType::DrawOutline(short, const PvSteelSec&, bool, OutlineLoops&) const { return false; }

CString KindType::Prefix() const {
    const char* prefix = GetTypePreName();
    return prefix ? CString(prefix) : CString();
}

bool KindType::NameFromParams(PvSteelSec& size, const char* format,
                              std::initializer_list<const char*> names) const {
    std::vector<CString> texts;
    texts.reserve(names.size());
    for (const char* name : names) {
        CString text;
        if (!size.GetParamValue(name, text)) return false;
        texts.push_back(text);
    }
    CString result = Prefix();
    auto next = texts.begin();
    for (const char* p = format; *p != '\0'; ++p) {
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
        if (i > 0) result += '*';
        result += text;
    }
    return size.SetSizeName(result);
}

bool KindType::NameByPrefixOnly(PvSteelSec& size) const {
    static const CString unnamed = PvSteelSec().SizeName();
    const CString& current = size.SizeName();
    if (!current.IsEmpty() && current != unnamed) return true;
    return size.SetSizeName(Prefix());
}

}  // namespace pv::profiles
