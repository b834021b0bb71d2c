"""How the end-to-end tests start each edition of the game: the desktop program as it
is, the browser edition in a real browser with its accessibility on, as a screen
reader's user has it."""

import json
import os


def chromium(page, dossier):
    """The command that opens the page in Chromium, with a profile of its own in `dossier`."""
    profil = os.path.join(dossier, "chromium")
    os.makedirs(os.path.join(profil, "Default"), exist_ok=True)
    # Else Chromium offers to translate the French page, and a screen reader reads the offer.
    with open(os.path.join(profil, "Default", "Preferences"), "w", encoding="utf-8") as f:
        json.dump({"translate": {"enabled": False}}, f)
    return ["chromium", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--force-renderer-accessibility",
            "--user-data-dir=" + profil, "--window-position=0,0", "--window-size=900,700", "file://" + page]


def commande(edition, cible, dossier):
    """The command that starts an edition: `bureau` PROGRAM or `chromium` PAGE."""
    return [cible] if edition == "bureau" else chromium(cible, dossier)
