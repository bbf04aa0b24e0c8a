// The manager lives from the library's load to its unload.
#include "PvAttribStore/AttDataMng.h"

namespace {

struct ManagerLifetime {
    ManagerLifetime() { CAttDataMng::instance(); }
    ~ManagerLifetime() { CAttDataMng::DeleteInst(); }
};

const ManagerLifetime managerLifetime;

}  // namespace
