#pragma once
// The solid settings of the installation, read from "pvinfo.ini" of the system
// folder (section "parvexcal") each time the module loads.

namespace pvhub {

// "SolidMode" 0, 1 or 2 sets the solid mode (any other value is left alone);
// "AcisPreMode" 0, 1 or 2 sets the precision 1e-4, 1e-5 or 1e-6. Missing values
// leave the solid library at its own defaults.
void ReadSolidSettings();

}  // namespace pvhub
