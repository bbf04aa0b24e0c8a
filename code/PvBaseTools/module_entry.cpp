// The base-tools module registers nothing: other modules call its layer functions,
// selection classes and point jig.
#include "aced/arx_app.h"

IMPLEMENT_ARX_ENTRYPOINT(AcRxPlainArxApp)
