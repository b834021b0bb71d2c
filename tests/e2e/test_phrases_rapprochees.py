"""Hears the game's phrases as a screen reader does, through AT-SPI on a real
accessibility bus: each event is read the moment it arrives. Two phrases a few
milliseconds apart, two arrows in a row or a landing then an arrow at once, must each
reach the listener as itself: a phrase that the next one overwrote before it was read
is lost to a player who cannot see the screen.

    pytest --programme PROGRAM test_phrases_rapprochees.py       the desktop program: its notifications
    pytest --edition chromium --page PAGE test_phrases_rapprochees.py   the page: its voice and live region
"""

import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from editions import commande
from verification import PATIENCE, attendre

ECARTS = [0, 5, 10, 20]  # milliseconds between the two keys
ESSAIS = 3  # bricks the test may try to bring to their last row before it lands one
VERDICT = r"(Juste|Faux) "
LANCEMENT = r"\d+ fois \d+\. Réponses"
# The design's places the test finds things by: the first answer box's corner, and
# the brick's last row, one step from landing.
REPONSE_1 = (168, 400)
REPONSE_5 = (392, 400)
DERNIERE_LIGNE = 368


def lire(evenement, edition):
    """The phrase an event brings, read at once; None for an event that brings none."""
    source = evenement.source
    if edition == "bureau":
        if evenement.detail1 != 1 or source.getRole() != pyatspi.ROLE_NOTIFICATION:
            return None
        # What the program says now, not what this client may have kept of it.
        source.clearCache()
        return source.name
    attributs = dict(a.split(":", 1) for a in source.getAttributes() if ":" in a)
    if evenement.type.startswith("object:state-changed:focused"):
        # The page's voice: the focus moves to an element whose role description is the phrase.
        return attributs.get("roledescription") if evenement.detail1 == 1 else None
    # The text a live region gained, as the event carries it; a paragraph added to the
    # region shows in the region itself as an object's mark.
    texte = str(evenement.any_data)
    return texte if "container-live" in attributs and texte.strip("\ufffc") else None


def ecouter(edition, journal):
    """The listener, a process of its own as a screen reader is: one line per phrase."""
    with open(journal, "a", encoding="utf-8", buffering=1) as sortie:
        def entendre(evenement):
            phrase = lire(evenement, edition)
            if phrase:
                sortie.write(f"{time.time():.3f}\t{phrase}\n")

        evenements = ["object:state-changed:showing"] if edition == "bureau" else \
            ["object:state-changed:focused", "object:text-changed:insert"]
        pyatspi.Registry.registerEventListener(entendre, *evenements)
        sortie.write("0\tpret\n")
        pyatspi.Registry.start()


class Oreille:
    """What the listener heard: (instant, phrase) lines in its log."""

    def __init__(self, journal):
        self.journal = journal

    def depuis(self, instant):
        with open(self.journal, encoding="utf-8") as f:
            lignes = [ligne.rstrip("\n").split("\t", 1) for ligne in f if ligne.endswith("\n")]
        return [phrase for quand, phrase in lignes if float(quand) >= instant]


def trouver(noeud, debut):
    """The first object under `noeud` whose name, or else text, starts with `debut`."""
    for enfant in noeud:
        if enfant is None:
            continue
        if texte_de(enfant).startswith(debut):
            return enfant
        trouve = trouver(enfant, debut)
        if trouve is not None:
            return trouve
    return None


def texte_de(objet):
    if objet.name:
        return objet.name
    try:
        return objet.queryText().getText(0, -1)
    except (NotImplementedError, GLib.GError):
        return ""


def fenetre_du_jeu(edition):
    """Where the game's objects are: the program's window, or the browser's document."""
    def est_le_jeu(objet):
        return objet.name == "CHUTECALC" and (edition == "bureau" or objet.getRole() == pyatspi.ROLE_DOCUMENT_WEB)

    for application in pyatspi.Registry.getDesktop(0):
        if application is not None:
            fenetre = pyatspi.findDescendant(application, est_le_jeu)
            if fenetre is not None and trouver(fenetre, "Réponse 1"):
                return fenetre
    return None


def coin(objet):
    etendue = objet.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return etendue.x, etendue.y


