"""The X server the test runs on, as the end-to-end tests in Python use it: xdotool's keys,
clicks and searches, and a window's client area and what it shows."""

import subprocess

from PIL import ImageGrab

from verification import PATIENCE


def xdotool(*arguments):
    """What xdotool printed, run with these arguments."""
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=PATIENCE,
                          check=False).stdout


def place_du_client(identifiant):
    """The client area's left, top, width and height on the screen (xdotool's place
    counts a window manager's frame twice)."""
    sortie = subprocess.run(["xwininfo", "-id", identifiant], capture_output=True, text=True, timeout=PATIENCE,
                            check=True).stdout
    valeurs = dict(ligne.strip().split(": ", 1) for ligne in sortie.splitlines() if ": " in ligne)
    return tuple(int(valeurs[cle]) for cle in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def capture(place):
    """What the screen shows in a rectangle (left, top, width, height)."""
    x, y, largeur, hauteur = place
    return ImageGrab.grab(bbox=(x, y, x + largeur, y + hauteur), xdisplay="")
