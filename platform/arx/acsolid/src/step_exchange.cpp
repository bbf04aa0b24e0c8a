/*
 * Writes a kernel shape to a STEP file and counts the solids in one, each call using a translator
 * object of its own. Both entry points silence the kernel's messenger before they touch the
 * translator.
 */
#include "step_exchange.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

namespace {

// The translator reports its statistics to the default messenger, which prints to
// standard output: the host's command line is no place for them.
void silenceTranslatorMessages() {
    // The static's initialiser runs once per process, even with several threads calling; the
    // printers stay cleared afterwards.
    static const bool silenced = [] {
        const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
        messenger->ChangePrinters().Clear();
        return true;
    }();
    (void)silenced;
}

}  // namespace

extern "C" StepWrite acsolid_step_write(const TopoDS_Shape& shape, const char* path) {
    silenceTranslatorMessages();
    STEPControl_Writer writer;
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone) return StepWrite::kNotTransferred;
    if (writer.Write(path) != IFSelect_RetDone) return StepWrite::kNotWritten;
    return StepWrite::kWritten;
}

extern "C" int acsolid_step_count_solids(const char* path) {
    silenceTranslatorMessages();
    STEPControl_Reader reader;
    if (reader.ReadFile(path) != IFSelect_RetDone) return -1;
    reader.TransferRoots();
    int count = 0;
    // Shapes are numbered from 1. A solid placed twice in a compound is counted twice, since the
    // explorer visits each placement.
    for (int i = 1; i <= reader.NbShapes(); ++i)
        for (TopExp_Explorer solids(reader.Shape(i), TopAbs_SOLID); solids.More(); solids.Next()) ++count;
    return count;
}
