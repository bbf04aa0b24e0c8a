// Drawing files: a drawing that reads draws every entity, saves, reads back, and saves
// again to the same bytes. The reader and writer take paths, so the input goes through
// a scratch file (in memory under scripts/fuzz.sh). The steel entity module is loaded,
// so drawings of steel entities read as the host reads them; each drawing is the
// working drawing while it is drawn and saved, as in the host (node parts find their
// node there).
#include <cstdint>
#include <string>

#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acrx/acut.h"
#include "fuzz_support.h"
#include "steel_seeds.h"

namespace {

// Draws every entity. The read refuses what cannot be drawn, so every entity of a
// drawing that was read draws.
void RegenerateAll(AcDbDatabase& db) {
    AcCommandLineTranscript& commandLine = AcCommandLineTranscript::instance();
    commandLine.clear();
    db.regenerateAll();
    pv::fuzz::Require(commandLine.text().find("could not be drawn") == std::string::npos,
                      "every entity of a drawing that was read draws: " + commandLine.text());
}

// Saves the drawing, the working drawing meanwhile as in the host.
std::string Save(AcDbDatabase& db, const std::string& path) {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    pv::fuzz::Require(db.saveAs(path.c_str()) == Acad::eOk, "a drawing that was read saves");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return pv::fuzz::ReadBytes(path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    LoadDrawingClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = pv::fuzz::ScratchFile("input.dwg");
    static const std::string first = pv::fuzz::ScratchFile("first.dwg");
    static const std::string second = pv::fuzz::ScratchFile("second.dwg");
    pv::fuzz::WriteBytes(input, pv::fuzz::AsText(data, size));
    AcDbDatabase db(false);
    if (db.readDwgFile(input.c_str()) == Acad::eOk) {
        // Drawn once (as the working drawing: node parts find their node there), which
        // builds every solid a steel entity lacks; drawing it again after a read would
        // mesh the same solids again.
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        RegenerateAll(db);
        Save(db, first);
        // A solid built while drawing is filed as the kernel writes it; read back, the
        // kernel may write its numbers again in the last bit. From the second save on,
        // the bytes are the same.
        AcDbDatabase again(false);
        pv::fuzz::Require(again.readDwgFile(first.c_str()) == Acad::eOk, "a saved drawing reads back");
        const std::string saved = Save(again, second);
        AcDbDatabase third(false);
        pv::fuzz::Require(third.readDwgFile(second.c_str()) == Acad::eOk, "a drawing saved again reads back");
        pv::fuzz::RequireSame(saved, Save(third, first), "a drawing read back saves the same bytes");
    }
    AcCommandLineTranscript::instance().clear();  // the reader and the drawing report problems there
    return 0;
}
