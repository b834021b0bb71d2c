// GLib's headers come alone here: Qt's "signals" keyword would clash with them.
#include "window/cle_gsettings.h"

#include <dlfcn.h>
#include <gio/gio.h>

#include <optional>
#include <string>
#include <utility>

namespace {

/// The calls of GIO a key makes. The program does not link GIO: it is opened the first
/// time a key is read, where the desktop has no settings portal, and a desktop whose
/// portal answers never pays for its pages (over a megabyte of resident memory).
struct Gio {
    decltype(&g_settings_schema_source_get_default) sourceParDefaut = nullptr;
    decltype(&g_settings_schema_source_lookup) chercherLeSchema = nullptr;
    decltype(&g_settings_schema_has_key) aLaCle = nullptr;
    decltype(&g_settings_schema_unref) lacherLeSchema = nullptr;
    decltype(&g_settings_new_full) nouveauxReglages = nullptr;
    decltype(&g_settings_get_boolean) lireLeBooleen = nullptr;
    decltype(&g_signal_connect_data) brancher = nullptr;
    decltype(&g_signal_handlers_disconnect_matched) debrancher = nullptr;
    decltype(&g_object_unref) lacher = nullptr;
};

template <typename Fonction>
bool trouver(void* bibliotheque, const char* nom, Fonction& fonction) {
    // dlsym's one way to hand over a function.
    fonction =
        reinterpret_cast<Fonction>(dlsym(bibliotheque, nom));  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    return fonction != nullptr;
}

std::optional<Gio> ouvrirGio() {
    // Never closed: GIO registers types that outlive any closing.
    void* bibliotheque = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (bibliotheque == nullptr) {
        return std::nullopt;
    }
    Gio gio;
    const bool complet = trouver(bibliotheque, "g_settings_schema_source_get_default", gio.sourceParDefaut) &&
                         trouver(bibliotheque, "g_settings_schema_source_lookup", gio.chercherLeSchema) &&
                         trouver(bibliotheque, "g_settings_schema_has_key", gio.aLaCle) &&
                         trouver(bibliotheque, "g_settings_schema_unref", gio.lacherLeSchema) &&
                         trouver(bibliotheque, "g_settings_new_full", gio.nouveauxReglages) &&
                         trouver(bibliotheque, "g_settings_get_boolean", gio.lireLeBooleen) &&
                         trouver(bibliotheque, "g_signal_connect_data", gio.brancher) &&
                         trouver(bibliotheque, "g_signal_handlers_disconnect_matched", gio.debrancher) &&
                         trouver(bibliotheque, "g_object_unref", gio.lacher);
    return complet ? std::optional<Gio>(gio) : std::nullopt;
}

/// GIO's calls, or nothing where the library cannot be opened.
const Gio* gio() {
    static const std::optional<Gio> ouverte = ouvrirGio();
    return ouverte ? &*ouverte : nullptr;
}

}  // namespace

CleGSettings::CleGSettings(const char* schema, const char* nom, std::function<void(bool)> aChaqueChangement)
    : cle(nom), siElleChange(std::move(aChaqueChangement)) {
    const Gio* const g = gio();
    // GSettings aborts the program on a schema it does not know: look it up first.
    GSettingsSchemaSource* source = g != nullptr ? g->sourceParDefaut() : nullptr;
    GSettingsSchema* modele = source != nullptr ? g->chercherLeSchema(source, schema, TRUE) : nullptr;
    if (modele == nullptr) {
        return;
    }
    if (g->aLaCle(modele, nom) != FALSE) {
        reglages = g->nouveauxReglages(modele, nullptr, nullptr);
        const std::string signal = std::string("changed::") + nom;
        g->brancher(reglages, signal.c_str(), G_CALLBACK(&CleGSettings::changee), this, nullptr, GConnectFlags{});
        // GSettings tells of a change only to one who has read the key.
        g->lireLeBooleen(reglages, nom);
    }
    g->lacherLeSchema(modele);
}

CleGSettings::~CleGSettings() {
    if (reglages != nullptr) {
        const Gio* const g = gio();
        g->debrancher(reglages, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
        g->lacher(reglages);
    }
}

std::optional<bool> CleGSettings::valeur() const {
    if (reglages == nullptr) {
        return std::nullopt;
    }
    return gio()->lireLeBooleen(reglages, cle) != FALSE;
}

void CleGSettings::changee(GSettings* reglages, const char* cle, void* moi) {
    auto* cette = static_cast<CleGSettings*>(moi);
    cette->siElleChange(gio()->lireLeBooleen(reglages, cle) != FALSE);
}
