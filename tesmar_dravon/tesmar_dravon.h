// The application's own entry points under their program name. They live in
// the `dv` library (dv/baslat.h) so that the self-test and the tests can call
// them too.
#pragma once

#include "dv/baslat.h"

namespace tesmar_dravon {

// The application: command line, Qt application, log, hook, project, window,
// event loop; the result is the exit code.
using dv::baslat::main;
// Qt's Turkish translation on the application; false when it cannot be loaded.
using dv::baslat::turkce_kur;

}  // namespace tesmar_dravon
