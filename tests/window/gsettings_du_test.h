#pragma once

/// Sets a boolean key of the desktop's GSettings for this process, as the desktop's
/// settings panel would (the tests run on GSettings' memory back end).
void reglerGSettings(const char* schema, const char* cle, bool valeur);
