// A stand-in client library for the loader's tests: it exports every required function
// name (as empty functions that are never called) and none of the version 6 ones. Built
// with OMIT_FETCH it lacks isc_dsql_fetch too.

#include "IBClientFunctionNames.h"

#ifdef OMIT_FETCH
#define isc_dsql_fetch isc_dsql_fetch_left_out
#endif

#define STUB_FUNCTION(name) \
    extern "C" void name() {}
IB_REQUIRED_CLIENT_FUNCTIONS(STUB_FUNCTION)
