// GLib's headers come alone here: Qt's "signals" keyword would clash with them.
#include "tests/window/gsettings_du_test.h"

#include <gio/gio.h>

void reglerGSettings(const char* schema, const char* cle, bool valeur) {
    GSettings* reglages = g_settings_new(schema);
    g_settings_set_boolean(reglages, cle, valeur ? TRUE : FALSE);
    g_settings_sync();
    g_object_unref(reglages);
}
