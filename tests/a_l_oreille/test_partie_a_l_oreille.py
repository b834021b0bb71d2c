"""Plays a whole game by ear, as a child who cannot see the screen: Orca, with its stock
settings, listens to the game, and the player acts only on what Orca says, with real
keys. Space on the focused "Nouvelle partie"; Left and Right towards the box that shows
the brick's product, each move heard; Down to hasten the brick. One right answer; then
Down held through three landings, each verdict sent to speech though the keys keep
coming; then wrong answers until the alert and the loss, some with an arrow pressed at
once after the landing, and the calculations missed, said once after the loss; Tab to
"Nouvelle partie", Tab again to "Rejouer mes erreurs", each named, Shift+Tab back; then
the way back the loss names, Space, into a new game; Tab on to "Mes tables", and Space,
its summary heard once. Prints the game as it was heard, and when.

    pytest --programme PROGRAM test_partie_a_l_oreille.py     the desktop program
    pytest --edition agrandi --programme PROGRAM ...          its window maximised by openbox
    pytest --edition chromium --page PAGE ...                 the page, in Chromium
    pytest --edition firefox --page PAGE ...                  the page, in Firefox ESR
(CHUTECALC_ORCA_DOSSIER=DIR keeps the logs, and Orca's own account, in DIR)
"""

import math
import os
import re
import statistics
import subprocess
import time

import pytest

from editions import commande
from verification import PATIENCE, attendre

LANCEMENT = r"(\d+) fois (\d+)\. Réponses : (\d+), (\d+), (\d+), (\d+), (\d+)\."
VERDICT = r"(Juste ! Score : \d+\.|Faux : \d+ fois \d+ font \d+\. Erreurs : (\d+)\.)"
ALERTE = "Vous n'avez plus le droit à l'erreur !"
RETOUR = "Pour rejouer : Tab, puis Espace."
MANQUE = r"(\d+) fois (\d+), \d+"
A_REVOIR = rf"À revoir : {MANQUE}(?: ; {MANQUE})*\."
CARTE = r"Mes tables : \d+ sues?, \d+ à revoir, \d+ pas encore vues?\."
# Everything the game says; anything else Orca says during the game is noise.
PHRASES = [LANCEMENT, r"\d+, case [1-5]", VERDICT, re.escape(ALERTE), r"Perdu ! Score : \d+\.", re.escape(RETOUR),
           A_REVOIR, CARTE]
# What Orca says of its own that a child understands: its mode switching to the keys'
# being the game's; where the focus goes when a button hides itself (the window, the
# play area); the buttons the way back reaches.
AJOUTS = (r"^(Mode focus|CHUTECALC|Aire de jeu|Nouvelle partie bouton|Rejouer mes erreurs bouton|Score zone de saisie"
          r"|Explications bouton|Mes tables bouton)\.?$")


def duree_dite(texte):
    """How long the test's voice takes to say a sentence, as voix_ecrite.sh does."""
    return 0.3 + len(texte) / 20


class Inaudible(Exception):
    """What the player waited for was never said: the game cannot go on by ear."""


