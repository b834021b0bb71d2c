"""The real program as a classroom PC shows it on the whiteboard: on an X server of
1920x1080 with a real window manager (openbox), the window is looked at as it opens,
maximised, made full screen by F11 and brought back by F11 again. On each screenshot
the white play field is found and measured: the design must be scaled uniformly to
the window's limiting side and centred in it. A game is started and played by keys
in full screen, where the brick must step a scaled column.

On a netbook's screen (800x480), too small for the design, the window must open whole
on the screen, the design scaled down in it.

usage: plein_ecran.py tableau PROGRAM   the whiteboard, on a screen of 1920x1080
       plein_ecran.py netbook PROGRAM   a screen of 800x480
(on an X server with no window manager yet: serveur_x.sh)
"""

import subprocess
import sys

from PIL import ImageChops

from fenetre_x import capture, place_du_client
from verification import PATIENCE, attendre, verifier

# The design's window and play field, and the brick's colour before any error.
DESSIN = (602, 503)
TERRAIN = (168, 48, 281, 353)
COLONNE = 56
BRIQUE = (0xFF, 0xC0, 0xC0)
BLANC = (0xFF, 0xFF, 0xFF)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=PATIENCE,
                          check=False).stdout


def etendue(image_, depart, pas, couleur):
    """How far from `depart` (inclusive) a run of this colour goes, step by step."""
    x, y = depart
    longueur = 0
    while 0 <= x < image_.width and 0 <= y < image_.height and image_.getpixel((x, y)) == couleur:
        x, y, longueur = x + pas[0], y + pas[1], longueur + 1
    return longueur


