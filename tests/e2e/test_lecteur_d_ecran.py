"""Reads the real program's window the way a screen reader does, through AT-SPI on
a real accessibility bus: before the first game the answer boxes say only what they
are; after a real mouse click on "Nouvelle partie" they say their products, and the
brick its calculation, whose product one of the boxes shows.

    pytest --programme PROGRAM test_lecteur_d_ecran.py
"""

import re

from verification import attendre
from x11 import xdotool


def fenetre_accessible():
    # Imported once the test's session is up: the registry reads the bus it is given then.
    import pyatspi  # pylint: disable=import-outside-toplevel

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


def cliquer_nouvelle_partie(fenetre, design):
    """A real click at the button's place in the window's client area, as a child's."""
    x, y = design.milieu("Button1")
    xdotool("mousemove", "--window", fenetre, str(x), str(y), "click", "1")


MOTIF_CASE = re.compile(r"^Réponse ([1-5]) : ([0-9]+)$")
MOTIF_BRIQUE = re.compile(r"^Brique : ([0-9]+)x([0-9]+)$")


def partie_lancee(lu):
    """What was read, once it shows five products and a calculation."""
    lancee = sum(bool(MOTIF_CASE.match(nom)) for nom in lu) == 5 and any(MOTIF_BRIQUE.match(nom) for nom in lu)
    return lu if lancee else None


def test_les_cases_disent_ce_qu_elles_sont_puis_ce_qu_elles_montrent(design, bus_accessible, jeu):
    fenetre = attendre(fenetre_accessible)
    assert fenetre is not None, "no window CHUTECALC in the accessibility tree"
    avant = cases(fenetre)
    assert sorted(avant) == ["Brique"] + [f"Réponse {c}" for c in range(1, 6)], \
        "before the first game the boxes and the brick say more than what they are: " + " | ".join(avant)
    assert "Explications" in [nom for _, nom in noms(fenetre)], "the explanations box has no name"

    cliquer_nouvelle_partie(jeu.fenetre, design)
    pendant = attendre(lambda: partie_lancee(cases(fenetre))) or cases(fenetre)
    lu = "after a click on Nouvelle partie: " + " | ".join(pendant)
    produits = [int(m.group(2)) for m in map(MOTIF_CASE.match, pendant) if m]
    calculs = [m for m in map(MOTIF_BRIQUE.match, pendant) if m]
    assert len(produits) == 5 and len(calculs) == 1, lu
    produit = int(calculs[0].group(1)) * int(calculs[0].group(2))
    assert produit in produits, f"no box shows the brick's product, {produit}: {lu}"
