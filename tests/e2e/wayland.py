"""Runs the real program natively on a real Wayland compositor, Debian's weston on
its headless back end: finds the toplevel in weston's scene graph, checks its title
and app id (the desktop entry's name, by which shells match the window to its menu
entry), and looks at a screenshot at the design's points of the client area.

usage: wayland.py PROGRAM
"""

import os
import re
import subprocess
import sys
import tempfile

from PIL import Image

from verification import PATIENCE, attendre, verifier

SOCKET = "chutecalc-test"
APP_ID = "org.chutecalc.chutecalc"
# One toplevel in weston's scene graph, then its opaque region: the client area,
# inside the title bar and borders that Qt draws itself on Wayland.
TOPLEVEL = re.compile(r"top-level window '(?P<titre>[^']*)' of (?P<app_id>\S+),.*?\n"
                      r"(?:.*\n)*?\s*\[opaque: \((?P<x>\d+), (?P<y>\d+)\) -> \((?P<x2>\d+), (?P<y2>\d+)\)\]")
COULEURS = [((5, 5), (0x00, 0x80, 0x00), "green background"),
            ((300, 200), (0xFF, 0xFF, 0xFF), "white play field"),
            ((168, 200), (0x00, 0x00, 0x00), "play field outline"),
            ((190, 420), (0x83, 0xE3, 0xA0), "answer box")]


def scene(env):
    sortie = subprocess.run(["weston-debug", "scene-graph"], env=env, capture_output=True, text=True,
                            timeout=PATIENCE, check=False).stdout
    return TOPLEVEL.search(sortie)


def capture(env, dossier):
    for ancienne in os.listdir(dossier):
        os.remove(os.path.join(dossier, ancienne))
    subprocess.run(["weston-screenshooter"], env=env, cwd=dossier, check=True, timeout=PATIENCE)
    return Image.open(os.path.join(dossier, os.listdir(dossier)[0])).convert("RGB")


def couleurs(image, x, y):
    return [image.getpixel((x + px, y + py)) for (px, py), _, _ in COULEURS]


def regarder(env, dossier):
    fenetre = attendre(lambda: scene(env))
    if not verifier(fenetre is not None, "a toplevel in weston's scene graph"):
        return False
    ok = verifier(fenetre["titre"] == "CHUTECALC", f"title '{fenetre['titre']}'")
    ok &= verifier(fenetre["app_id"] == APP_ID, f"app id {fenetre['app_id']}")
    x, y = int(fenetre["x"]), int(fenetre["y"])
    taille = (int(fenetre["x2"]) - x, int(fenetre["y2"]) - y)
    ok &= verifier(taille == (602, 503), f"client area {taille[0]}x{taille[1]} at {x},{y}")
    # The window may not be painted yet when it first appears in the scene.
    attendues = [couleur for _, couleur, _ in COULEURS]
    attendre(lambda: couleurs(capture(env, dossier), x, y) == attendues)
    for ((px, py), attendue, quoi), vue in zip(COULEURS, couleurs(capture(env, dossier), x, y)):
        ok &= verifier(vue == attendue, f"{quoi} at {px},{py}: #{vue[0]:02X}{vue[1]:02X}{vue[2]:02X}")
    return ok


def main():
    with tempfile.TemporaryDirectory() as execution, tempfile.TemporaryDirectory() as captures:
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(XDG_RUNTIME_DIR=execution, WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland")
        os.chmod(execution, 0o700)
        reglages = os.path.join(execution, "weston.ini")
        with open(reglages, "w", encoding="utf-8") as fichier:
            # No fade-in: the screenshot shows the colours as they are.
            fichier.write("[shell]\nstartup-animation=none\nanimation=none\n")
        weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
                                   "--width=1024", "--height=768", f"--socket={SOCKET}", "--idle-time=0",
                                   f"--config={reglages}"], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        programme = None
        try:
            if not verifier(attendre(lambda: os.path.exists(os.path.join(execution, SOCKET))), "weston started"):
                return 1
            programme = subprocess.Popen([sys.argv[1]], env=env)
            ok = regarder(env, captures)
        finally:
            for processus in (programme, weston):
                if processus is not None:
                    processus.terminate()
                    processus.wait(PATIENCE)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
