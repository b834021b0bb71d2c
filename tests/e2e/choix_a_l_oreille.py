"""The teacher's choice heard through Orca, as a child who cannot see the screen hears
it: once, as a game starts, before its first calculation, and not again with the
bricks that follow.

usage: choix_a_l_oreille.py bureau PROGRAM    the desktop program, with --tables 7 --vitesse lente
       choix_a_l_oreille.py chromium PAGE     the browser edition, its link's query ?tables=7&vitesse=lente
(inside dbus-run-session, on an X server: serveur_x.sh)
"""

import subprocess
import sys
import tempfile
import time

from ecoute_orca import Ecoute
from partie_a_l_oreille import ouvrir
from verification import PATIENCE, verifier

CHOIX = "Table de 7, vitesse lente."
LANCEMENT = r"(\d+) fois (\d+)\. Réponses : "


def appuyer(ecoute, *touches):
    instant = time.time()
    subprocess.run(["xdotool", "key", "--delay", "60", *touches], env=ecoute.env, check=True, timeout=PATIENCE)
    return instant


def main(edition, cible):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as dossier, Ecoute(dossier) as ecoute:
        ouvrir(ecoute, edition, cible, dossier, "tables=7&vitesse=lente")
        if ecoute.attendre(r"^Nouvelle partie bouton", 0) is None:
            return verifier(False, "the window opened, 'Nouvelle partie' focused") and 1
        ecoute.silence()
        debut = appuyer(ecoute, "space")
        premier = ecoute.attendre(LANCEMENT, debut)
        ok = verifier(premier is not None and premier[0].texte.startswith(CHOIX + " "),
                      f"the choice, then the first calculation: {premier and premier[0].texte!r}")
        ok &= verifier(premier is not None and "7" in premier[1].groups(),
                       f"the first calculation is one of the table of 7: {premier and premier[1].groups()}")
        # Down lands the brick: the next launch comes with its verdict, and without the choice.
        instant = appuyer(ecoute, *["Down"] * 11)
        suivant = ecoute.attendre(r"(Juste|Faux) .*" + LANCEMENT, instant)
        ok &= verifier(suivant is not None and "Table de" not in suivant[0].texte,
                       f"the next brick without the choice: {suivant and suivant[0].texte!r}")
        dits = [p.texte for p in ecoute.paroles(debut) if p.genre == "SPEAK"]
        ok &= verifier(sum(CHOIX in texte for texte in dits) == 1, f"the choice said once: {dits}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