class Joueur:
    """A player who knows only what Orca said, and the keys."""

    def __init__(self, ecoute):
        self.ecoute = ecoute
        self.touches = []  # (instant, keys), for the timeline
        self.latences = []  # from a key to the phrase it brought, in seconds
        self.colonne = 3
        self.calcul = (0, 0)
        self.produits = []
        self.lancee_a = 0.0
        self.pas_faits = 0  # steps the player's own Down keys gave the brick since its launch
        self.au_plus = False  # whether `pas_faits` is only as many as there may have been
        self.score, self.erreurs = 0, 0
        self.score_au_moins = False  # whether `score` is only the least it may be
        self.manques = []  # the calculations heard missed, each once, in order
        self.manques_au_moins = False  # whether a missed one may not have been heard
        self.rompues = []  # what should have been heard, and was not

    def verifier(self, condition, quoi):
        if not condition:
            self.rompues.append(quoi)
        return condition

    def appuyer(self, *touches):
        instant = time.time()
        subprocess.run(["xdotool", "key", "--delay", "60", *touches], env=self.ecoute.env, check=True,
                       timeout=PATIENCE)
        self.touches.append((instant, touches[0] + (f" x{len(touches)}" if len(touches) > 1 else "")))
        return instant

    def envoyee(self, motif, depuis, quoi):
        """What Orca sent to speech, whether or not a key then stopped the voice."""
        entendu = self.ecoute.attendre(motif, depuis)
        if not self.verifier(entendu is not None, "sent to speech " + quoi):
            raise Inaudible(quoi)
        return entendu

    def entendre(self, motif, depuis, quoi):
        entendu = self.ecoute.attendre(motif, depuis)
        if not self.verifier(entendu is not None, "heard " + quoi):
            raise Inaudible(quoi)
        self.ecouter(entendu[0], quoi)
        return entendu

    def ecouter(self, parole, quoi):
        """Waits, as a player does, until the voice has said the phrase to its end; a phrase
        that something cut short never gets there."""
        dite = attendre(lambda: [v for v in self.ecoute.voix(parole.instant)
                                 if v.texte and parole.texte.endswith(v.texte)] or self.perdue_par_la_voix(parole))
        if dite is True:
            print(f"   the test's voice dropped {quoi}, which nothing cut short")
            return
        if not dite:
            self.verifier(False, f"the voice said {quoi} to its end")
            raise Inaudible(quoi)
        time.sleep(max(0.0, dite[0].instant + duree_dite(dite[0].texte) - time.time()))

    def perdue_par_la_voix(self, parole):
        """Whether the test's voice, and it alone, lost the phrase: speech-dispatcher's
        generic module drops a phrase that comes while it still ends the one it was told
        to stop, a moment a busy machine widens. Then the voice began nothing since, and
        Orca neither stopped nor spoke again for as long as saying it would have taken."""
        fin = parole.instant + duree_dite(parole.texte) + 1
        if time.time() < fin:
            return False
        apres = [p for p in self.ecoute.paroles(parole.instant) if parole.instant < p.instant < fin]
        return not [v for v in self.ecoute.voix(parole.instant) if v.instant < fin] and not apres

    def retenir_le_lancement(self, parole, trouve):
        nombres = [int(n) for n in trouve.groups()]
        self.calcul, self.produits = (nombres[0], nombres[1]), nombres[2:]
        self.colonne = 3  # every brick starts over the middle box
        self.lancee_a = parole.instant
        self.pas_faits = 0
        self.au_plus = False

    def viser(self, juste):
        """The nearest box whose product is (or is not) the brick's; None if there is none."""
        attendu = self.calcul[0] * self.calcul[1]
        cases = [c for c in range(1, 6) if (self.produits[c - 1] == attendu) == juste]
        return min(cases, key=lambda c: abs(c - self.colonne), default=None)

    def diriger(self, cible):
        """Steers the brick towards a box, hearing each move before the next key, while
        there is time: the fall timer lands the brick 11 s after its launch."""
        while self.colonne != cible and time.time() - self.lancee_a < 9 - self.pas_faits:
            pas = 1 if cible > self.colonne else -1
            instant = self.appuyer("Right" if pas > 0 else "Left")
            self.colonne += pas
            produit = self.produits[self.colonne - 1]
            parole, _ = self.entendre(rf"(^|\s){produit}, case {self.colonne}\.?$", instant,
                                      f"'{produit}, case {self.colonne}'")
            self.latences.append(parole.instant - instant)

    def hater(self):
        """Hastens the brick to just above its landing, counting the steps the fall timer
        made since the launch (one a second) and the player's own, and lets the timer land
        it: a key pressed right after the landing would cut short what the landing says."""
        restants = max(0, 9 - math.ceil(time.time() - self.lancee_a) - self.pas_faits)
        return self.appuyer(*["Down"] * restants) if restants else time.time()

    def poser(self, juste, puis_fleche=False):
        """Lands the brick right or wrong, and hears the verdict for the box it landed on,
        with what follows it; or, `puis_fleche`, lands it with Down and presses Right at
        once, as a player who keeps pressing: the verdict must reach speech all the same,
        though the key stops the voice, and the move on the next brick is heard."""
        self.diriger(self.viser(juste))
        a, b = self.calcul
        juste = self.produits[self.colonne - 1] == a * b
        self.score, self.erreurs = self.score + juste, self.erreurs + (not juste)
        if not juste:
            self.manquer(a, b)
        motif, quoi = self.verdict(juste, a, b)
        # The player counts the timer's steps from when the launch was heard, a moment after
        # it: should that be one step short, the brick lands one Down early, and the Right is
        # the next brick's all the same. Where the count is only as many steps as there may
        # have been, Down could run short and the Right steer this brick: it lands as any other.
        restants = 11 - math.floor(time.time() - self.lancee_a) - self.pas_faits
        if not puis_fleche or self.au_plus or restants < 1:
            parole, trouve = self.entendre(motif, self.hater(), quoi)
            self.retenir_le_score(parole)
            if self.erreurs == 10:
                self.retenir_les_manques(parole)
            elif trouve.groups():
                self.retenir_le_lancement(parole, trouve)
            return
        instant = self.appuyer(*["Down"] * restants, "Right")
        parole, trouve = self.envoyee(motif, instant, quoi)
        self.retenir_le_score(parole)
        self.retenir_le_lancement(parole, trouve)
        self.colonne = 4
        produit = self.produits[3]
        self.entendre(rf"(^|\s){produit}, case 4\.?$", instant, f"'{produit}, case 4' on the next brick")

    def manquer(self, a, b):
        if (a, b) not in self.manques:
            self.manques.append((a, b))

    def retenir_les_manques(self, parole):
        """What the loss says was missed: those the player heard missed, in the order heard,
        and where a verdict was never heard, others among them."""
        dits = [(int(a), int(b)) for a, b in re.findall(r"(\d+) fois (\d+), \d+",
                                                        parole.texte.split("À revoir :")[-1])]
        restants = iter(dits)
        dans_l_ordre = all(manque in restants for manque in self.manques)
        self.verifier(dits == self.manques or (self.manques_au_moins and dans_l_ordre),
                      f"what to go over: {self.manques} as the player heard them missed, in {parole.texte!r}")

    def retenir_le_score(self, parole):
        dit = re.search(r"Score : (\d+)", parole.texte)
        if self.score_au_moins and dit:
            self.verifier(int(dit.group(1)) >= self.score, f"a score of at least {self.score}: {parole.texte!r}")
            self.score, self.score_au_moins = int(dit.group(1)), False

    def verdict(self, juste, a, b):
        """What the landing must say, and the phrase that follows it, in words and as a pattern."""
        score, erreurs = self.score, self.erreurs
        motif_du_score = r"\d+" if self.score_au_moins else score
        if juste:
            return rf"Juste ! Score : {motif_du_score}\. " + LANCEMENT, f"'Juste ! Score : {score}.' and the next brick"
        suite = {9: " " + re.escape(ALERTE) + " " + LANCEMENT,
                 10: rf" Perdu ! Score : {motif_du_score}\. " + re.escape(RETOUR) + " " + A_REVOIR}
        motif = rf"Faux : {a} fois {b} font {a * b}\. Erreurs : {erreurs}\." + suite.get(erreurs, " " + LANCEMENT)
        quoi = f"'Faux : {a} fois {b} font {a * b}. Erreurs : {erreurs}.' and " + \
               {9: "the alert, then the next brick",
                10: f"'Perdu ! Score : {score}.' with the way back, then what to go over"}.get(
                   erreurs, "the next brick")
        return motif, quoi

    def tenir_bas(self, atterrissages):
        """Keeps pressing Down every 0.1 s, as a child holding the key, until the verdicts of
        this many landings have been sent to speech; none may be lost to the keys after it."""
        debut = time.time()
        verdicts = []
        erreurs_avant = self.erreurs
        while len(verdicts) < atterrissages and time.time() - debut < PATIENCE:
            self.appuyer("Down")
            time.sleep(max(0.0, 0.1 - (time.time() - self.touches[-1][0])))
            verdicts = [p for p in self.ecoute.paroles(debut) if p.genre == "SPEAK" and re.search(VERDICT, p.texte)]
        if not self.verifier(len(verdicts) >= atterrissages, f"each of {atterrissages} verdicts sent to speech while "
                             f"Down was held: {[re.search(VERDICT, p.texte).group(1) for p in verdicts]}"):
            raise Inaudible("the verdicts while Down was held")
        dit = " ".join(p.texte for p in verdicts)
        for a, b in re.findall(r"Faux : (\d+) fois (\d+)", dit):
            self.manquer(int(a), int(b))
        self.score = int((re.findall(r"Juste ! Score : (\d+)", dit) or [self.score])[-1])
        self.erreurs = int((re.findall(r"Erreurs : (\d+)", dit) or [self.erreurs])[-1])
        # A screen reader stalled for seconds on a busy machine may never send on some of
        # the verdicts of landings this quick (the page's voices hold the last few phrases
        # only): where the errors went up by more than the wrong verdicts heard, a right one
        # may have been lost as well, and the score is known only as the least it may be,
        # until a verdict says it.
        self.score_au_moins = self.erreurs - erreurs_avant > len(re.findall(r"Faux :", dit))
        self.manques_au_moins |= self.score_au_moins
        dernier = verdicts[-1]
        self.retenir_le_lancement(dernier, re.search(LANCEMENT, dernier.texte))
        # The keys held on after the last landing moved the new brick before its launch was
        # heard, and how many did, a busy Orca does not tell: each Down since the verdict
        # before counts as the new brick's, and its timer does the rest.
        depuis = verdicts[-2].instant if len(verdicts) > 1 else debut
        self.pas_faits = sum(1 for instant, touche in self.touches if instant > depuis and touche.startswith("Down"))
        self.au_plus = True


