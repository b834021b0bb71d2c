"""The teacher's choice heard through Orca, as a child who cannot see the screen hears
it: once, as a game starts, before its first calculation, and not again with the
bricks that follow; then the mixed calculations it asks, each in words, and a
division landed wrong, with its verdict.

    pytest --programme PROGRAM test_choix_a_l_oreille.py       the desktop program, --tables 7 --vitesse lente --calcul melange
    pytest --edition chromium --page PAGE test_choix_a_l_oreille.py   the page, ?tables=7&vitesse=lente&calcul=melange
"""

import subprocess
import time

from test_partie_a_l_oreille import ouvrir
from verification import PATIENCE

CHOIX = "Table de 7, vitesse lente, calculs mélangés."
QUESTION = (r"(?P<fois>(\d+) fois (\d+)\.)|(?P<division>(\d+) divisé par (\d+)\.)"
            r"|(?P<second>(\d+) fois combien font (\d+) \?)|(?P<premier>Combien de fois (\d+) font (\d+) \?)")
LANCEMENT = rf"(?:{QUESTION}) Réponses : (\d+), (\d+), (\d+), (\d+), (\d+)\."


def entendu(lancement):
    """The form heard, the calculation's numbers, the answer, and the five boxes'."""
    forme = next(nom for nom in ("fois", "division", "second", "premier") if lancement.group(nom))
    nombres = [int(n) for n in lancement.groups() if n is not None and n.isdigit()]
    a, b, cases = nombres[0], nombres[1], nombres[2:]
    reponse = {"fois": a * b, "division": a // b, "second": b // a, "premier": b // a}[forme]
    return forme, a, b, reponse, cases


def appuyer(ecoute, *touches):
    instant = time.time()
    subprocess.run(["xdotool", "key", "--delay", "60", *touches], env=ecoute.env, check=True, timeout=PATIENCE)
    return instant


def poser(ecoute, case):
    """Steers the brick from the middle column to `case` (1 to 5) and lands it."""
    fleches = ["Left"] * (3 - case) + ["Right"] * (case - 3)
    return appuyer(ecoute, *fleches, *["Down"] * 11)


def test_le_choix_de_l_enseignant_est_dit_une_fois(orca, edition):
    ouvrir(orca, edition.nom, edition.cible, orca.dossier, "tables=7&vitesse=lente&calcul=melange")
    assert orca.attendre(r"^Nouvelle partie bouton", 0) is not None, "the window opened, 'Nouvelle partie' unheard"
    orca.silence()
    debut = appuyer(orca, "space")
    premier = orca.attendre(LANCEMENT, debut)
    assert premier is not None and premier[0].texte.startswith(CHOIX + " "), \
        f"not the choice, then the first calculation: {premier and premier[0].texte!r}"
    forme, a, b, reponse, cases = entendu(premier[1])
    assert 7 in (a, b, reponse), f"the first calculation is not of the table of 7: {premier[0].texte!r}"
    # Each brick landed right, but the first division landed wrong; each next launch
    # comes with its verdict, and without the choice.
    formes = {forme}
    faux = None
    for _ in range(30):
        if faux is not None and formes & {"second", "premier"}:
            break
        mauvaises = [c for c in range(1, 6) if cases[c - 1] != reponse]
        rater = forme == "division" and faux is None and mauvaises
        instant = poser(orca, mauvaises[0] if rater else cases.index(reponse) + 1)
        suivant = orca.attendre(r"(Juste|Faux) .*?" + LANCEMENT, instant)
        assert suivant is not None and "Table de" not in suivant[0].texte, \
            f"the next brick not heard, or with the choice again: {suivant and suivant[0].texte!r}"
        if rater:
            faux = suivant[0].texte
            attendu = f"Faux : {a} divisé par {b} égale {reponse}. Erreurs : 1."
            assert attendu in faux, f"not the division's verdict, {attendu!r}: {faux!r}"
        print("Orca:", suivant[0].texte)
        forme, a, b, reponse, cases = entendu(suivant[1])
        formes.add(forme)
    assert faux is not None and formes & {"second", "premier"}, \
        f"a division landed wrong and a missing factor not both heard: {formes}, {faux!r}"
    dits = [p.texte for p in orca.paroles(debut) if p.genre == "SPEAK"]
    assert sum(CHOIX in texte for texte in dits) == 1, f"the choice not said once: {dits}"


def test_le_balayage_d_un_contacteur_a_l_oreille(orca, edition):
    """One switch: each step of the scan is heard as a move is, with its box's place,
    from the fifth back to the first, and the switch's press drops the brick."""
    ouvrir(orca, edition.nom, edition.cible, orca.dossier, "commande=un-contacteur")
    assert orca.attendre(r"^Nouvelle partie bouton", 0) is not None, "the window opened, 'Nouvelle partie' unheard"
    orca.silence()
    debut = appuyer(orca, "space")
    assert orca.attendre(r"Un contacteur\. .*Réponses : ", debut) is not None, "the game's start unheard"
    depuis = debut
    for case in (4, 5, 1):
        pas = orca.attendre(rf"^\d+, case {case}\.?$", depuis)
        assert pas is not None, f"the scan's step to box {case} unheard: {[p.texte for p in orca.paroles(debut)]}"
        print("Orca:", pas[0].texte)
        depuis = pas[0].instant
    instant = appuyer(orca, "space")
    verdict = orca.attendre(r"^(Juste|Faux) ", instant)
    assert verdict is not None, "the dropped brick's landing unheard"
    print("Orca:", verdict[0].texte)
