// Kept apart from the application class so that the tests can link it.
#include "app/ConverterFrameApp.h"

wxIMPLEMENT_APP(ConverterFrameApp);
