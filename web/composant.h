#pragma once

#include <emscripten/val.h>

/// The page's element that stands for the window's component `nom` (its id).
inline emscripten::val composant(const emscripten::val& document, const char* nom) {
    return document.call<emscripten::val>("getElementById", emscripten::val(nom));
}

/// Whether the screen, or the person through the system's settings, is as the media query says.
inline bool repond(const emscripten::val& document, const char* requete) {
    return document["defaultView"].call<emscripten::val>("matchMedia", emscripten::val(requete))["matches"].as<bool>();
}
