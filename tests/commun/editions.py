"""How the end-to-end tests start each edition of the game: the desktop program as it
is, the browser edition in a real browser with its accessibility on, as a screen
reader's user has it."""

import json
import os
from urllib.parse import parse_qsl


def chromium(page, dossier, choix=""):
    """The command that opens the page in Chromium, with a profile of its own in `dossier`."""
    profil = os.path.join(dossier, "chromium")
    os.makedirs(os.path.join(profil, "Default"), exist_ok=True)
    # Else Chromium offers to translate the French page, and a screen reader reads the offer.
    with open(os.path.join(profil, "Default", "Preferences"), "w", encoding="utf-8") as f:
        json.dump({"translate": {"enabled": False}}, f)
    return ["chromium", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--force-renderer-accessibility",
            "--user-data-dir=" + profil, "--window-position=0,0", "--window-size=900,700", lien(page, choix)]


# A new profile's first-run pages, offers and reports would be read out before the game.
PREFERENCES_FIREFOX = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "startup.homepage_welcome_url": "",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.policy.firstRunURL": "",
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "browser.translations.enable": False,
    "browser.newtab.preload": False,
    "app.update.auto": False,
}


def firefox(page, dossier, choix=""):
    """The command that opens the page in Firefox ESR, with a profile of its own in `dossier`."""
    profil = os.path.join(dossier, "firefox")
    os.makedirs(profil, exist_ok=True)
    with open(os.path.join(profil, "user.js"), "w", encoding="utf-8") as f:
        for nom, valeur in PREFERENCES_FIREFOX.items():
            f.write(f"user_pref({json.dumps(nom)}, {json.dumps(valeur)});\n")
    return ["firefox-esr", "--no-remote", "--profile", profil, lien(page, choix)]


def lien(page, choix):
    return "file://" + page + ("?" + choix if choix else "")


def commande(edition, cible, dossier, choix=""):
    """The command that starts an edition: `bureau` or `agrandi` PROGRAM, or `chromium` or
    `firefox` PAGE; with `choix`, a teacher's choice as a link says it ("tables=7"), which
    the page has as its link's query and the program as its options."""
    options = [mot for cle, valeur in parse_qsl(choix) for mot in ("--" + cle, valeur)]
    return {"bureau": lambda: [cible] + options, "agrandi": lambda: [cible] + options,
            "chromium": lambda: chromium(cible, dossier, choix), "firefox": lambda: firefox(cible, dossier, choix)}[edition]()