def mesurer(place, attendue):
    """The field's white inside its outline, found from the window's middle (the design's
    middle is in the field), the scale its width shows (to a pixel in 281) and the
    design's margins at the expected scale; None while the window is not painted at its
    new size yet."""
    vue = capture(place)
    milieu = (place[2] // 2, place[3] // 2)
    if vue.getpixel(milieu) != BLANC:
        return None
    # The outline stays one pixel thick at any scale: the field's outer edges are the
    # white's, one pixel further out.
    gauche = milieu[0] - etendue(vue, milieu, (-1, 0), BLANC)
    droite = milieu[0] + etendue(vue, milieu, (1, 0), BLANC) + 1
    haut = milieu[1] - etendue(vue, milieu, (0, -1), BLANC)
    echelle = (droite - gauche) / TERRAIN[2]
    dessin = (gauche - TERRAIN[0] * attendue, haut - TERRAIN[1] * attendue)
    marges = (dessin[0], place[2] - dessin[0] - DESSIN[0] * attendue,
              dessin[1], place[3] - dessin[1] - DESSIN[1] * attendue)
    return (gauche, haut, droite), echelle, marges


def verifier_le_cadre(fenetre, quoi, convient=lambda taille: True):
    """Once the client area has a size that `convient`, the design drawn in it. The window
    manager may still move or resize it meanwhile (maximising is a move and a resize): each
    look measures the place the window has then."""
    if not verifier(attendre(lambda: convient(place_du_client(fenetre)[2:])), f"{quoi}: window at its new size"):
        return False

    def cadre_peint():
        place = place_du_client(fenetre)
        attendue = min(place[2] / DESSIN[0], place[3] / DESSIN[1])
        mesure = mesurer(place, attendue) if convient(place[2:]) else None
        return (place, attendue, mesure) if mesure and abs(mesure[1] - attendue) < 0.02 else None

    vu = attendre(cadre_peint)
    if not verifier(vu is not None, f"{quoi}: the play field on screen"):
        return False
    place, attendue, (_, echelle, (gauche, droite, haut, bas)) = vu
    ok = verifier(abs(echelle - attendue) < 0.02,
                  f"{quoi}: client area {place[2]}x{place[3]} at {place[0]},{place[1]}; "
                  f"scale {echelle:.3f}, limiting side's {attendue:.3f}")
    ok &= verifier(abs(gauche - droite) <= 2 and abs(haut - bas) <= 2,
                   f"{quoi}: centred, margins left {gauche:.0f} right {droite:.0f} top {haut:.0f} bottom {bas:.0f}")
    ok &= verifier(min(gauche, droite, haut, bas) > -2 and min(abs(gauche) + abs(droite), abs(haut) + abs(bas)) <= 3,
                   f"{quoi}: the whole design shown, touching the window's limiting sides")
    return ok


def brique(place):
    """The brick's left edge, or None. Wherever it is: on a busy machine it may have
    fallen a row between two looks."""
    canaux = capture(place).convert("RGB").split()
    masques = [canal.point(lambda v, c=c: 255 if v == c else 0) for canal, c in zip(canaux, BRIQUE)]
    boite = ImageChops.multiply(ImageChops.multiply(masques[0], masques[1]), masques[2]).getbbox()
    return boite[0] if boite else None


def jouer(fenetre):
    """A game started by Space on the focused button, and the brick stepped by Right."""
    place = place_du_client(fenetre)
    echelle = min(place[2] / DESSIN[0], place[3] / DESSIN[1])
    xdotool("key", "space")
    depart = attendre(lambda: brique(place))
    if not verifier(depart is not None, "full screen: Space starts a game, the brick is shown"):
        return False
    xdotool("key", "Right")
    arrivee = attendre(lambda: (lambda b: b if b and b != depart else None)(brique(place)))
    pas = (arrivee - depart) if arrivee else 0
    return verifier(abs(pas - COLONNE * echelle) <= 1.5,
                    f"full screen: Right steps the brick {pas} px, a column at this scale being {COLONNE * echelle:.1f}")


def netbook(fenetre):
    place = place_du_client(fenetre)
    ok = verifier(place[0] >= 0 and place[1] >= 0 and place[0] + place[2] <= 800 and place[1] + place[3] <= 480,
                  f"the window's client area {place[2]}x{place[3]} at {place[0]},{place[1]}, whole on 800x480")
    return ok and verifier_le_cadre(fenetre, "on a netbook") and verifier(place[3] < DESSIN[1], "scaled down")


def tableau(fenetre):
    ok = verifier_le_cadre(fenetre, "as it opens", lambda taille: taille == DESSIN)
    subprocess.run(["wmctrl", "-r", "CHUTECALC", "-b", "add,maximized_vert,maximized_horz"], check=True,
                   timeout=PATIENCE)
    ok &= verifier_le_cadre(fenetre, "maximised", lambda taille: taille[0] > DESSIN[0] and taille[1] > DESSIN[1])
    subprocess.run(["wmctrl", "-r", "CHUTECALC", "-b", "remove,maximized_vert,maximized_horz"], check=True,
                   timeout=PATIENCE)
    attendre(lambda: place_du_client(fenetre)[2:] == DESSIN)
    xdotool("windowactivate", "--sync", fenetre)
    xdotool("key", "F11")
    ok &= verifier_le_cadre(fenetre, "full screen by F11", lambda taille: taille == (1920, 1080))
    ok &= jouer(fenetre)
    xdotool("key", "F11")
    ok &= verifier_le_cadre(fenetre, "F11 again", lambda taille: taille == DESSIN)
    return ok


def main(ecran, programme):
    gestionnaire = None
    jeu = None

    # A window mapped while the window manager is still starting may never be managed; and
    # a busy X server has been seen to refuse openbox its first connection, which ends it.
    def gere():
        nonlocal gestionnaire
        if gestionnaire is None or gestionnaire.poll() is not None:
            gestionnaire = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL)
        return subprocess.run(["wmctrl", "-m"], capture_output=True, check=False, timeout=PATIENCE).returncode == 0

    try:
        if not verifier(attendre(gere), "openbox manages the screen"):
            return False
        jeu = subprocess.Popen([programme])
        fenetre = attendre(lambda: xdotool("search", "--onlyvisible", "--name", "^CHUTECALC$").split())
        if not verifier(bool(fenetre), "a window titled CHUTECALC"):
            return False
        return {"tableau": tableau, "netbook": netbook}[ecran](fenetre[0])
    finally:
        if jeu:
            jeu.kill()
        if gestionnaire:
            gestionnaire.kill()


if __name__ == "__main__":
    sys.exit(0 if main(sys.argv[1], sys.argv[2]) else 1)
