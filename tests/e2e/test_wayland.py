"""Runs the real program natively on a real Wayland compositor, Debian's weston on
its headless back end: finds the toplevel in weston's scene graph, checks its title
and app id (the desktop entry's name, by which shells match the window to its menu
entry), and looks at a screenshot at the design's points of the client area.

    pytest --programme PROGRAM test_wayland.py
"""

import os
import re
import subprocess

from PIL import Image

from verification import PATIENCE, attendre

APP_ID = "org.chutecalc.chutecalc"
# One toplevel in weston's scene graph, then its opaque region: the client area,
# inside the title bar and borders that Qt draws itself on Wayland.
TOPLEVEL = re.compile(r"top-level window '(?P<titre>[^']*)' of (?P<app_id>\S+),.*?\n"
                      r"(?:.*\n)*?\s*\[opaque: \((?P<x>\d+), (?P<y>\d+)\) -> \((?P<x2>\d+), (?P<y2>\d+)\)\]")
COULEURS = [((5, 5), (0x00, 0x80, 0x00), "green background"),
            ((300, 200), (0xFF, 0xFF, 0xFF), "white play field"),
            ((168, 200), (0x00, 0x00, 0x00), "play field outline"),
            ((190, 420), (0x83, 0xE3, 0xA0), "answer box")]


def scene():
    sortie = subprocess.run(["weston-debug", "scene-graph"], capture_output=True, text=True, timeout=PATIENCE,
                            check=False).stdout
    return TOPLEVEL.search(sortie)


def capture(dossier):
    for ancienne in os.listdir(dossier):
        os.remove(os.path.join(dossier, ancienne))
    subprocess.run(["weston-screenshooter"], cwd=dossier, check=True, timeout=PATIENCE)
    return Image.open(os.path.join(dossier, os.listdir(dossier)[0])).convert("RGB")


def couleurs(image, x, y):
    return [image.getpixel((x + px, y + py)) for (px, py), _, _ in COULEURS]


def test_la_fenetre_sur_wayland_a_son_nom_sa_taille_et_ses_couleurs(weston, programme, tmp_path):
    captures = tmp_path / "captures"
    captures.mkdir()
    jeu = subprocess.Popen([programme])
    try:
        fenetre = attendre(scene)
        assert fenetre is not None, "no toplevel in weston's scene graph"
        assert (fenetre["titre"], fenetre["app_id"]) == ("CHUTECALC", APP_ID)
        x, y = int(fenetre["x"]), int(fenetre["y"])
        taille = (int(fenetre["x2"]) - x, int(fenetre["y2"]) - y)
        assert taille == (602, 503), f"client area {taille[0]}x{taille[1]} at {x},{y}"
        # The window may not be painted yet when it first appears in the scene.
        attendues = [couleur for _, couleur, _ in COULEURS]
        vues = attendre(lambda: (lambda c: c if c == attendues else None)(couleurs(capture(captures), x, y)))
        vues = vues or couleurs(capture(captures), x, y)
        assert [f"{quoi}: #{r:02X}{g:02X}{b:02X}" for (_, _, quoi), (r, g, b) in zip(COULEURS, vues)] == \
            [f"{quoi}: #{r:02X}{g:02X}{b:02X}" for (_, _, quoi), (r, g, b) in zip(COULEURS, attendues)]
    finally:
        jeu.terminate()
        jeu.wait(PATIENCE)
