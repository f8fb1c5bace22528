// The application object, constructed when the program starts (a translation unit of the
// program alone, so that tests make their own).
#include "app/settings_app.h"

CSettingsApp theApp;
