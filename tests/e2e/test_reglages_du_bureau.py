"""The desktop program following the desktop's accessibility settings, as a child who
sees poorly has them set on a GNOME desktop: in a D-Bus session of its own, with the
freedesktop settings portal running (xdg-desktop-portal and its GTK back end, which
passes GNOME's GSettings on) and GSettings kept by dconf in a directory of the test's.
High contrast and no animations are set before the game starts; a game is lost by
keys; the contrast of every text and shape that must be seen is measured on the
window's screenshots, as the colour-blind see it too; the alert, lit at the ninth
error, must stay lit; high contrast turned off and on again while the game runs must
be followed. Then, with no session bus, high contrast read from GSettings alone.

    pytest --programme PROGRAM test_reglages_du_bureau.py
"""

import os
import subprocess

import pytest

from couleurs import contraste, vu_par
from verification import PATIENCE, attendre
from x11 import capture, place_du_client, xdotool

# Places in the design's window, which opens at 1:1 here.
SCORE = (24, 88, 53, 23)
PERDU = (200, 184, 214, 95)
ALERTE = (136, 456, 348, 29)
CASE = (168, 400, 57, 33)  # the first answer box; the next ones 56 px apart
POINT_DU_CHAMP = (180, 300)  # in the field, where no brick passes (column 1's edge)
CHAMP = (168, 48, 281, 353)
ROSE = (255, 192, 192)
VERT_DES_CASES = (131, 227, 160)
BLANC = (255, 255, 255)
OMBRE_LA_PLUS_SOMBRE = (80, 80, 80)
# The field's shade after the ninth error, and the tenth's.
NEUF_ERREURS = (96, 96, 96)
DIX_ERREURS = OMBRE_LA_PLUS_SOMBRE


def regler(schema, cle, valeur):
    subprocess.run(["gsettings", "set", schema, cle, valeur], check=True, timeout=PATIENCE)


def haut_contraste(actif):
    regler("org.gnome.desktop.a11y.interface", "high-contrast", "true" if actif else "false")


class Fenetre:
    def __init__(self, identifiant):
        self.place = place_du_client(identifiant)

    def image(self):
        return capture(self.place)


def couleurs(image, place):
    """Every colour of a rectangle of the design, with how many pixels have it."""
    x, y, largeur, hauteur = place
    return image.crop((x, y, x + largeur, y + hauteur)).getcolors(largeur * hauteur)


def boite_de(image, place, couleur):
    """The part of a rectangle of the design that this colour's pixels span, or None."""
    x, y, largeur, hauteur = place
    partie = image.crop((x, y, x + largeur, y + hauteur))
    masque = partie.point(lambda _: 0).convert("L")
    masque.putdata([255 if pixel == couleur else 0 for pixel in partie.getdata()])
    boite = masque.getbbox()
    return None if boite is None else (x + boite[0], y + boite[1], boite[2] - boite[0], boite[3] - boite[1])


def encre_sur_fond(image, place):
    """A text's ink and its background, read off its rectangle: the background is the
    colour most pixels have; the ink, the one that stands out most from it among those
    that are more than a stray pixel (anti-aliasing makes the rest in between)."""
    presentes = sorted(couleurs(image, place), reverse=True)
    fond = presentes[0][1]
    encre = max((c for n, c in presentes[1:] if n >= 3), key=lambda c: contraste(c, fond))
    return encre, fond


def haut_de_la_brique(image):
    brique = boite_de(image, CHAMP, ROSE)
    return None if brique is None else brique[1]


def vues_pendant_deux_pas(fenetre):
    """Screenshots, one after the other, until the falling brick has gone two steps down:
    the alert's timer ticks twice in a fall step at least, so that a blinking alert would
    be seen out on one of them at the latest."""
    vues = [fenetre.image()]
    depart = attendre(lambda: haut_de_la_brique(fenetre.image()))

    def deux_pas_plus_bas():
        vues.append(fenetre.image())
        haut = haut_de_la_brique(vues[-1])
        return haut is not None and depart is not None and haut >= depart + 2 * 32

    assert attendre(deux_pas_plus_bas), "the brick did not fall two steps"
    return vues


