// The placement module registers nothing: the modelling commands drive its
// placer, and the entity module finds its re-placement functions by name.
#include "aced/arx_app.h"

IMPLEMENT_ARX_ENTRYPOINT(AcRxPlainArxApp)
