#pragma once

#include <emscripten/val.h>

/// The page's element that stands for the window's component `nom` (its id).
inline emscripten::val composant(const emscripten::val& document, const char* nom) {
    return document.call<emscripten::val>("getElementById", emscripten::val(nom));
}
