#pragma once

// The Windows API for this front end. <windows.h> defines MessageBox as a
// macro, which would rename the run time's own MessageBox wherever both are
// seen; the front end calls MessageBoxW by name instead.
#include <windows.h>
#undef MessageBox
