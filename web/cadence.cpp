/*
 * Queues phrases and joins them into one text; `reveilPrevu`, set by `garder` and cleared by
 * `prendre`, lets one wake-up serve the whole queue.
 */
#include "web/cadence.h"

#include <algorithm>
#include <utility>

std::optional<double> Cadence::garder(std::string phrase, double maintenant) {
    enAttente.push_back(std::move(phrase));
    if (enAttente.size() > gardees) {
        enAttente.erase(enAttente.begin());
    }
    if (reveilPrevu) {
        return std::nullopt;
    }
    reveilPrevu = true;
    // With the last phrase at 1000, one at 1100 waits 1000 + 250 - 1100 = 150 ms; one at 1300
    // waits 0.
    return derniereParole ? std::max(0.0, *derniereParole + ecart - maintenant) : 0.0;
}

std::string Cadence::prendre() {
    std::string texte;
    for (const std::string& phrase : enAttente) {
        texte += (texte.empty() ? "" : " ") + phrase;
    }
    enAttente.clear();
    reveilPrevu = false;
    return texte;
}
