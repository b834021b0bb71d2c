"""Reads the real program's window the way a screen reader does, through AT-SPI on
a real accessibility bus: before the first game the answer boxes say only what they
are; after a real mouse click on "Nouvelle partie" they say their products, and the
brick its calculation, whose product one of the boxes shows.

usage: lecteur_d_ecran.py PROGRAM   (in a D-Bus session with accessibility on, on X11)
"""

import re
import subprocess
import sys

import pyatspi

from verification import PATIENCE, attendre, verifier


def fenetre_du_jeu():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "chutecalc":
            for fenetre in application:
                if fenetre.name == "CHUTECALC":
                    return fenetre
    return None


def noms(noeud):
    """Every name in the tree under this node, depth first."""
    trouves = []
    for enfant in noeud:
        if enfant is not None:
            trouves.append((enfant.getRoleName(), enfant.name))
            trouves += noms(enfant)
    return trouves


def cases(fenetre):
    return [nom for role, nom in noms(fenetre) if nom.startswith(("Réponse", "Brique"))]


def cliquer_nouvelle_partie():
    """A real click at the button's place in the window's client area, as a child's."""
    fenetres = subprocess.run(["xdotool", "search", "--name", "^CHUTECALC$"], capture_output=True, text=True,
                              check=True).stdout.split()
    subprocess.run(["xdotool", "mousemove", "--window", fenetres[0], "232", "28", "click", "1"], check=True)


MOTIF_CASE = re.compile(r"^Réponse ([1-5]) : ([0-9]+)$")
MOTIF_BRIQUE = re.compile(r"^Brique : ([0-9]+)x([0-9]+)$")


def partie_lancee(lu):
    """What was read, once it shows five products and a calculation."""
    lancee = sum(bool(MOTIF_CASE.match(nom)) for nom in lu) == 5 and any(MOTIF_BRIQUE.match(nom) for nom in lu)
    return lu if lancee else None


def lire_une_partie(fenetre):
    if not verifier(fenetre is not None, "window CHUTECALC in the accessibility tree"):
        return False
    avant = cases(fenetre)
    print("   before the first game: " + " | ".join(avant))
    ok = verifier(sorted(avant) == ["Brique"] + [f"Réponse {c}" for c in range(1, 6)],
                  "the boxes and the brick say only what they are")
    ok &= verifier("Explications" in [nom for _, nom in noms(fenetre)], "the explanations box is named")

    cliquer_nouvelle_partie()
    pendant = attendre(lambda: partie_lancee(cases(fenetre))) or cases(fenetre)
    print("   after a click on Nouvelle partie: " + " | ".join(pendant))
    produits = [int(m.group(2)) for m in map(MOTIF_CASE.match, pendant) if m]
    calculs = [m for m in map(MOTIF_BRIQUE.match, pendant) if m]
    ok &= verifier(len(produits) == 5, "five products read on the answer boxes")
    ok &= verifier(len(calculs) == 1, "the brick's calculation read")
    if calculs:
        produit = int(calculs[0].group(1)) * int(calculs[0].group(2))
        ok &= verifier(produit in produits, f"a box shows the brick's product, {produit}")
    return ok


def main():
    programme = subprocess.Popen([sys.argv[1]])
    try:
        ok = lire_une_partie(attendre(fenetre_du_jeu))
    finally:
        programme.terminate()
        programme.wait(PATIENCE)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