def perdre(fenetre):
    """Hastens bricks with Down, wherever they land, until the game is lost, stopping at
    the ninth error to look at the alert; returns the screenshots there and at the loss."""
    vues = {}
    for _ in range(400):
        xdotool("key", "Down")
        vue = fenetre.image()
        ombre = vue.getpixel(POINT_DU_CHAMP)
        if ombre == NEUF_ERREURS and "alerte" not in vues:
            # The alert lights at its timer's first tick, then stays lit.
            attendre(lambda: boite_de(fenetre.image(), ALERTE, BLANC))
            vues["alerte"] = vues_pendant_deux_pas(fenetre)
        if ombre == DIX_ERREURS:
            vues["perdu"] = attendre(lambda: (lambda i: i if boite_de(i, PERDU, BLANC) else None)(fenetre.image()))
            return vues
    pytest.fail(f"the game was never lost; the field's shade: {ombre}")
    return vues


def produit(vues):
    """The products' ink and the boxes' fill. Every box writes in the same ink, but a thin
    digit ("1") at 16 px reaches it in no pixel of its own, and a screenshot taken as
    the boxes are written shows them empty: the ink is the one that stands out most in
    any box of any screenshot."""
    interieurs = [(CASE[0] + 56 * c + 3, CASE[1] + 3, CASE[2] - 6, CASE[3] - 6) for c in range(5)]
    paires = [encre_sur_fond(vue, interieur) for vue in vues for interieur in interieurs
              if sum(n >= 3 for n, _ in couleurs(vue, interieur)) > 1]
    return max(paires, key=lambda paire: contraste(*paire))


