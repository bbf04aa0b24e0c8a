/*
 * Gives the path of the fixture library and turns string arrays into vectors that a test can
 * compare whole.
 */
#include "equipment_fixture.h"

namespace equtest {

CString FixturePath() { return CString(PV_DETAILDATA_FIXTURES "/PvSteelEquipment.equ"); }

std::vector<std::string> Texts(const CStringArray& texts) {
    std::vector<std::string> result;
    for (const CString& text : texts) result.push_back(text.str());
    return result;
}

}  // namespace equtest
