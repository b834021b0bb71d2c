#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// The pace of the page's voice, apart from the page: when a phrase may be said, and
/// which go together.
///
/// A screen reader drops a focus it had no time to speak when a newer one has come
/// (Orca 43, on a busy computer): a phrase that comes closer than `ecart` after the last
/// one said waits, and the phrases that wait are said together, in order, when the gap
/// has passed. A hidden page, whose timers are slowed, may wake with a backlog: only the
/// last `gardees` of them wait.
class Cadence {
public:
    static constexpr double ecart = 250;
    static constexpr std::size_t gardees = 3;
    /// The phrases the live region keeps, which is more than one frame ever brings.
    static constexpr int paragraphesGardes = 5;

    [[nodiscard]] bool vide() const { return enAttente.empty(); }

    /// Keeps a phrase that came at `maintenant` (ms, on the page's clock).
    /// @return how long to wait before `prendre`, where the caller must set a wake-up
    ///         (0: at once); nothing where one is set already
    std::optional<double> garder(std::string phrase, double maintenant);

    /// What waits, as one text, oldest first; afterwards nothing waits.
    std::string prendre();

    /// A phrase was said at `maintenant`: the next waits until `ecart` after it.
    void aParle(double maintenant) { derniereParole = maintenant; }

private:
    std::vector<std::string> enAttente;
    std::optional<double> derniereParole;
    bool reveilPrevu = false;
};
