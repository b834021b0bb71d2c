// GLib's headers come alone here: Qt's "signals" keyword would clash with them.
#include "window/cle_gsettings.h"

#include <gio/gio.h>

#include <string>
#include <utility>

CleGSettings::CleGSettings(const char* schema, const char* nom, std::function<void(bool)> aChaqueChangement)
    : cle(nom), siElleChange(std::move(aChaqueChangement)) {
    // GSettings aborts the program on a schema it does not know: look it up first.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* modele = source != nullptr ? g_settings_schema_source_lookup(source, schema, TRUE) : nullptr;
    if (modele == nullptr) {
        return;
    }
    if (g_settings_schema_has_key(modele, nom) != FALSE) {
        reglages = g_settings_new_full(modele, nullptr, nullptr);
        const std::string signal = std::string("changed::") + nom;
        g_signal_connect(reglages, signal.c_str(), G_CALLBACK(&CleGSettings::changee), this);
        // GSettings tells of a change only to one who has read the key.
        g_settings_get_boolean(reglages, nom);
    }
    g_settings_schema_unref(modele);
}

CleGSettings::~CleGSettings() {
    if (reglages != nullptr) {
        g_signal_handlers_disconnect_by_data(reglages, this);
        g_object_unref(reglages);
    }
}

std::optional<bool> CleGSettings::valeur() const {
    if (reglages == nullptr) {
        return std::nullopt;
    }
    return g_settings_get_boolean(reglages, cle) != FALSE;
}

void CleGSettings::changee(GSettings* reglages, const char* cle, void* moi) {
    auto* cette = static_cast<CleGSettings*>(moi);
    cette->siElleChange(g_settings_get_boolean(reglages, cle) != FALSE);
}
