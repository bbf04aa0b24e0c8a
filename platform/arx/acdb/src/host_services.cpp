#include "acdb/host_services.h"

#include "acrx/rx_class.h"

ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcDbHostApplicationServices, AcRxObject, "")

AcDbHostApplicationServices* acdbHostApplicationServices() {
    static AcDbHostApplicationServices* services = new AcDbHostApplicationServices();
    return services;
}