class Joueur:
    def __init__(self, oreille, fenetre):
        self.oreille = oreille
        self.fenetre = fenetre
        self.x11 = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "CHUTECALC"], capture_output=True,
                                  text=True, check=True).stdout.split()[0]
        self.manques = []

    def verifier(self, condition, quoi):
        if not condition:
            self.manques.append(quoi)
        return condition

    def touches(self, ecart, *noms):
        subprocess.run(["xdotool", "key", "--delay", str(ecart), *noms], check=True, timeout=PATIENCE)

    def place_de_la_brique(self):
        """The brick's column and top in the design, as a screen reader finds them, at
        whatever scale the page shows the design."""
        x, y = coin(trouver(self.fenetre, "Brique"))
        x1, y1 = coin(trouver(self.fenetre, "Réponse 1"))
        x5, _ = coin(trouver(self.fenetre, "Réponse 5"))
        echelle = (x5 - x1) / (REPONSE_5[0] - REPONSE_1[0])
        return (round((x - x1) / echelle) + REPONSE_1[0] - 112) // 56, (y - y1) / echelle + REPONSE_1[1]

    def commencer(self):
        """Space on "Nouvelle partie", which has the focus once the game is ready."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.x11], check=True, timeout=PATIENCE)
        bouton = attendre(lambda: trouver(self.fenetre, "Nouvelle partie"))
        attendre(lambda: bouton.getState().contains(pyatspi.STATE_FOCUSED))
        instant = time.time()
        self.touches(0, "space")
        return self.verifier(bool(attendre(lambda: self.oreille.depuis(instant))), "the first brick was not heard")

    def essayer(self, quoi, ecart, touches, attendus, instant=None):
        """Presses the keys `ecart` ms apart and checks that each phrase heard since `instant`
        (by default, the keys) came, in order, as itself (two may come as one, when the
        program gave them together)."""
        instant = instant or time.time()
        self.touches(ecart, *touches)
        tout = re.compile(".*".join(f"({motif})" for motif in attendus))
        entendues = attendre(lambda: tout.search(" | ".join(self.oreille.depuis(instant))) and self.oreille.depuis(instant))
        entendues = entendues or self.oreille.depuis(instant)
        self.verifier(bool(entendues) and bool(tout.search(" | ".join(entendues))),
                      f"{quoi}, {ecart} ms apart: not each phrase heard as itself: {entendues!r}")

    def deux_fleches(self, ecart):
        colonne, _ = self.place_de_la_brique()
        pas, retour = ("Left", "Right") if colonne == 5 else ("Right", "Left")
        ailleurs = colonne - 1 if colonne == 5 else colonne + 1
        self.essayer("two arrows", ecart, [pas, retour], [rf"case {ailleurs}\b", rf"case {colonne}\b"])

    def rangees_a_descendre(self):
        # A scaled page puts the brick on fractions of a pixel: the nearest row is its row.
        return round((DERNIERE_LIGNE - self.place_de_la_brique()[1]) / 32)

    def posee_depuis(self, instant):
        return any(re.match(VERDICT, phrase) for phrase in self.oreille.depuis(instant))

    def vue_sur_la_derniere_rangee(self, depuis):
        """The instant the brick was seen on its last row; None if a brick landed since
        `depuis` first."""
        fin = time.monotonic() + PATIENCE
        while time.monotonic() < fin and not self.posee_depuis(depuis):
            instant = time.time()
            if self.rangees_a_descendre() == 0:
                return instant
        return None

    def approcher(self):
        """Hastens the brick to its last row just after the fall timer has moved it, so that
        the timer's next move is a whole period away. Should the brick land on the way all
        the same, the next one is brought down instead. Returns the instant the brick was
        last seen on its last row: a landing heard since is the one the test waits for."""
        for _ in range(ESSAIS):
            avant = self.rangees_a_descendre()
            attendre(lambda: self.rangees_a_descendre() != avant)
            debut = time.time()
            pas = self.rangees_a_descendre()
            if pas > 0:
                self.touches(10, *["Down"] * pas)
            instant = self.vue_sur_la_derniere_rangee(debut)
            if instant:
                return instant
        return time.time()

    def pose_puis_fleche(self, ecart):
        """Lands the brick from its last row and presses an arrow at once. Should the fall
        timer land it first, its verdict stands in for the landing's: heard all the same."""
        self.essayer("a landing, then an arrow", ecart, ["Down", "Right"], [VERDICT + ".*" + LANCEMENT, r"case 4\b"],
                     instant=self.approcher())


def test_deux_phrases_rapprochees_sont_chacune_entendues(bus_accessible, serveur_x, edition, tmp_path):
    journal = tmp_path / "phrases.log"
    journal.touch()
    # A process of its own, which finds this package's helpers where the test does.
    oreille = subprocess.Popen([sys.executable, __file__, "--ecouter", edition.nom, str(journal)],
                               env=dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path)))
    # The listener is ready before the program starts, as a screen reader already running
    # is: a program may only ask at its start which events anyone listens to.
    attendre(lambda: journal.stat().st_size > 0)
    programme = subprocess.Popen(commande(edition.nom, edition.cible, str(tmp_path)), stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
    try:
        joueur = Joueur(Oreille(journal), attendre(lambda: fenetre_du_jeu(edition.nom)))
        if joueur.commencer():
            for ecart in ECARTS:
                joueur.deux_fleches(ecart)
                joueur.pose_puis_fleche(ecart)
        assert not joueur.manques
    finally:
        for processus in (programme, oreille):
            processus.terminate()
            processus.wait(PATIENCE)


if __name__ == "__main__" and sys.argv[1] == "--ecouter":
    ecouter(*sys.argv[2:4])
