"""The desktop program following the desktop's accessibility settings, as a child who
sees poorly has them set on a GNOME desktop: in a D-Bus session of its own, with the
freedesktop settings portal running (xdg-desktop-portal and its GTK back end, which
passes GNOME's GSettings on) and GSettings kept by dconf in a directory of the test's.
High contrast and no animations are set before the game starts; a game is lost by
keys; the contrast of every text and shape that must be seen is measured on the
window's screenshots, as the colour-blind see it too; the alert, lit at the ninth
error, must stay lit; high contrast turned off and on again while the game runs must
be followed. Then, with no session bus, high contrast read from GSettings alone.

usage: reglages_du_bureau.py PROGRAM   (inside dbus-run-session, on an X server: serveur_x.sh)
"""

import os
import subprocess
import sys
import tempfile
import time

from couleurs import contraste, vu_par
from fenetre_x import capture, place_du_client
from verification import PATIENCE, attendre, verifier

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


def perdre(fenetre, journal):
    """Hastens bricks with Down, wherever they land, until the game is lost, stopping at
    the ninth error to look at the alert; returns the screenshots there and at the loss."""
    vues = {}
    for _ in range(400):
        subprocess.run(["xdotool", "key", "Down"], check=True, timeout=PATIENCE)
        vue = fenetre.image()
        ombre = vue.getpixel(POINT_DU_CHAMP)
        if ombre == NEUF_ERREURS and "alerte" not in vues:
            # The alert lights at its timer's first tick, then stays lit.
            attendre(lambda: boite_de(fenetre.image(), ALERTE, BLANC))
            vues["alerte"] = []
            for _ in range(8):  # 1.6 s: the alert would have blinked three times
                vues["alerte"].append(fenetre.image())
                time.sleep(0.2)
        if ombre == DIX_ERREURS:
            vues["perdu"] = attendre(lambda: (lambda i: i if boite_de(i, PERDU, BLANC) else None)(fenetre.image()))
            return vues
    journal.append(f"the game was never lost; the field's shade: {ombre}")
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
    ended a moment ago may still have one); None if none shows."""
    fenetres = attendre(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(jeu.pid), "--name",
                                                "^CHUTECALC$"], capture_output=True, text=True,
                                               timeout=PATIENCE).stdout.split())
    if not verifier(bool(fenetres), "a window titled CHUTECALC"):
        return None
    subprocess.run(["xdotool", "windowfocus", "--sync", fenetres[0]], check=True, timeout=PATIENCE)
    return Fenetre(fenetres[0])


def jouer(programme):
    jeu = subprocess.Popen([programme], stderr=subprocess.DEVNULL)
    try:
        fenetre = ouvrir(jeu)
        if fenetre is None:
            return False
        ok = verifier(attendre(lambda: encre_sur_fond(fenetre.image(), SCORE)[0] == BLANC),
                      'high contrast read from the portal as the window opens: "Score :" in white')
        subprocess.run(["xdotool", "key", "space"], check=True, timeout=PATIENCE)
        journal = []
        vues = perdre(fenetre, journal)
        if not verifier("perdu" in vues and "alerte" in vues,
                        f"a game lost by keys, the alert seen at 9 errors {journal}"):
            return False
        allumee = [boite_de(vue, ALERTE, BLANC) is not None for vue in vues["alerte"]]
        ok &= verifier(all(allumee), f"animations off: the alert lit on each of {len(allumee)} screenshots "
                                     f"over 1.6 s (it blinks every 0.5 s otherwise): {allumee}")
        lignes = mesurer(vues)
        for quoi, ratio, seuil in lignes:
            ok &= verifier(ratio >= seuil, f"{quoi:48} {ratio:5.2f}:1  (AA {seuil}:1)")

        haut_contraste(False)
        ok &= verifier(attendre(lambda: encre_sur_fond(fenetre.image(), SCORE)[0] == (0, 0, 0)),
                       'high contrast turned off while the game runs: "Score :" black again')
        haut_contraste(True)
        ok &= verifier(attendre(lambda: encre_sur_fond(fenetre.image(), SCORE)[0] == BLANC),
                       'and on again: "Score :" white')
        return ok
    finally:
        jeu.kill()
        jeu.wait()


def sans_bus(programme):
    """The program where no session bus, and so no portal, answers: GNOME's high contrast
    read from GSettings (dconf's file), which the program opens only then, as the
    window opens."""
    jeu = subprocess.Popen([programme], env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent"),
                           stderr=subprocess.DEVNULL)
    try:
        fenetre = ouvrir(jeu)
        return fenetre is not None and verifier(
            attendre(lambda: encre_sur_fond(fenetre.image(), SCORE)[0] == BLANC),
            'without a session bus, high contrast read from GSettings as the window opens: "Score :" in white')
    finally:
        jeu.kill()
        jeu.wait()


def main(programme):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as dossier:
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(dossier, "config"),
                   XDG_RUNTIME_DIR=os.path.join(dossier, "run"), XDG_CURRENT_DESKTOP="GNOME")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        os.environ.update(env)
        # The services the session's bus starts (dconf's, the portal and its back end) must
        # keep the settings here too, and the GTK back end needs the display.
        subprocess.run(["dbus-update-activation-environment", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR",
                        "XDG_CURRENT_DESKTOP", "DISPLAY"], check=True, timeout=PATIENCE)
        haut_contraste(True)
        regler("org.gnome.desktop.interface", "enable-animations", "false")
        try:
            # Started by the bus at this first call, as a desktop session starts it.
            lu = attendre(lambda: "true" in subprocess.run(
                ["gdbus", "call", "--session", "--dest", "org.freedesktop.portal.Desktop", "--object-path",
                 "/org/freedesktop/portal/desktop", "--method", "org.freedesktop.portal.Settings.Read",
                 "org.gnome.desktop.a11y.interface", "high-contrast"],
                capture_output=True, text=True, timeout=PATIENCE).stdout)
            if not verifier(lu, "the settings portal passes GNOME's high contrast on"):
                return False
            return jouer(programme) and sans_bus(programme)
        finally:
            # The bus ends its services with the session; the portal's document store is a
            # FUSE file system in the runtime directory, which must be let go of.
            subprocess.run(["fusermount3", "-uz", os.path.join(env["XDG_RUNTIME_DIR"], "doc")],
                           stderr=subprocess.DEVNULL, check=False)


if __name__ == "__main__":
    sys.exit(0 if main(sys.argv[1]) else 1)