def mesurer(vues):
    alerte, perdu = vues["alerte"][0], vues["perdu"]
    paires = {
        '"Score :" on the green': encre_sur_fond(perdu, SCORE),
        "the alert on its background": encre_sur_fond(alerte, boite_de(alerte, ALERTE, BLANC)),
        '"Perdu !" on its box': encre_sur_fond(perdu, boite_de(perdu, PERDU, BLANC)),
        "a product on its answer box": produit(vues["alerte"]),
    }
    seuils = {'"Perdu !" on its box': 3}
    lignes = [(quoi, contraste(*paire), seuils.get(quoi, 4.5)) for quoi, paire in paires.items()]
    for vision in ("protanopie", "deuteranopie"):
        for quoi in ("the alert on its background", '"Perdu !" on its box'):
            encre, fond = paires[quoi]
            lignes.append((f"{quoi}, in {vision}", contraste(vu_par(vision, encre), vu_par(vision, fond)), 3))
    # A shape stands apart from what lies behind it by its fill or by its border,
    # whichever stands out more.
    def plus_fort(couleurs_de_la_forme, derriere):
        return max(contraste(c, derriere) for c in couleurs_de_la_forme)

    bord_de_case = perdu.getpixel((CASE[0] + CASE[2] // 2, CASE[1]))
    lignes.append(("an answer box on the white field", plus_fort([bord_de_case], BLANC), 3))
    boite_perdu = boite_de(perdu, PERDU, BLANC)
    bord_de_perdu = perdu.getpixel((boite_perdu[0] - 1, boite_perdu[1] + 1))
    lignes.append(('"Perdu !"\'s box on the darkest shade',
                   plus_fort([bord_de_perdu, BLANC], OMBRE_LA_PLUS_SOMBRE), 3))
    brique = boite_de(alerte, CHAMP, ROSE)
    bord_de_brique = alerte.getpixel((brique[0] - 1, brique[1] + brique[3] // 2))
    lignes += [("the brick's calculation on the brick", contraste(*encre_sur_fond(alerte, brique)), 4.5),
               ("the brick on the field, at its lightest fill", plus_fort([bord_de_brique, ROSE], BLANC), 3),
               ("the brick on the field, at its darkest shade",
                plus_fort([bord_de_brique, ROSE], OMBRE_LA_PLUS_SOMBRE), 3),
               ("the brick on the answer boxes", plus_fort([bord_de_brique, ROSE], VERT_DES_CASES), 3)]
    return lignes


def ouvrir(jeu):
    """The window of the game's process `jeu`, once shown and given the keyboard (a game
    ended a moment ago may still have one)."""
    fenetres = attendre(lambda: xdotool("search", "--all", "--onlyvisible", "--pid", str(jeu.pid), "--name",
                                        "^CHUTECALC$").split())
    assert fenetres, "no window titled CHUTECALC"
    subprocess.run(["xdotool", "windowfocus", "--sync", fenetres[0]], check=True, timeout=PATIENCE)
    return Fenetre(fenetres[0])


@pytest.fixture
def bureau_gnome(session_d_bus, serveur_x, tmp_path, monkeypatch):
    """A GNOME desktop's settings, high contrast on and animations off, kept by dconf in
    the test's folder and passed on by the settings portal, which the session's bus starts
    at its first call, as a desktop session starts it."""
    monkeypatch.setenv("XDG_CONFIG_HOME", str(tmp_path / "config"))
    monkeypatch.setenv("XDG_RUNTIME_DIR", str(tmp_path / "run"))
    monkeypatch.setenv("XDG_CURRENT_DESKTOP", "GNOME")
    (tmp_path / "run").mkdir(mode=0o700)
    # The services the session's bus starts (dconf's, the portal and its back end) must
    # keep the settings here too, and the GTK back end needs the display.
    subprocess.run(["dbus-update-activation-environment", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR",
                    "XDG_CURRENT_DESKTOP", "DISPLAY"], check=True, timeout=PATIENCE)
    haut_contraste(True)
    regler("org.gnome.desktop.interface", "enable-animations", "false")
    lu = attendre(lambda: "true" in subprocess.run(
        ["gdbus", "call", "--session", "--dest", "org.freedesktop.portal.Desktop", "--object-path",
         "/org/freedesktop/portal/desktop", "--method", "org.freedesktop.portal.Settings.Read",
         "org.gnome.desktop.a11y.interface", "high-contrast"],
        capture_output=True, text=True, timeout=PATIENCE).stdout)
    assert lu, "the settings portal does not pass GNOME's high contrast on"
    yield
    # The portal's document store is a FUSE file system in the runtime directory, which
    # must be let go of.
    subprocess.run(["fusermount3", "-uz", str(tmp_path / "run" / "doc")], stderr=subprocess.DEVNULL, check=False)


@pytest.fixture
def jeu_du_bureau(bureau_gnome, programme):
    jeu = subprocess.Popen([programme], stderr=subprocess.DEVNULL)
    yield jeu
    jeu.kill()
    jeu.wait()


def test_le_jeu_suit_le_haut_contraste_et_le_peu_d_animations_du_bureau(jeu_du_bureau):
    fenetre = ouvrir(jeu_du_bureau)
    assert attendre(lambda: encre_sur_fond(fenetre.image(), SCORE)[0] == BLANC), \
        'high contrast not read from the portal as the window opens: "Score :" is not white'
    xdotool("key", "space")
    vues = perdre(fenetre)
    allumee = [boite_de(vue, ALERTE, BLANC) is not None for vue in vues["alerte"]]
    assert all(allumee), f"animations off, yet the alert went out while the brick fell two steps: {allumee}"
    faibles = [f"{quoi} {ratio:.2f}:1 (AA {seuil}:1)" for quoi, ratio, seuil in mesurer(vues) if ratio < seuil]
    assert not faibles

    haut_contraste(False)
    assert attendre(lambda: encre_sur_fond(fenetre.image(), SCORE)[0] == (0, 0, 0)), \
        'high contrast turned off while the game runs, yet "Score :" is not black again'
    haut_contraste(True)
    assert attendre(lambda: encre_sur_fond(fenetre.image(), SCORE)[0] == BLANC), \
        'high contrast on again, yet "Score :" is not white'


def test_sans_bus_le_haut_contraste_vient_de_gsettings(bureau_gnome, programme):
    """Where no session bus, and so no portal, answers: GNOME's high contrast read from
    GSettings (dconf's file), which the program opens only then, as the window opens."""
    jeu = subprocess.Popen([programme], env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent"),
                           stderr=subprocess.DEVNULL)
    try:
        fenetre = ouvrir(jeu)
        assert attendre(lambda: encre_sur_fond(fenetre.image(), SCORE)[0] == BLANC), \
            'without a session bus, high contrast not read from GSettings: "Score :" is not white'
    finally:
        jeu.kill()
        jeu.wait()
