#pragma once

#include "rules/choix.h"
#include "rules/fenetre.h"
#include "rules/hasard.h"
#include "rules/partie.h"
#include "rules/progression.h"
#include "rules/releve.h"
#include "rules/retours.h"
#include "rules/revision.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace chutecalc {

/// The turn of the game: a new game, the brick's fall and steering, and the judging
/// of each landing; the explanations' pause and the alert's blink. Acts on the window
/// only through its operations.
class Regles {
public:
    /// Binds the rules to one game, its window, its random source and the teacher's
    /// choice, which must all outlive them.
    Regles(chutecalc::partie& etat, Fenetre& vue, Hasard& source, const Choix& choixDeLEnseignant);

    /// What the new-game button does: clears the display, sets up a game, launches a brick.
    void nouvellePartie();

    /// A new game whose first bricks carry the calculations missed in the game just
    /// lost, in the order they were missed, each until it is answered right; then it
    /// goes on as any new game.
    void rejouerLesErreurs();

    /// One fall step: a tick of the fall timer, or a press of Down.
    void descendreBrique();

    /// A tick of the fall timer: a fall step; with one switch, until the brick is
    /// dropped, a step of the scan instead, one column to the right, from the fifth
    /// back to the first.
    void ticDuChrono();

    /// Whether a brick waits for the player: a game is on, its brick not yet dropped,
    /// and nothing lies over the field.
    [[nodiscard]] bool briqueEnAttente() const;

    /// The first switch: "Nouvelle partie" where it is offered; else, with two
    /// switches, the brick one column to the right, from the fifth back to the first,
    /// and with one switch the drop. The second: "Rejouer mes erreurs" where it is
    /// offered, else the drop. After a loss, the switches offer its buttons only once
    /// `apresLaDefaite` has gone.
    void premierContact();
    void secondContact();

    /// Steering works in every state of the game, even after a loss. A move is
    /// announced once a game has been started.
    void dirigerGauche();
    void dirigerDroite();

    /// Steers the brick over column c by as many moves as that takes, each as Left or
    /// Right would make it; the place it ends at is announced once. @pre 1 <= c <= 5
    void dirigerVers(int colonne);

    /// Runs a fall step at once, leaving the fall timer's ticks where they were.
    /// Does nothing once the game is lost, nor before the first game: no column may
    /// be drawn before a game has set the level.
    void accelererChute();

    /// Lays the explanations over the play field, with the button that closes them;
    /// their own button hides, and the other buttons cannot be clicked any more. A
    /// falling brick stops.
    void ouvrirLesExplications();

    /// Lays the map of the tables over the play field, as the explanations are, and
    /// says what it sums up.
    void ouvrirLaCarte();

    /// Takes the explanations or the map away again; a brick they stopped falls again,
    /// unless the game was lost meanwhile.
    void retournerAuJeu();

    /// A tick of the alert timer: the alert shows and hides in turn, or stays shown
    /// where the player asked for less motion.
    void faireClignoterLAlerte();

private:
    /// Hiding a component that has the keyboard's focus leaves the focus on the window
    /// itself, where the arrow keys reach the game (a toolkit would hand it on to the
    /// next control, and the arrows with it).
    void montrer(Piece piece, bool visible);
    void commencer();
    void effacerAffichage();
    void initPartie();
    void lancerBrique();
    [[nodiscard]] std::optional<Calcul> calculARamener();
    void mettreEnForme(Forme forme);
    void couvrirLeJeu(Piece volet, Piece sonBouton);
    void suspendreLaChute();
    void reprendreLaChute();
    void poserBrique();
    void noterLaReponse(bool juste);
    [[nodiscard]] Carte carte() const;
    void reussir(int colonneSousLaBrique);
    void progresser();
    void echouer(int colonneSousLaBrique);
    void corriger();
    void perdre();
    void tirer(int numero);
    /// One column to the left (-1) or right (+1), unless the brick is at that edge.
    /// @return whether it moved
    bool glisser(int sens);
    void deplacerBrique(int decalage, int hauteur);
    void avancerEnBoucle();
    void lacher();
    [[nodiscard]] bool offert(Piece bouton) const;
    void entourerLaCaseDeLaBrique();
    void annoncerLaPlace();
    [[nodiscard]] bool partieCommencee() const;

    // What an event gives the player to hear is gathered, then announced as one
    // phrase, so that a landing's verdict is not cut short by the launch that follows it.
    void retenir(std::string_view phrase);
    void annoncer();

    chutecalc::partie& partie;
    Fenetre& fenetre;
    Hasard& hasard;
    const Choix& choix;
    Revision revision;
    /// The sitting: what the child answered, and the calculations that are to come
    /// back, from the window's opening on.
    Releve releve;
    Retours retours;
    std::string aDire;
    /// The box outlined under the brick, with one switch; none, 0.
    int caseEntouree = 0;
    double instantDeLaDefaite = 0;
};

}  // namespace chutecalc
