"""The real program as a classroom PC shows it on the whiteboard: on an X server of
1920x1080 with a real window manager (openbox), the window is looked at as it opens,
maximised, made full screen by F11 and brought back by F11 again. On each screenshot
the white play field is found and measured: the design must be scaled uniformly to
the window's limiting side and centred in it. A game is started and played by keys
in full screen, where the brick must step a scaled column.

On a netbook's screen (800x480), too small for the design, the window must open whole
on the screen, the design scaled down in it.

    pytest --programme PROGRAM --ecran 1920x1080x24 test_plein_ecran.py::test_tableau_blanc
    pytest --programme PROGRAM --ecran 800x480x24 test_plein_ecran.py::test_netbook
"""

import subprocess

from PIL import ImageChops

from verification import PATIENCE, attendre
from x11 import capture, place_du_client, xdotool

# The brick's colour before any error.
BRIQUE = (0xFF, 0xC0, 0xC0)
BLANC = (0xFF, 0xFF, 0xFF)


def etendue(image_, depart, pas, couleur):
    """How far from `depart` (inclusive) a run of this colour goes, step by step."""
    x, y = depart
    longueur = 0
    while 0 <= x < image_.width and 0 <= y < image_.height and image_.getpixel((x, y)) == couleur:
        x, y, longueur = x + pas[0], y + pas[1], longueur + 1
    return longueur


def mesurer(design, place, attendue):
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
    terrain, (largeur, hauteur) = design.places["Shape1"], design.taille
    echelle = (droite - gauche) / terrain[2]
    dessin = (gauche - terrain[0] * attendue, haut - terrain[1] * attendue)
    marges = (dessin[0], place[2] - dessin[0] - largeur * attendue, dessin[1], place[3] - dessin[1] - hauteur * attendue)
    return (gauche, haut, droite), echelle, marges


def verifier_le_cadre(design, fenetre, quoi, convient=lambda taille: True):
    """Once the client area has a size that `convient`, the design drawn in it. The window
    manager may still move or resize it meanwhile (maximising is a move and a resize): each
    look measures the place the window has then."""
    assert attendre(lambda: convient(place_du_client(fenetre)[2:])), f"{quoi}: the window never took its new size"

    def cadre_peint():
        place = place_du_client(fenetre)
        attendue = min(place[2] / design.taille[0], place[3] / design.taille[1])
        mesure = mesurer(design, place, attendue) if convient(place[2:]) else None
        return (place, attendue, mesure) if mesure and abs(mesure[1] - attendue) < 0.02 else None

    vu = attendre(cadre_peint)
    assert vu is not None, f"{quoi}: the play field never showed at the window's scale"
    place, attendue, (_, echelle, (gauche, droite, haut, bas)) = vu
    ou = f"{quoi}: client area {place[2]}x{place[3]} at {place[0]},{place[1]}"
    assert abs(echelle - attendue) < 0.02, f"{ou}; scale {echelle:.3f}, limiting side's {attendue:.3f}"
    assert abs(gauche - droite) <= 2 and abs(haut - bas) <= 2, \
        f"{ou}: not centred, margins left {gauche:.0f} right {droite:.0f} top {haut:.0f} bottom {bas:.0f}"
    assert min(gauche, droite, haut, bas) > -2 and min(abs(gauche) + abs(droite), abs(haut) + abs(bas)) <= 3, \
        f"{ou}: the design is not whole, or does not touch the window's limiting sides"


def brique(place):
    """The brick's left edge, or None. Wherever it is: on a busy machine it may have
    fallen a row between two looks."""
    canaux = capture(place).convert("RGB").split()
    masques = [canal.point(lambda v, c=c: 255 if v == c else 0) for canal, c in zip(canaux, BRIQUE)]
    boite = ImageChops.multiply(ImageChops.multiply(masques[0], masques[1]), masques[2]).getbbox()
    return boite[0] if boite else None


def jouer(design, fenetre):
    """A game started by Space on the focused button, and the brick stepped by Right."""
    place = place_du_client(fenetre)
    echelle = min(place[2] / design.taille[0], place[3] / design.taille[1])
    colonne = design.places["Panel3"][0] - design.places["Panel2"][0]
    xdotool("key", "space")
    depart = attendre(lambda: brique(place))
    assert depart is not None, "full screen: Space started no game, no brick is shown"
    xdotool("key", "Right")
    arrivee = attendre(lambda: (lambda b: b if b and b != depart else None)(brique(place)))
    pas = (arrivee - depart) if arrivee else 0
    assert abs(pas - colonne * echelle) <= 1.5, \
        f"full screen: Right stepped the brick {pas} px, a column at this scale being {colonne * echelle:.1f}"


def test_netbook(design, openbox, jeu):
    place = place_du_client(jeu.fenetre)
    assert place[0] >= 0 and place[1] >= 0 and place[0] + place[2] <= 800 and place[1] + place[3] <= 480, \
        f"the window's client area {place[2]}x{place[3]} at {place[0]},{place[1]} is not whole on 800x480"
    verifier_le_cadre(design, jeu.fenetre, "on a netbook")
    assert place[3] < design.taille[1], "the design is not scaled down"


def test_tableau_blanc(design, openbox, jeu):
    fenetre = jeu.fenetre
    verifier_le_cadre(design, fenetre, "as it opens", lambda taille: taille == design.taille)
    subprocess.run(["wmctrl", "-r", "CHUTECALC", "-b", "add,maximized_vert,maximized_horz"], check=True,
                   timeout=PATIENCE)
    verifier_le_cadre(design, fenetre, "maximised",
                      lambda taille: taille[0] > design.taille[0] and taille[1] > design.taille[1])
    subprocess.run(["wmctrl", "-r", "CHUTECALC", "-b", "remove,maximized_vert,maximized_horz"], check=True,
                   timeout=PATIENCE)
    attendre(lambda: place_du_client(fenetre)[2:] == design.taille)
    xdotool("windowactivate", "--sync", fenetre)
    xdotool("key", "F11")
    verifier_le_cadre(design, fenetre, "full screen by F11", lambda taille: taille == (1920, 1080))
    jouer(design, fenetre)
    xdotool("key", "F11")
    verifier_le_cadre(design, fenetre, "F11 again", lambda taille: taille == design.taille)