def jouer(joueur, debut):
    """One right answer; Down held through three landings; then wrong ones (a right one
    when no box is wrong) to the loss; then the way back into a new game."""
    joueur.appuyer("space")
    parole, trouve = joueur.entendre(LANCEMENT, debut, "the first brick: its calculation, then the five products")
    joueur.latences.append(parole.instant - debut)
    joueur.retenir_le_lancement(parole, trouve)
    # How soon it is heard is a figure to read, not a promise a busy machine keeps.
    premiers_mots = [v.instant for v in joueur.ecoute.voix(debut) if re.search(r"\d+ fois \d+", v.texte)][0] - debut
    print(f"   the first calculation began {premiers_mots:.2f} s after Space")
    joueur.poser(juste=True)
    joueur.tenir_bas(3)
    while joueur.erreurs < 10:
        juste = joueur.viser(False) is None
        # Now and then, before the alert, the player goes straight on after a landing.
        joueur.poser(juste, puis_fleche=not juste and joueur.erreurs % 3 == 1 and joueur.erreurs < 8)
    instant = joueur.appuyer("Tab")
    joueur.entendre(r"^Nouvelle partie bouton", instant, "Tab, the way back: 'Nouvelle partie', focused")
    instant = joueur.appuyer("Tab")
    joueur.entendre(r"^Rejouer mes erreurs bouton", instant, "Tab again: 'Rejouer mes erreurs', focused")
    instant = joueur.appuyer("shift+Tab")
    joueur.entendre(r"^Nouvelle partie bouton", instant, "Shift+Tab: 'Nouvelle partie' again")
    instant = joueur.appuyer("space")
    joueur.entendre(LANCEMENT, instant, "Space, the way back: a new game's first brick")
    # On past the score and "Explications" to "Mes tables", which Space opens: where the
    # child stands, said as it opens.
    instant = joueur.appuyer("Tab", "Tab", "Tab")
    joueur.envoyee(r"^Mes tables bouton", instant, "Tab three times: 'Mes tables', focused")
    instant = joueur.appuyer("space")
    joueur.envoyee(CARTE, instant, "Space: the map of the tables, summed up")


