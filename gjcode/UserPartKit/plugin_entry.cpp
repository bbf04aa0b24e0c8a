// The library's one entry: the wizard object the component manager drives.

#include "main_model.h"

extern "C" __attribute__((visibility("default"))) IFaceForComWiz* GetIFWizCom() {
    // Made on the first call and kept until the library is unloaded.
    static CMainModel model;
    return &model;
}
