"""The teacher's choice heard through Orca, as a child who cannot see the screen hears
it: once, as a game starts, before its first calculation, and not again with the
bricks that follow.

    pytest --programme PROGRAM test_choix_a_l_oreille.py       the desktop program, --tables 7 --vitesse lente
    pytest --edition chromium --page PAGE test_choix_a_l_oreille.py   the page, ?tables=7&vitesse=lente
"""

import subprocess
import time

from test_partie_a_l_oreille import ouvrir
from verification import PATIENCE

CHOIX = "Table de 7, vitesse lente."
LANCEMENT = r"(\d+) fois (\d+)\. Réponses : "


def appuyer(ecoute, *touches):
    instant = time.time()
    subprocess.run(["xdotool", "key", "--delay", "60", *touches], env=ecoute.env, check=True, timeout=PATIENCE)
    return instant


def test_le_choix_de_l_enseignant_est_dit_une_fois(orca, edition):
    ouvrir(orca, edition.nom, edition.cible, orca.dossier, "tables=7&vitesse=lente")
    assert orca.attendre(r"^Nouvelle partie bouton", 0) is not None, "the window opened, 'Nouvelle partie' unheard"
    orca.silence()
    debut = appuyer(orca, "space")
    premier = orca.attendre(LANCEMENT, debut)
    assert premier is not None and premier[0].texte.startswith(CHOIX + " "), \
        f"not the choice, then the first calculation: {premier and premier[0].texte!r}"
    assert "7" in premier[1].groups(), f"the first calculation is not of the table of 7: {premier[1].groups()}"
    # Down lands the brick: the next launch comes with its verdict, and without the choice.
    instant = appuyer(orca, *["Down"] * 11)
    suivant = orca.attendre(r"(Juste|Faux) .*" + LANCEMENT, instant)
    assert suivant is not None and "Table de" not in suivant[0].texte, \
        f"the next brick not heard, or with the choice again: {suivant and suivant[0].texte!r}"
    dits = [p.texte for p in orca.paroles(debut) if p.genre == "SPEAK"]
    assert sum(CHOIX in texte for texte in dits) == 1, f"the choice not said once: {dits}"
