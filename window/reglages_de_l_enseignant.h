#pragma once

#include "rules/choix.h"

#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

/// What a teacher set for the desktop program, outside the child's screen: the keys
/// `tables`, `vitesse` and `revoir` in chutecalc/chutecalc.conf under the XDG
/// configuration folders (the machine's, /etc/xdg, under the account's own), then the
/// command line (`--tables 7,8 --vitesse lente --revoir`) above both. Nothing is ever written.
class ReglagesDeLEnseignant {
public:
    /// Reads the files, then the command line as the program was started (its first
    /// word the program's name). What a file says that is not understood is kept, for
    /// the screen, and written to `erreurs`; the command line's help and version go to
    /// `sortie`, and what is wrong in it, a line each, to `erreurs`.
    ReglagesDeLEnseignant(const QStringList& arguments, QTextStream& sortie, QTextStream& erreurs);

    /// What the game is to play, with what the files said that was not understood.
    [[nodiscard]] const chutecalc::Lecture& lecture() const { return lu; }

    /// The status the program must end with at once (the help, the version, a wrong
    /// option), or nothing where the game starts.
    [[nodiscard]] std::optional<int> sortieImmediate() const { return sortieDemandee; }

private:
    void lireLesFichiers(QTextStream& erreurs);
    void lireLaLigneDeCommande(const QStringList& arguments, QTextStream& sortie, QTextStream& erreurs);

    chutecalc::Lecture lu;
    std::optional<int> sortieDemandee;
};
