// The plug-in's one export: the wizard object, made on the first call and kept until
// the module is unloaded.
#include "main_model.h"

extern "C" __attribute__((visibility("default"))) IFaceForComWiz* GetIFWizCom() {
    static atlaspartkit::CMainModel wizard;
    return &wizard;
}