def bruit(paroles):
    """What Orca said that is none of the game's phrases nor Orca's own plain words for them."""
    phrase = re.compile("(" + "|".join(PHRASES) + ")")
    return [p.texte for p in paroles if p.genre == "SPEAK" and phrase.sub("", re.sub(AJOUTS, "", p.texte)).strip(" .")]


def raconter(joueur, paroles, debut):
    print("   the game, seconds after Space: keys, what Orca sent to speech, what the voice began to say")
    evenements = [(p.instant, "orca   " + p.texte) for p in paroles if p.genre == "SPEAK"]
    evenements += [(v.instant, "voice  " + v.texte) for v in joueur.ecoute.voix(debut)]
    evenements += [(instant, "key    " + touche) for instant, touche in joueur.touches]
    for instant, quoi in sorted(evenements):
        print(f"   {instant - debut:7.2f}  {quoi}")
    if joueur.latences:
        print(f"   key to phrase: median {statistics.median(joueur.latences):.3f} s, "
              f"max {max(joueur.latences):.3f} s over {len(joueur.latences)} keys")


def gerer_les_fenetres(ecoute):
    """Starts openbox, and returns once it manages the screen: a window mapped while it
    starts may never be managed."""
    ecoute.lancer(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    attendre(lambda: subprocess.run(["wmctrl", "-m"], env=ecoute.env, capture_output=True,
                                    timeout=PATIENCE).returncode == 0)


def agrandir(ecoute, fenetre):
    racine = subprocess.run(["xdotool", "getdisplaygeometry"], env=ecoute.env, capture_output=True, text=True,
                            timeout=PATIENCE, check=True).stdout.split()
    subprocess.run(["wmctrl", "-i", "-r", fenetre, "-b", "add,maximized_vert,maximized_horz"], env=ecoute.env,
                   check=True, timeout=PATIENCE)
    largeur = attendre(lambda: (lambda l: l if l == racine[0] else None)(
        subprocess.run(["xdotool", "getwindowgeometry", "--shell", fenetre], env=ecoute.env, capture_output=True,
                       text=True, timeout=PATIENCE).stdout.split()[3].split("=")[1]))
    assert largeur == racine[0], f"the window not maximised, {largeur} px wide on a screen of {racine[0]}"


def ouvrir(ecoute, edition, cible, dossier, choix=""):
    """Starts the edition, with a teacher's `choix` if any, and gives its window the
    keyboard, as no window manager does here."""
    if edition == "agrandi":
        gerer_les_fenetres(ecoute)
    ecoute.lancer(commande(edition, cible, dossier, choix), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # A browser makes and drops windows while it starts: a search that meets one as it
    # goes fails, and is made again.
    fenetres = attendre(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "CHUTECALC"],
                                               env=ecoute.env, capture_output=True, text=True,
                                               timeout=PATIENCE).stdout.split())
    fenetre = fenetres[0]
    if edition == "agrandi":
        agrandir(ecoute, fenetre)
    subprocess.run(["xdotool", "windowfocus", "--sync", fenetre], env=ecoute.env, check=True, timeout=PATIENCE)


