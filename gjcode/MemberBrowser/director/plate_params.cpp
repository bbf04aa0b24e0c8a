/*
 * Converts between a plate's size text and the flat list of names and values that is edited in its
 * place. Both directions test for the trapezoid kind first and then for plain and patterned
 * plates, and both draw on the same default constants, so an unreadable text still gives a
 * complete list. A kind that is no plate gives false with an empty list one way and an empty text
 * the other.
 */
#include "director/plate_params.h"

#include <cmath>

#include "MemberModel/CalSecSize.h"
#include "section_helpers.h"

namespace memberbrowser {

namespace {

// What a plate shows and writes when its size text does not parse.
constexpr double kDefaultWidth = 100;
constexpr double kDefaultThickness = 10;
constexpr double kDefaultTrapezoid = 100;

void AddPair(CStringArray& pairs, const char* name, double value) {
    pairs.Add(name);
    pairs.Add(SectionNumber(value));
}

}  // namespace

CString SectionNumber(double value) {
    // Adding 0.5 before the floor rounds halves up: 2.25 becomes 23 tenths and prints as 2.3,
    // while 3.04 becomes 30 tenths and prints as 3.
    const double rounded = std::floor(value * 10 + 0.5) / 10;
    CString text;
    // Whole numbers past what an int holds keep their decimal rather than overflow.
    if (rounded == std::floor(rounded) && std::fabs(rounded) < 2e9) {
        text.Format("%d", static_cast<int>(rounded));
    } else {
        text.Format("%.1f", rounded);
    }
    return text;
}

bool PlateSectionParams(const CString& kindName, const CString& sizeText, CStringArray& pairs) {
    pairs.RemoveAll();
    if (IsTrapezoidPlateKind(kindName)) {
        // The numbers in the order the text holds them: H1*(H2~Tw).
        double h1 = kDefaultTrapezoid, h2 = kDefaultTrapezoid, tw = kDefaultTrapezoid;
        // The locals are named by their place in the text, but the call takes them as second,
        // third, first. If it fails, all three defaults stand together.
        if (double first = 0, second = 0, third = 0; CalSecSize::GetTXGBPara(sizeText, second, third, first)) {
            h1 = first;
            h2 = second;
            tw = third;
        }
        AddPair(pairs, "Tw", tw);
        AddPair(pairs, "H1", h1);
        AddPair(pairs, "H2", h2);
        return true;
    }
    if (IsPlateKind(kindName) || IsPatternedPlateKind(kindName)) {
        // B*Tw.
        double b = kDefaultWidth, tw = kDefaultThickness;
        // The second number is passed first here too: 200*8 gives B 200 and Tw 8.
        if (double first = 0, second = 0; CalSecSize::GetGBPara(sizeText, second, first)) {
            b = first;
            tw = second;
        }
        AddPair(pairs, "Tw", tw);
        AddPair(pairs, "B", b);
        return true;
    }
    return false;
}

CString PlateSizeOfParams(const CString& kindName, const CStringArray& pairs) {
    if (IsTrapezoidPlateKind(kindName)) {
        const CString fallback = SectionNumber(kDefaultTrapezoid);
        return TrapezoidSizeText(ParamValue("H2", pairs, fallback), ParamValue("Tw", pairs, fallback),
                                 ParamValue("H1", pairs, fallback));
    }
    if (IsPlateKind(kindName) || IsPatternedPlateKind(kindName))
        return PlateSizeText(ParamValue("Tw", pairs, SectionNumber(kDefaultThickness)),
                             ParamValue("B", pairs, SectionNumber(kDefaultWidth)));
    return CString();
}

}  // namespace memberbrowser
