"""Hears the real program's phrases as a screen reader does, through AT-SPI on a real
accessibility bus: each event is read the moment it arrives, as Orca reads it. Two
phrases a few milliseconds apart, two arrows in a row or a landing then an arrow at
once, must each reach the listener as itself: a phrase that the next one overwrote
before it was read is lost to a player who cannot see the screen.

usage: phrases_rapprochees.py PROGRAM   (in a D-Bus session with accessibility on, on X11)
"""

import re
import subprocess
import sys
import threading
import time

import pyatspi

from verification import PATIENCE, attendre, verifier

ECARTS = [0, 5, 10, 20]  # milliseconds between the two keys
VERDICT = r"^(Juste|Faux) "
# A brick launched at 48 stands on its last row at 368, one step from landing.
DERNIERE_LIGNE = 368


class Oreille:
    """The phrases heard, each read from its event at once: (instant, phrase)."""

    def __init__(self):
        self.phrases = []
        self.verrou = threading.Lock()

    def entendre(self, evenement):
        source = evenement.source
        if evenement.detail1 == 1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
            # What the program says now, not what this client may have kept of it.
            source.clearCache()
            with self.verrou:
                self.phrases.append((time.time(), source.name))

    def depuis(self, instant):
        with self.verrou:
            return [phrase for quand, phrase in self.phrases if quand >= instant]


def trouver(noeud, nom):
    for enfant in noeud:
        if enfant is not None:
            if enfant.name.startswith(nom):
                return enfant
            trouve = trouver(enfant, nom)
            if trouve is not None:
                return trouve
    return None


def fenetre_du_jeu():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "chutecalc":
            for fenetre in application:
                if fenetre.name == "CHUTECALC":
                    return fenetre
    return None


class Joueur:
    def __init__(self, oreille, fenetre):
        self.oreille = oreille
        self.fenetre = fenetre
        self.x11 = subprocess.run(["xdotool", "search", "--name", "^CHUTECALC$"], capture_output=True, text=True,
                                  check=True).stdout.split()[0]
        self.lignes = []
        self.ok = True

    def touches(self, ecart, *noms):
        subprocess.run(["xdotool", "key", "--window", self.x11, "--delay", str(ecart), *noms], check=True,
                       timeout=PATIENCE)

    def place_de_la_brique(self):
        """The brick's column and top in the window, as a screen reader finds them."""
        brique = trouver(self.fenetre, "Brique").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        fenetre = self.fenetre.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (brique.x - fenetre.x - 112) // 56, brique.y - fenetre.y

    def commencer(self):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.x11], check=True, timeout=PATIENCE)
        instant = time.time()
        subprocess.run(["xdotool", "mousemove", "--window", self.x11, "232", "28", "click", "1"], check=True,
                       timeout=PATIENCE)
        attendre(lambda: self.oreille.depuis(instant))

    def essayer(self, quoi, ecart, touches, attendus):
        """Presses the keys `ecart` ms apart and checks that each phrase was heard as itself."""
        instant = time.time()
        self.touches(ecart, *touches)
        entendues = attendre(lambda: len(self.oreille.depuis(instant)) >= len(attendus) and self.oreille.depuis(instant))
        entendues = entendues or self.oreille.depuis(instant)
        justes = len(entendues) == len(attendus) and all(re.search(m, p) for m, p in zip(attendus, entendues))
        self.lignes.append((quoi, ecart, entendues, justes))
        self.ok &= verifier(justes, f"{quoi}, {ecart} ms apart: each phrase heard as itself: {entendues!r}")

    def deux_fleches(self, ecart):
        colonne, _ = self.place_de_la_brique()
        pas, retour = ("Left", "Right") if colonne == 5 else ("Right", "Left")
        ailleurs = colonne - 1 if colonne == 5 else colonne + 1
        self.essayer("two arrows", ecart, [pas, retour], [rf"case {ailleurs}$", rf"case {colonne}$"])

    def pose_puis_fleche(self, ecart):
        """Hastens the brick to its last row, then lands it and presses an arrow at once. Should
        the fall timer land it first, its verdict stands in for the landing's: heard all the same."""
        pas = (DERNIERE_LIGNE - self.place_de_la_brique()[1]) // 32
        if pas > 0:
            self.touches(10, *["Down"] * pas)
        self.essayer("a landing, then an arrow", ecart, ["Down", "Right"], [VERDICT, r"case 4$"])


def main():
    oreille = Oreille()
    pyatspi.Registry.registerEventListener(oreille.entendre, "object:state-changed:showing")
    programme = subprocess.Popen([sys.argv[1]])
    resultat = []

    def jouer():
        try:
            fenetre = attendre(fenetre_du_jeu)
            joueur = Joueur(oreille, fenetre)
            joueur.commencer()
            for ecart in ECARTS:
                joueur.deux_fleches(ecart)
                joueur.pose_puis_fleche(ecart)
            resultat.append(joueur.ok)
        finally:
            pyatspi.Registry.stop()

    fil = threading.Thread(target=jouer)
    fil.start()
    pyatspi.Registry.start()
    fil.join()
    programme.terminate()
    programme.wait(PATIENCE)
    return 0 if resultat == [True] else 1


if __name__ == "__main__":
    sys.exit(main())
