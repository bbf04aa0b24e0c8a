// Drawing files made to pass their read: every body's checksum is written anew from its
// bytes before the read (body_sums.h), so that changed bodies reach the kernel, as in a
// file crafted rather than damaged. A drawing that reads draws every entity (each body
// read by the kernel, or refused and left empty with a message naming its object),
// saves, and reads back. The steel entity module is loaded, so members' bodies filed in
// their own records are read as the host reads them.
#include <cstdint>
#include <string>

#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acrx/acut.h"
#include "body_sums.h"
#include "fuzz_support.h"
#include "steel_seeds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    LoadDrawingClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = pv::fuzz::ScratchFile("input.dwg");
    static const std::string saved = pv::fuzz::ScratchFile("saved.dwg");
    std::string drawing(pv::fuzz::AsText(data, size));
    if (pv::fuzz::ResumBodies(drawing) == 0) return -1;  // no body: nothing for the kernel
    pv::fuzz::WriteBytes(input, drawing);
    AcDbDatabase db(false);
    if (db.readDwgFile(input.c_str()) == Acad::eOk) {
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        db.regenerateAll();
        pv::fuzz::Require(db.saveAs(saved.c_str()) == Acad::eOk, "a drawing that was read saves");
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        AcDbDatabase again(false);
        pv::fuzz::Require(again.readDwgFile(saved.c_str()) == Acad::eOk, "a saved drawing reads back");
    }
    AcCommandLineTranscript::instance().clear();  // the reader and the drawing report problems there
    return 0;
}
