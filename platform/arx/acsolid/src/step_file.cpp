#include "acsolid/step_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "acsolid/region.h"
#include "acsolid/solid3d.h"
#include "shape.h"

namespace acsolid {

namespace {

// The exchange toolkits report their statistics to the default messenger, which
// prints to standard output: the host's command line is no place for them.
void silenceKernelMessages() {
    static const bool silenced = [] {
        const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
        messenger->ChangePrinters().Clear();
        return true;
    }();
    (void)silenced;
}

const TopoDS_Shape* shapeOf(const AcDbEntity* entity) {
    if (const auto* solid = AcDb3dSolid::cast(entity)) return &solid->shape().value;
    if (const auto* region = AcDbRegion::cast(entity)) return &region->shape().value;
    return nullptr;
}

}  // namespace

bool writeStepFile(const std::string& path, const std::vector<const AcDbEntity*>& entities, std::string& reason) {
    silenceKernelMessages();
    // Every shape goes into one compound: an empty list still makes a valid file.
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (const AcDbEntity* entity : entities) {
        const TopoDS_Shape* shape = entity == nullptr ? nullptr : shapeOf(entity);
        if (shape == nullptr) {
            reason = "not a solid or region";
            return false;
        }
        if (!shape->IsNull()) builder.Add(all, *shape);
    }
    const std::string partial = path + ".partial";
    const Acad::ErrorStatus written = acsolid_detail::guarded([&] {
        STEPControl_Writer writer;
        Interface_Static::SetCVal("write.step.schema", "AP214IS");
        if (writer.Transfer(all, STEPControl_AsIs) != IFSelect_RetDone) return Acad::eInvalidInput;
        if (writer.Write(partial.c_str()) != IFSelect_RetDone) return Acad::eFileAccessErr;
        return Acad::eOk;
    });
    std::error_code error;
    if (written == Acad::eOk) std::filesystem::rename(partial, path, error);
    if (written != Acad::eOk || error) {
        std::filesystem::remove(partial, error);
        reason = written == Acad::eInvalidInput ? "a shape does not transfer" : "the file cannot be written";
        return false;
    }
    return true;
}

int countStepSolids(const std::string& path) {
    silenceKernelMessages();
    int count = -1;
    acsolid_detail::guarded([&] {
        STEPControl_Reader reader;
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) return Acad::eFileAccessErr;
        reader.TransferRoots();
        count = 0;
        for (int i = 1; i <= reader.NbShapes(); ++i)
            for (TopExp_Explorer solids(reader.Shape(i), TopAbs_SOLID); solids.More(); solids.Next()) ++count;
        return Acad::eOk;
    });
    return count;
}

}  // namespace acsolid
