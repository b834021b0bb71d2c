#pragma once

#include <functional>
#include <optional>

// GLib's own name for the type, declared here so that its headers stay out of Qt's way.
using GSettings = struct _GSettings;  // NOLINT(bugprone-reserved-identifier)

/// One boolean key of the desktop's GSettings, as GNOME's own programs read it, and
/// followed while the program runs. A desktop without the key's schema installed
/// has no value for it.
class CleGSettings {
public:
    CleGSettings(const char* schema, const char* nom, std::function<void(bool)> aChaqueChangement);
    ~CleGSettings();
    CleGSettings(const CleGSettings&) = delete;
    CleGSettings& operator=(const CleGSettings&) = delete;
    CleGSettings(CleGSettings&&) = delete;
    CleGSettings& operator=(CleGSettings&&) = delete;

    [[nodiscard]] std::optional<bool> valeur() const;

private:
    static void changee(GSettings* reglages, const char* cle, void* moi);

    GSettings* reglages = nullptr;
    const char* cle;
    std::function<void(bool)> siElleChange;
};