def test_une_partie_entiere_a_l_oreille(orca, edition):
    ouvrir(orca, edition.nom, edition.cible, orca.dossier)
    joueur = Joueur(orca)
    debut = time.time()
    try:
        # What is said as the window or the page opens is not the game's: the browser's
        # own announcements may cut it short.
        joueur.envoyee(r"^Nouvelle partie bouton", 0, "'Nouvelle partie', focused")
        orca.silence()
        debut = time.time()
        jouer(joueur, debut)
    except Inaudible as inaudible:
        raconter(joueur, orca.paroles(), debut)
        pytest.fail(f"the game could not go on by ear: {inaudible} was never said; expected too: {joueur.rompues}")
    paroles = orca.paroles(debut)
    raconter(joueur, paroles, debut)
    joueur.verifier(sum(ALERTE in p.texte for p in paroles) == 1, "the alert said once, and not at its blinks")
    joueur.verifier(sum("À revoir" in p.texte for p in paroles if p.genre == "SPEAK") == 1,
                    "what to go over said once")
    joueur.verifier(sum(bool(re.search(CARTE, p.texte)) for p in paroles if p.genre == "SPEAK") == 1,
                    "the map's summary said once")
    joueur.verifier(bruit(paroles) == [], "no other word, no role's name: " + repr(bruit(paroles)))
    assert not joueur.rompues, f"expected, and not heard so: {joueur.rompues}"
