"""What a lost game missed, read again through Orca with its own keys, as a child who
cannot see the screen goes back over it after hearing it once: on the desktop by flat
review (the keypad's 9 reads the next line of the window), in Chromium by browse mode
(Orca+A, then Up reads the line before). The game is lost quickly: Down held until the
loss is heard.

    pytest --programme PROGRAM test_revue_a_l_oreille.py      the desktop program
    pytest --edition chromium --page PAGE test_revue_a_l_oreille.py   the page
"""

import re
import subprocess
import time

from test_partie_a_l_oreille import A_REVOIR, LANCEMENT, ouvrir
from verification import PATIENCE, attendre

# How many lines the player goes through looking for the list before giving up.
LIGNES = 20
# Ten errors come long before this many landings, each a Down held through a brick's fall.
ATTERRISSAGES = 60


def appuyer(ecoute, *touches):
    instant = time.time()
    subprocess.run(["xdotool", "key", "--delay", "60", *touches], env=ecoute.env, check=True, timeout=PATIENCE)
    return instant


def dit_depuis(ecoute, instant):
    return " ".join(p.texte for p in ecoute.paroles(instant) if p.genre == "SPEAK")


def perdre(ecoute):
    """Holds Down, a brick's fall at a time, until the loss is heard: a screen reader late
    under load hears it after more keys, which do nothing once the game is lost.
    @return what it says was missed, as shown: "7x8 = 56"."""
    debut = time.time()
    for _ in range(ATTERRISSAGES):
        appuyer(ecoute, *["Down"] * 11)
        if any(re.search(A_REVOIR, p.texte) for p in ecoute.paroles(debut) if p.genre == "SPEAK"):
            break
    perte = ecoute.attendre(A_REVOIR, debut)
    if perte is None:
        return None
    liste = perte[0].texte.split("À revoir :")[-1]
    return [f"{a}x{b} = {p}" for a, b, p in re.findall(r"(\d+) fois (\d+), (\d+)", liste)]


def relire(ecoute, touche):
    """Presses the key that reads a line, line after line, until the list's heading is
    heard. @return all that was said meanwhile"""
    debut = time.time()
    for _ in range(LIGNES):
        instant = appuyer(ecoute, touche)
        if attendre(lambda: dit_depuis(ecoute, instant)) is None or "À revoir" in dit_depuis(ecoute, instant):
            break
        ecoute.silence(1.0)
    return dit_depuis(ecoute, debut)


def en_navigation(ecoute):
    """Orca+A until Orca says it browses the page."""
    for _ in range(3):
        instant = appuyer(ecoute, "Insert+a")
        mode = attendre(lambda: re.search(r"Mode (navigation|focus)", dit_depuis(ecoute, instant)))
        if mode is not None and mode.group(1) == "navigation":
            return True
    return False


def test_ce_qui_a_ete_manque_se_relit_avec_les_touches_d_orca(orca, edition):
    ouvrir(orca, edition.nom, edition.cible, orca.dossier)
    assert orca.attendre(r"^Nouvelle partie bouton", 0) is not None, "the window opened, 'Nouvelle partie' unheard"
    orca.silence()
    # Down only once the first brick is heard, as a child plays: in a page, a key that
    # comes before the screen reader has seen the focus reach the play area is still
    # its own, browsing the page, and takes the focus away from the game.
    instant = appuyer(orca, "space")
    assert orca.attendre(LANCEMENT, instant) is not None, "the first brick not heard"
    orca.silence(1.0)
    manques = perdre(orca)
    assert manques, f"the loss not heard, with what was missed: {manques}"
    orca.silence()
    if edition.nom == "bureau":
        # From the line the review starts on, the focus's, down the window.
        lu = relire(orca, "KP_Prior")
    else:
        assert en_navigation(orca), "Orca+A: no browse mode"
        # From the voice that said the loss, up the page, whose list comes before it.
        lu = relire(orca, "Up")
    assert "À revoir" in lu and all(manque in lu for manque in manques), \
        f"the list {manques} not read again with the review keys: {lu!r}"
